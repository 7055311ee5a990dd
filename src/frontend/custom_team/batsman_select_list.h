#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

namespace ui {
class Button;
class Toggle;
}  // namespace ui

/// A side's batting order: tap one row and then another, and the two change places. Every change is stored at once.
class BatsmanSelectList : public Component {
 public:
  /// Lists the side in its stored order, or else its whole squad.
  void CreateBatsmanList(Nation nation);

  Ref<SceneObject> playerTemplate;
  Ref<SceneObject> batsmanListParentObject;
  std::vector<TexturePtr> playerType;  ///< Batsman, bowler, all-rounder.
  Ref<ui::Button> play;

  void OnEnable() override;

 private:
  void OnRowChosen(ui::Toggle& row);
  void SaveOrder() const;

  Nation listed = Nation::None;
  Ref<SceneObject> waitingRow;  ///< The first of the two.
};

}  // namespace taviq

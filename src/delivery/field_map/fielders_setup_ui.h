#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Rect;
}
class MyPlayer;

/// The fielders, then the keeper and the bowler.
std::vector<const MyPlayer*> PlayersOnMap();
/// `scale` is in canvas units per metre.
void PlaceDot(ui::Rect& dot, const MyPlayer& player, Vec3 groundCentre, const ui::Rect& map, float scale);

/// The map of the field: every image below it is a dot.
class FieldersSetupUI : public Component {
 public:
  void RefreshFieldersUIPos();

  Ref<ui::Rect> presetBase;
  Color fielderColor;
  float scaleReset = 185;  ///< The base's width at which a canvas unit is a metre.

 protected:
  void OnEnable() override;
};

}  // namespace taviq

#pragma once

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Button;
}

/// The panel "StoryModeUpgrade", which offers the star's next level after a story match.
class PlayerUpgradeUI : public Component {
 private:
  void OnCreate() override;

  void OnClick(ui::Button& button);
  void Upgrade(ui::Button& button);
  void ShowStars() const;
};

}  // namespace taviq

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/ui/ui_screen.h"

namespace taviq {

namespace ui {
class Text;
}

/// Rolls a label upwards, again and again.
class Credits : public Component {
 public:
  static constexpr float kTop = 420;  ///< The anchored height above which the label starts over.

  std::string creditsTextFile;  ///< A resource path.
  Ref<ui::Text> creditsDisplay;
  float speed = 0.1f;  ///< Canvas units a frame.

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { Rewind(); }

  void Rewind();

  Vec2 basePos;
};

/// A page of its own for the credits, with only what every screen does.
class CreditsUI : public UIScreen {
 public:
  CreditsUI() : UIScreen(UIScreenID::Credits) {}
};

}  // namespace taviq

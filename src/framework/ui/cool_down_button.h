#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Keeps the button beside it switched off for a while after each click, also while its screen is hidden.
class CoolDownButton : public Component {
 public:
  static constexpr const char* kFillerTemplate = "Other/CoolDownFiller";

  void StartCoolDown();

  float coolDownTime = 1;   ///< Seconds; 0 for none.
  Ref<SceneObject> filler;  ///< The overlay; made from the template when not set.
  bool showFiller = true;
  bool showTimer = true;

  void OnStart() override;
  void OnFrame() override;

 private:
  void SetCooling(bool on);

  bool coolDownStarted = false;
};

/// An overlay that shows the time left: its own image's fill, and whole seconds in its first label.
struct CoolDownOverlay {
  static void Prepare(SceneObject& overlay, bool showFill, bool showSeconds);
  static void Show(SceneObject& overlay, float secondsLeft, float totalSeconds);
};

}  // namespace taviq

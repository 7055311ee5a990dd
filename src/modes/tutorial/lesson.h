#pragma once

#include <string>
#include <string_view>

#include "framework/core/state_machine.h"
#include "framework/enums.h"

namespace taviq {

class HUDController;
class HUDControllerTutorial;
class SwipeBattingControl;
class TapBattingControl;
class TutorialManager;

/// A state of the tutorial, with the means that all of them use. By itself it is the rest between lessons. Any part of
/// the HUD may be missing, and is then left out.
class Lesson : public FSMState {
 public:
  Lesson(TutorialStates id, TutorialManager& manager) : FSMState(id), manager(manager) {}

  void UpdateState() override {}

  static void EnableTapToggles(bool isOn);

 protected:
  /// 1 on the first entry. Several lessons are one state entered again.
  int Visit() const;
  bool IsTapTutorial() const;
  /// Lets the player use the active tutorial's toggles, or locks them.
  void EnableSchemeToggles(bool isOn) const;

  static void PauseGame(bool isPaused);
  static void TakeTouches(bool isOn);
  /// Reports a press of this frame as the action TapAnywhere.
  static void ReportTap();

  static void ShowPrompt(std::string_view text, bool isTop = false);
  static void HidePrompt();
  static void CentreControls(bool toCentre);
  static void Praise(std::string text, float seconds);

  static HUDController* Controls();
  static HUDControllerTutorial* Aids();
  static TapBattingControl* TapScheme();
  static SwipeBattingControl* SwipeScheme();

  TutorialManager& manager;
};

}  // namespace taviq

#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Keeps the pop-ups that the screens of a scene share, its children "ExitPopUp_e" and "InsufficentCoinsPopUp".
class DefaultUI : public Component {
 public:
  /// Null in a scene without one.
  static DefaultUI* Instance();
  /// What the back key does on a screen that has no way back.
  static void ToggleExitPopUp();

  void EnableExitPopUp(bool on);
  bool IsExitPopupActive() const;
  void EnableInsufficentCoinsPopUp(bool on);
  // The answers to the exit question.
  void YesPopUp();
  void NoPopUp() { EnableExitPopUp(false); }

 private:
  /// Seconds between telling the opponent and closing the connection, as the match's own quit button.
  static constexpr float kGiveUpSeconds = 0.2f;

  Routine LeaveOnlineMatch();
};

}  // namespace taviq

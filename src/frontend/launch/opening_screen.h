#pragma once

#include "framework/ui/ui_screen.h"

namespace taviq {

/// The first screen of a run. It brings the long-lived managers to life, passes straight on to the main menu and signs
/// in to the games service.
class OpeningScreen : public UIScreen {
 public:
  OpeningScreen();

  void OnCreate() override;
  void OnStart() override;
  void OnClick(ui::Button& button) override;
};

/// Chooses between cricket and the wicket-keeping game.
class QrxMenu : public UIScreen {
 public:
  void OnClick(ui::Button& button) override;
};

}  // namespace taviq

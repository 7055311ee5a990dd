#pragma once

#include <vector>

#include "hud/screens/match_screen.h"

namespace taviq {

/// The pause menu. Its question window has one accept button, which is renamed "Ok" for a restart and "Yes" for
/// quitting.
class PauseUI : public MatchScreen {
 public:
  enum class Window { Main, Arrangement, Question, ControlsHelp };

  PauseUI() : MatchScreen(UIScreenID::PauseMenu) {}
  void ResetWindows() { SetWindow(Window::Main); }

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

  std::vector<Ref<SceneObject>> windowPanels;  ///< By window.
  Ref<ui::Button> acceptButton;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SetWindow(Window window);
  void Ask(const char* question, const char* acceptName);
  void Resume();

  Window shownWindow = Window::Main;
};

}  // namespace taviq

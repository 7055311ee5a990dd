#pragma once

#include <array>
#include <string>

#include "engine/scene/scene_object.h"

namespace taviq {

class Animator;
class MiniExit;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// Shows one screen of the wicket-keeping game at a time.
class MiniGameUI : public Component {
 public:
  enum class UIState { HUD, GAME_OVER, PAUSE, COMICPANEL };

  /// Null outside that game's scene.
  static MiniGameUI* Instance() { return instance; }

  /// Shows that screen and hides the three others.
  void GoToScreen(UIState state);
  UIState CurrentState() const { return currentState; }
  /// The yes-or-no question that the pause and game-over screens share.
  MiniExit* ExitPopUp() const;

  /// By state: "KeeperHUD", "GameComplete", "PauseUI" and "ComicPanel".
  std::array<Ref<SceneObject>, 4> screens;
  UIState currentState = UIState::HUD;

 private:
  void OnCreate() override;

  static inline Ref<MiniGameUI> instance;
};

/// Asks before a restart or a return to the menu.
class MiniExit : public Component {
 public:
  void OnClick(ui::Button& button);
  void SetMessage(std::string question, bool isRestart);
  /// Shows it with this question.
  void Ask(std::string question, bool isRestart);
  void Hide();
  bool IsShowing() const { return Object().ActiveSelf(); }

  Ref<ui::Text> messageText;
  std::string caption;
  bool _isRestart = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// The pause screen. The game freezes once it has opened, and runs again when it starts to close.
class MiniGamePauseUI : public Component {
 public:
  static constexpr const char* kRestartQuestion = "ARE YOU SURE YOU WANT TO RESTART?";
  static constexpr const char* kQuitQuestion = "ARE YOU SURE YOU WANT TO QUIT TO MAIN MENU?";

  void OnClick(ui::Button& button);
  void OnResume();
  bool IsOpen() const;
  void SetIsOpen(bool open);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Ref<Animator> animator;
};

/// The result of the game, and the ways on from it.
class MiniGameOverUI : public Component {
 public:
  void OnClick(ui::Button& button);
  /// A won chapter or series match moves its list on by one.
  void SetStorymodeProgress();
  void OnBackPressed();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace taviq

#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace taviq {

/// Switches between the screens of the wicket-keeping game.
class MiniGameUI : public Component {
 public:
  enum class UIState { HUD, GAME_OVER, PAUSE, COMICPANEL };

  /// Null outside that game's scene.
  static MiniGameUI* Instance() { return instance; }

  void GoToScreen(UIState state) {
    currentState = state;
    for (size_t i = 0; i < screens.size(); ++i) SetActive(screens[i], i == static_cast<size_t>(state));
  }

  std::array<Ref<SceneObject>, 4> screens;  ///< By state.
  UIState currentState = UIState::HUD;

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<MiniGameUI> instance;
};

}  // namespace taviq

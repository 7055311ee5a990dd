#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// What a pop-up shows and does. An action runs before the pop-up closes; the back key closes it without any.
struct Popup {
  UIPopupType type = UIPopupType::Static;
  std::string title{};
  std::string message{};
  TexturePtr icon{};
  std::function<void()> yesEvent{};  ///< Of a Prompt.
  std::function<void()> noEvent{};
  std::function<void()> closeEvent{};  ///< Of an Info.
  float timeToClose = 1;               ///< Seconds, of a Timed.
};

/// Lays pop-ups over its object. They are no screens: each closes and destroys itself.
class UIPopUpManager : public Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kTemplate = "Popups/POP_UP";

  /// Null in a scene without one.
  static UIPopUpManager* Instance();

  /// Whether one of its pop-ups is up, and so takes the back key.
  static bool IsShowing();

  void ShowPopup(Popup popup);
  /// With one button.
  void ShowInfo(std::string title, std::string message, Action closeEvent = {});
  /// With yes and no.
  void ShowPrompt(std::string title, std::string message, Action yesEvent, Action noEvent = {});

  /// For screens that show panels of their own; the manager neither sets nor reads it.
  bool isAnyPopupCurrentlyActive = false;
};

}  // namespace taviq

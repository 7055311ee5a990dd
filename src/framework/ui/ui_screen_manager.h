#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_screen.h"

namespace taviq {

/// Shows one of the screens below its object at a time, and keeps the way back. One of them has the id NONE and lies
/// under the others.
class UIScreenManager : public Component {
 public:
  /// Null in a scene without one.
  static UIScreenManager* Instance();

  /// Without `disableCurrentScreen`, a screen that has no closing animation stays shown under the new one.
  void GoToScreen(UIScreenID screen, bool disableCurrentScreen = true);
  /// To the screen before the current one on the back stack; to the main menu when the stack has no such pair.
  void GoBack();
  void HideCurrentScreen();
  void EnableOrDisableInput(UIScreenID screen, bool value);
  void ShowToastMessage(std::string_view message);

  /// Null when there is none.
  UIScreen* GetScreen(UIScreenID screen) const;
  UIScreen* GetCurrentScreen() const { return GetScreen(currentScreen); }
  template <class T>
  T* GetScreen(UIScreenID screen) const {
    return dynamic_cast<T*>(GetScreen(screen));
  }

  /// Oldest first. It holds each id once, in the order of first visits: A, B, C, B goes back to A.
  const std::vector<UIScreenID>& BackStack() const { return previousScreens; }
  bool IsPrevScreenThis(UIScreenID screen) const;
  /// Swaps the last two ids of the back stack.
  void SwapScreens();
  void ClearBackStack() { previousScreens.clear(); }

  UIScreenID currentScreen = UIScreenID::NONE;
  UIScreenID screenToStart = UIScreenID::NONE;
  bool mainMenu = false;              ///< Starts on tap-to-play the first time in a run, and on the main menu after.
  bool considerDeviceBackBtn = true;  ///< A screen clears it while a panel of its own takes the key.
  std::string toastPanel;             ///< The path of a template.

  static constexpr int kUpdateOrder = -5;
  int UpdateOrder() const override { return kUpdateOrder; }
  void OnCreate() override;
  void OnFrame() override;

 private:
  UIScreen* RequireScreen(UIScreenID screen) const;
  void Remember(UIScreenID screen);

  std::vector<Ref<UIScreen>> allScreens;
  std::vector<UIScreenID> previousScreens;
};

/// `GoToScreen`, in a scene that has screens.
void OpenScreen(UIScreenID screen, bool disableCurrentScreen = true);

}  // namespace taviq

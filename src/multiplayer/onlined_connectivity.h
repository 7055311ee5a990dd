#pragma once

#include <string>

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Button;
}

/// The check that comes before every online feature: whether the device can reach the internet. A server on this
/// machine counts. The menu scene carries one, above the pop-up "NotOnlinePopup" with its button "OnlineOk".
class OnlinedConnectivity : public Component {
 public:
  /// Null in a scene without one.
  static OnlinedConnectivity* Instance() { return instance; }

  /// Answers in any scene; the pop-up shows only where there is one.
  static bool IsNetReachable(bool showPopUp);

  void CheckOnlineAvailability(bool force);
  void ShowPopupMainMenu();
  /// Fetches `url`, and shows the pop-up when that fails.
  Routine CheckAvailablity();
  /// Shows the pop-up when not connected.
  void Action(bool connected);
  /// When it is the back key that closes it, the main menu's own back action skips this key press.
  void ClosePopup(bool byBackKey);
  void OnClick(ui::Button& button);

  /// Before the screens, so that the key press that closes the pop-up reaches no screen.
  int UpdateOrder() const override { return kUpdateOrder; }

  Ref<SceneObject> popUp;
  std::string url;

 private:
  static constexpr int kUpdateOrder = -6;

  void OnCreate() override;
  void OnFrame() override;
  void ShowPopup();

  bool isForceShowPopup = false;
  bool isOnMainMenu = false;

  static inline Ref<OnlinedConnectivity> instance;
};

}  // namespace taviq

/*
 * Shows a popup when the device is offline and closes it on its button or the back key. `OnCreate`
 * has to run before the static check can show anything, since it sets `instance` and finds the
 * popup. Without a popup in the scene, no buttons are connected.
 */
#include "multiplayer/onlined_connectivity.h"

#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/core/global_helper.h"
#include "framework/online_links.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/main_menu/main_menu.h"

namespace taviq {

bool OnlinedConnectivity::IsNetReachable(bool showPopUp) {
  if (http::IsOnline()) return true;
  if (showPopUp && instance) instance->ShowPopup();
  return false;
}

void OnlinedConnectivity::OnCreate() {
  instance = this;
  url = std::string(kOnlineOrigin).append("/");
  popUp = GlobalHelper::FindChildObject(Object(), "NotOnlinePopup");
  if (!popUp) return;
  // Inactive children are included because the popup may be hidden at this point.
  for (ui::Button* button : popUp->GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button = Ref<ui::Button>(button)] {
      if (button) OnClick(*button);
    });
}

void OnlinedConnectivity::OnFrame() {
  if (popUp && popUp->IsActive() && input::BackPressed()) ClosePopup(true);
}

void OnlinedConnectivity::ShowPopup() { SetActive(popUp, true); }

void OnlinedConnectivity::CheckOnlineAvailability(bool force) {
  isForceShowPopup = force;
  if (!IsNetReachable(false)) ShowPopup();
}

void OnlinedConnectivity::ShowPopupMainMenu() {
  ShowPopup();
  isOnMainMenu = true;
}

Routine OnlinedConnectivity::CheckAvailablity() {
  // Tests a real request to the online origin, where `IsNetReachable` relies on `http::IsOnline`
  // alone.
  const http::Request probe = http::Get(url);
  co_await probe.Finished();
  if (!probe.Arrived()) ShowPopup();
}

void OnlinedConnectivity::Action(bool connected) {
  if (!connected) ShowPopup();
}

void OnlinedConnectivity::ClosePopup(bool byBackKey) {
  SetActive(popUp, false);
  if (!byBackKey) return;
  UIScreenManager* screens = UIScreenManager::Instance();
  UIScreen* shown = screens ? screens->GetCurrentScreen() : nullptr;
  // The same key press could also reach the main menu, so the menu is told to leave it alone.
  if (auto* menu = shown ? shown->Object().Get<MainMenu>() : nullptr) menu->dontCallOnEscape = true;
}

void OnlinedConnectivity::OnClick(ui::Button& button) {
  if (button.Object().name == "OnlineOk") ClosePopup(false);
}

}  // namespace taviq

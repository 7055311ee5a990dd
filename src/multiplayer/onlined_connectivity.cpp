#include "multiplayer/onlined_connectivity.h"

#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace taviq {

bool OnlinedConnectivity::IsNetReachable(bool showPopUp) {
  if (http::IsOnline()) return true;
  if (showPopUp && instance) SetActive(instance->popUp, true);
  return false;
}

void OnlinedConnectivity::OnCreate() {
  instance = this;
  popUp = Object().Find("NotOnlinePopup");
  if (SceneObject* ok = Object().Find("OnlineOk")) {
    ok->Get<ui::Button>()->clicked.Connect(this, &OnlinedConnectivity::ClosePopup);
  }
}

void OnlinedConnectivity::OnFrame() {
  if (input::BackPressed()) ClosePopup();
}

void OnlinedConnectivity::ClosePopup() { SetActive(popUp, false); }

}  // namespace taviq

#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// The check that comes before every online feature. The menu scene carries one, above the pop-up "NotOnlinePopup"
/// with its button "OnlineOk".
class OnlinedConnectivity : public Component {
 public:
  /// Answers in any scene; the pop-up shows only where there is one.
  static bool IsNetReachable(bool showPopUp);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ClosePopup();

  static inline Ref<OnlinedConnectivity> instance;
  Ref<SceneObject> popUp;
};

}  // namespace taviq

#pragma once

#include "engine/ui/button.h"

namespace taviq {

/// A spinner that gives way to a retry panel when it has been up too long.
class LoadingScene : public Component {
 public:
  Ref<SceneObject> loadingSpinner;
  Ref<SceneObject> retryPanel;
  Ref<ui::Button> close;  ///< Hides this whole object.
  int timeLimit = 10;     ///< Seconds.

  void OnEnable() override;
  void OnStart() override;

 private:
  void ShowRetry(bool show);
  void GiveUp() { ShowRetry(true); }
};

}  // namespace taviq

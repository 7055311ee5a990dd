#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

class BundleVersionChecker;
class ServerTimerGetter;

/// Shows the logos in turn, and then loads the menu as soon as the version check and the server's time are in.
class Logos : public Component {
 public:
  void ShowCurrentImage(int index);

  std::vector<Ref<SceneObject>> logos;
  float timePerLogo = 1.5f;  ///< Seconds; after the last, also the time between looks at the two checks.
  // A check that is missing is not waited for.
  Ref<BundleVersionChecker> bundleVersionChecker;
  Ref<ServerTimerGetter> serverTimerGetter;

  void OnStart() override;
  void OnFrame() override;

 private:
  float timer = 0;
  int currentIndex = 0;
};

}  // namespace taviq

#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// On request, runs once through its frames on the image beside it and returns to the first.
class SpriteAnimCustomzied : public Component {
 public:
  void StartAnimation();
  void StopInvokeCall() { StopAllRoutines(); }

  std::vector<TexturePtr> spritesList;

 private:
  Routine Play();
};

/// Steps the image beside it through its frames from the start.
class SpriteAnimator : public Component {
 public:
  std::vector<TexturePtr> spritesList;
  bool isLoop = false;
  float timePerFrame = 0.02f;  ///< Seconds before the first frame; the later ones come five a second.

  void OnStart() override;

 private:
  void ShowNext();

  int next = 0;
};

}  // namespace taviq

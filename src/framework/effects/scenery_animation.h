#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Steps the `Renderer` beside it through a sheet of crowd frames, in whole cycles, while the game's `animateCrowd` is
/// on, and lets the crowd's cameras flash meanwhile.
class UVAnimation : public Component {
 public:
  IVec2 textureMatrix{1, 1};  ///< Columns and rows.
  float timeBetweenFrames = 0.1f;
  float minStartDelay = 0.5f;
  float maxStartDelay = 0.5f;

  void OnFrame() override;

 private:
  Routine Cheer();

  RoutineId cheer{};
};

/// Scrolls the texture of the `Renderer` beside it.
class Waves : public Component {
 public:
  float sideIntensity = -0.5f;  ///< Texture widths a second.
  bool offsetX = false;
  bool offsetY = false;

  void OnFrame() override;

 private:
  float scrolled = 0;
};

}  // namespace taviq

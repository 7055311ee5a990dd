#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace taviq {

/// A ticker: lines its children up and moves them leftwards, each coming round again at the far end.
class AutoScrollWidget : public Component {
 public:
  float scrollSpeed = 2;  ///< Units a frame.
  float gapBetweenItems = 0;

  void OnCreate() override;
  void OnFrame() override;

 private:
  std::vector<Ref<ui::Rect>> elements;
  float lastStart = 0;
};

/// Lets the image beside it drift from one random, half-clear colour to the next.
class BGColorChanger : public Component {
 public:
  void OnStart() override;

 private:
  void StartDrift() { StartRoutine(Drift()); }
  Routine Drift();

  RandomSource chance;
};

/// Fills an image as a list is scrolled down.
class ScrollbarScript : public Component {
 public:
  Ref<ui::ScrollBar> scrollbarFillObject;
  Ref<ui::Image> fillObject;

  void OnFrame() override;
};

/// Undoes whatever scale its object was made with.
class ScaleRatio : public Component {
 public:
  void OnStart() override { Object().SetLocalScale(Vec3(1)); }
};

}  // namespace taviq

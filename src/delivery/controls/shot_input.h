#pragma once

#include "delivery/shot_types.h"
#include "engine/core/math.h"
#include "framework/enums.h"

/// The steps from a touch to a shot that the batting schemes share.
namespace taviq::shot_input {

void Select(ShotType type);
/// Also tells a batting lesson.
void Choose(ShotType type);

/// Lofted in the upper half of the screen. `pixel` counts from the bottom left.
ShotType TypeOfTapAt(Vec2 pixel);

/// Plays the selected kind of shot, and tells a batting lesson.
void PlayTappedShot(SwipeDirection direction);

/// The tap lesson learns that left or right was chosen from a made-up swipe.
void ReportChosenDirection(SwipeDirection direction);

bool IsCameraBehindBatsman();

}  // namespace taviq::shot_input

#pragma once

#include "framework/enums.h"
#include "framework/project_configuration.h"

namespace taviq {

/// A shot in the batsman's own terms.
struct Stroke {
  SwipeDirection swipe = SwipeDirection::None;
  BallLength length = BallLength::NONE;
  BallDirection line = BallDirection::NONE;
};

/// Whether the striker plays the showier of a stroke's two animations. `stars` is 0 to 2, `roll` 0 to 99.
bool PlaysShotVariant(const Stroke& stroke, int stars, bool isComputer, const ProjectConfiguration& settings, int roll);

}  // namespace taviq

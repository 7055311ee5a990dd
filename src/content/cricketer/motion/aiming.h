#pragma once

#include "content/cricketer/motion/motion.h"

/// Bends a written motion to where the ball really is.
namespace taviq::content {

/// The shot with the middle of the bat on `ball` at `contactSeconds`, played `yawDegrees` further to the off side.
/// The hips and feet go some of the way with the hands.
Motion AimedShot(Motion shot, float contactSeconds, glm::vec3 ball, float yawDegrees);

/// The shot with a few steps down the pitch after `contactSeconds`, which take the object along.
Motion Advancing(Motion shot, float contactSeconds);

/// The run-up on a slanted and stretched path, so that the ball is at `release` at the motion's first event.
/// Only x and z are steered.
Motion SteeredDelivery(Motion delivery, glm::vec3 release);

/// The take with a lunge, which has the hands `metres` to the right by `takeSeconds`.
Motion ReachingAside(Motion take, float takeSeconds, float metres);

}  // namespace taviq::content

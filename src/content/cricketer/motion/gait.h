#pragma once

#include <vector>

#include "content/cricketer/motion/motion.h"

namespace taviq::content {

/// A stretch of walking or running along +z. It begins as the right foot lands.
struct Gait {
  float seconds = 1;
  float steps = 2;
  float startSpeed = 1;  ///< m/s
  float endSpeed = 1;    ///< m/s
  float effort = 0;      ///< 0 a stroll, 1 a sprint

  /// Metres covered after that long.
  float DistanceAt(float time) const { return time * (startSpeed + (endSpeed - startSpeed) * time / (2 * seconds)); }
};

/// Keys from time 0 and the origin, in which a foot stays where it lands. The legs, the lean and the swing of the arms
/// are added to `carriage`, which gives the rest; an arm that it has `placed` is carried along and does not swing.
std::vector<Motion::Key> GaitKeys(const Gait& gait, const KeyPose& carriage);

}  // namespace taviq::content

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/cricketer/motion/motion.h"

namespace taviq::content {

/// What the pose files define. assets/animations/README.md describes their language.
struct MotionScript {
  std::map<std::string, KeyPose, std::less<>> poses;
  std::map<std::string, Motion, std::less<>> motions;

  /// Adds the definitions in `text`, which may use the poses read before it. Stops at the first fault and returns a
  /// description of it; returns nothing when all is well.
  std::string Read(std::string_view text);
};

}  // namespace taviq::content

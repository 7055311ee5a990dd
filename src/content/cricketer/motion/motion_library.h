#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/cricketer/motion/motion.h"

/// The pose files of assets/animations, read when first needed.
namespace taviq::content {

std::vector<std::string> MotionNames();

/// A name that no file defines is logged as an error and gives a figure standing still.
Motion FindMotion(std::string_view name);

/// The motion as it is written. Asking again gives the same clip.
ClipPtr FindClip(std::string_view name);

}  // namespace taviq::content

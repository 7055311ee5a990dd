#pragma once

#include "content/theme/node.h"

namespace taviq::content {

/// A window on the star, in 3D with his bat on his shoulder. Building it puts him, his light and his camera into the
/// scene, so a scene has one at most.
Node StarPortrait();

}  // namespace taviq::content

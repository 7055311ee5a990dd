#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace taviq::content {

/// The picture of every item, and then for each a dark one whose name ends in "_Locked". They are vector drawings, so
/// none needs a larger copy.
std::vector<TexturePtr> StorePictures();

}  // namespace taviq::content

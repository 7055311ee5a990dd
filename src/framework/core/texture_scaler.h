#pragma once

#include "engine/render/texture.h"

namespace taviq {

struct TextureScaler {
  /// Resizes the picture in place.
  static void Scale(Texture& texture, IVec2 size);
  static TexturePtr Scaled(Texture& texture, IVec2 size);
};

}  // namespace taviq

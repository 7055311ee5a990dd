#pragma once

#include "engine/render/texture.h"

/// Heads, with their hair. Bare arms and hands take the same texture, for its skin tone.
namespace taviq::content {

inline constexpr int kFaceCount = 8;

/// 0 and 1 are brown, 2 and 3 fair, 4 and 7 dark, 5 and 6 in between.
TexturePtr FaceTexture(int index);
TexturePtr StarFaceTexture();
/// 0 or 1.
TexturePtr UmpireFaceTexture(int index);
TexturePtr DancerFaceTexture(int look);

}  // namespace taviq::content

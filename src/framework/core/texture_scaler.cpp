/*
 * Both functions draw the pixels into a new bitmap of the wanted size. Scale puts it back into the
 * same texture; Scaled leaves that texture's pixels alone and returns a new one with its name.
 */
#include "framework/core/texture_scaler.h"

namespace taviq {
namespace {

Bitmap Resized(const Bitmap& picture, IVec2 size) {
  Bitmap resized(size.x, size.y);
  resized.Draw(picture, {0, 0}, size);
  return resized;
}

}  // namespace

void TextureScaler::Scale(Texture& texture, IVec2 size) { texture.Edit() = Resized(texture.Pixels(), size); }

TexturePtr TextureScaler::Scaled(Texture& texture, IVec2 size) {
  return Texture::FromBitmap(Resized(texture.Pixels(), size), texture.name);
}

}  // namespace taviq

/*
 * Lends a bitmap's bytes to an SDL surface, without copying them, and has SDL_image write that as
 * a JPEG.
 */
#include "engine/render/jpeg.h"

#include <SDL_image.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace taviq {

bool SaveJpeg(const Bitmap& picture, const std::string& path) {
  constexpr int kQuality = 90;
  // Freeing the surface leaves the pixels alone, as they still belong to the picture.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Data()), picture.Width(), picture.Height(), 32,
                                         4 * picture.Width(), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return !picture.Empty() && surface && IMG_SaveJPG(surface.get(), path.c_str(), kQuality) == 0;
}

}  // namespace taviq

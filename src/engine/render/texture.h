#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace taviq {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for drawing. It is read or painted only when first needed, so it costs nothing without a window.
/// Texture coordinates run from (0, 0) at the top left.
class Texture {
 public:
  /// By resource path: a registered picture, or an SVG or PNG file. Shared while in use; null when there is none.
  static TexturePtr Load(std::string_view path);
  /// Gives a picture made by code a resource path.
  static void Register(std::string path, std::function<TexturePtr()> make);

  static TexturePtr FromPainter(std::function<Bitmap()> paint, std::string name = {});
  static TexturePtr FromBitmap(Bitmap bitmap, std::string name = {});
  static TexturePtr FromSvg(std::string svg, std::string name = {});
  /// From the bytes of a PNG, JPEG or SVG file; null when they are none of these.
  static TexturePtr FromBytes(std::string bytes, std::string name = {});

  Texture() = default;
  Texture(const Texture&) = delete;
  ~Texture();

  std::string name;     ///< For a loaded one, the last piece of its path.
  bool repeats = true;  ///< Otherwise it clamps to its edge.

  IVec2 Size() { return Pixels().Size(); }
  const Bitmap& Pixels();
  /// The pixels, to be changed before the texture is next drawn.
  Bitmap& Edit();

  /// The GL texture, with premultiplied alpha and mipmaps. An SVG is rasterised to suit `drawnSize` pixels, if given.
  unsigned GlHandle(IVec2 drawnSize = {});
  /// For the main loop, before the GL context goes.
  static void ReleaseGraphics();

 private:
  void DropGlTextures();

  std::function<Bitmap()> paint;
  std::string svg;
  std::optional<Bitmap> pixels;
  std::map<int, unsigned> glTextures;  ///< By an SVG's width in pixels; 0 for the natural size.
};

}  // namespace taviq

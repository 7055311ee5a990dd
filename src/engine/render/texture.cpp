/*
 * Makes textures from resource paths, registered makers, paint callbacks, bitmaps and SVG text,
 * and sends them to GL only when a handle is asked for. Loading looks for a live shared texture
 * first, then a registered maker, then a file. Decoded pixels stay in the texture, while GL copies
 * are kept by width and can be dropped and rebuilt. One library for the process tracks which
 * textures hold GL copies, so that they can all be released while the context still exists.
 */
#include "engine/render/texture.h"

#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/gl.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

// The weak references in `loaded` let a picture go once its last user drops it. The raw pointers
// in `uploaded` stay valid because the destructor removes its own through `DropGlTextures`.
struct Library {
  std::map<std::string, std::function<TexturePtr()>, std::less<>> makers;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> loaded;
  std::set<Texture*> uploaded;
};

// Never destroyed: a texture with static storage may outlive it.
Library& TheLibrary() {
  static Library& library = *new Library;
  return library;
}

// A failed decode yields a 1 by 1 bitmap, so callers can upload or measure the result without a
// null check.
Bitmap DecodeOrBlank(std::string_view bytes, const std::string& name, IVec2 size = {}) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, size);
  if (!bitmap) log::Warn("The picture '{}' cannot be read", name);
  return bitmap ? std::move(*bitmap) : Bitmap(1, 1);
}

// SVG text is read at once, but for other pictures only the path is captured, and the file is read
// at the first `Pixels`.
TexturePtr ReadResource(std::string_view path) {
  const std::string file = resources::Locate(path, {".svg", ".png", ".jpg"});
  if (file.empty()) return nullptr;
  if (file.ends_with(".svg")) return Texture::FromSvg(files::ReadAbsolute(file).value_or(""));
  return Texture::FromPainter([file] { return DecodeOrBlank(files::ReadAbsolute(file).value_or(""), file); });
}

constexpr int kWidestRaster = 2048;
constexpr size_t kExactSizes = 8;

/// Sizes go up in steps, so that a picture that is being scaled is not rasterised anew in every frame.
int RasterWidth(int drawnWidth) {
  constexpr float kStepsPerDoubling = 4;
  // Four steps per doubling: a width of 300 gives log2 of about 8.23, times 4 is 32.9, rounded up
  // to 33, and 2^8.25 is 304. The clamp keeps results between 16 and 2048.
  const float steps =
      std::ceil(std::log2(Clamp(static_cast<float>(drawnWidth), 16, kWidestRaster)) * kStepsPerDoubling);
  return RoundToInt(std::exp2(steps / kStepsPerDoubling));
}

GLuint Upload(Bitmap bitmap, bool repeats) {
  uint8_t* pixel = bitmap.Data();
  // Premultiplies in place on the by-value copy, so the pixels cached in the texture keep their
  // plain alpha. Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
  for (int left = bitmap.Width() * bitmap.Height(); left > 0; --left, pixel += 4)
    if (pixel[3] != 255)
      for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.Data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two levels doubles a software rasteriser's work for each pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return handle;
}

}  // namespace

TexturePtr Texture::Load(std::string_view path) {
  Library& library = TheLibrary();
  // An expired entry falls through, and the assignment below replaces it.
  if (const auto found = library.loaded.find(path); found != library.loaded.end())
    if (TexturePtr texture = found->second.lock()) return texture;
  const auto maker = library.makers.find(path);
  TexturePtr texture = maker != library.makers.end() ? maker->second() : ReadResource(path);
  if (!texture) return nullptr;
  // Without a slash `rfind` returns npos, and adding 1 wraps to 0, which keeps the whole path.
  texture->name = path.substr(path.rfind('/') + 1);
  library.loaded[std::string(path)] = texture;
  return texture;
}

void Texture::Register(std::string path, std::function<TexturePtr()> make) {
  TheLibrary().makers[std::move(path)] = std::move(make);
}

TexturePtr Texture::FromPainter(std::function<Bitmap()> paint, std::string name) {
  auto texture = std::make_shared<Texture>();
  texture->paint = std::move(paint);
  texture->name = std::move(name);
  return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, std::string name) {
  TexturePtr texture = FromPainter(nullptr, std::move(name));
  texture->pixels = std::move(bitmap);
  return texture;
}

TexturePtr Texture::FromSvg(std::string svg, std::string name) {
  TexturePtr texture = FromPainter(nullptr, std::move(name));
  texture->svg = std::move(svg);
  texture->repeats = false;
  return texture;
}

TexturePtr Texture::FromBytes(std::string bytes, std::string name) {
  if (Trim(bytes.substr(0, 16)).starts_with('<') && Contains(bytes, "<svg")) {
    // The size that a downloaded drawing claims could use up all memory.
    constexpr IVec2 kBox{512, 512};
    TexturePtr drawing = FromSvg(bytes, name);
    // Serves `Pixels` and the natural size; a request for a given width still rasterises the copy
    // in `svg`.
    drawing->paint = [bytes = std::move(bytes), name, kBox] { return DecodeOrBlank(bytes, name, kBox); };
    return drawing;
  }
  // Decoded at once, unlike a resource file, because the caller learns from null that the bytes
  // are no picture.
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return nullptr;
  TexturePtr texture = FromBitmap(std::move(*bitmap), std::move(name));
  texture->repeats = false;
  return texture;
}

Texture::~Texture() { DropGlTextures(); }

const Bitmap& Texture::Pixels() {
  if (!pixels) pixels = paint ? paint() : DecodeOrBlank(svg, name);
  return *pixels;
}

Bitmap& Texture::Edit() {
  Pixels();
  // With `svg` empty every request maps to width 0 and so shows the edited pixels. It must follow
  // `Pixels`, which may still need the text to decode.
  svg.clear();
  DropGlTextures();
  return pixels.value();
}

unsigned Texture::GlHandle(IVec2 drawnSize) {
  // An exact size is the sharpest; only a picture that keeps changing its size goes over to steps.
  const bool exact =
      drawnSize.x <= kWidestRaster && (glTextures.size() < kExactSizes || glTextures.contains(drawnSize.x));
  // With eight widths held, a new request for 300 uses the 304 step, while widths already held
  // stay exact.
  const int width = svg.empty() || drawnSize.x <= 0 ? 0 : exact ? drawnSize.x : RasterWidth(drawnSize.x);
  // A new entry starts at 0, which GL never hands out as a texture name, so 0 means not uploaded
  // yet.
  GLuint& handle = glTextures[width];
  if (handle == 0) {
    handle = Upload(width == 0 ? Pixels() : DecodeOrBlank(svg, name, {width, 0}), repeats);
    TheLibrary().uploaded.insert(this);
  }
  return handle;
}

void Texture::DropGlTextures() {
  for (const auto& [width, handle] : glTextures) glDeleteTextures(1, &handle);
  glTextures.clear();
  TheLibrary().uploaded.erase(this);
}

// Each drop erases its texture from the set, which would invalidate a loop iterator, so the loop
// takes the first entry until none is left.
void Texture::ReleaseGraphics() {
  while (!TheLibrary().uploaded.empty()) (*TheLibrary().uploaded.begin())->DropGlTextures();
}

}  // namespace taviq

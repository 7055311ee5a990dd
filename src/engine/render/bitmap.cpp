/*
 * Keeps a picture as tightly packed rows of 8-bit RGBA, reads it from PNG, JPEG or SVG bytes,
 * draws on it and writes it out as PNG. Fills, lines and scaled pictures share one loop that clips
 * a box to the bitmap, asks a function for the colour at each pixel's centre and blends the
 * result. Colours are stored with straight alpha and premultiplied only while they are mixed.
 * Reads outside the picture give the nearest edge pixel and writes outside are dropped, which
 * sampling and pasting rely on.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

namespace taviq {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture at this limit takes 8192 x 8192 x 4 bytes, or 256 MiB.
constexpr int kLargestSide = 8192;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); }

/// Blends `shade(pixel centre)` over every pixel that the box touches.
template <class Shade>
void Cover(Bitmap& bitmap, Vec2 low, Vec2 high, Shade shade) {
  // Rounds outwards, then clips: a box from (-2.5, 1.2) to (3.1, 4) visits x 0 to 3 and y 1 to 3.
  const IVec2 first = glm::max(IVec2(glm::floor(low)), IVec2(0));
  const IVec2 end = glm::min(IVec2(glm::ceil(high)), bitmap.Size());
  for (int y = first.y; y < end.y; ++y)
    for (int x = first.x; x < end.x; ++x) bitmap.Blend(x, y, shade(Vec2(x, y) + 0.5f));
}

/// `color`, faded by how far inside an edge the pixel's centre lies.
Color Edged(Color color, float pixelsInside) { return color.WithAlpha(color.a * Clamp01(pixelsInside + 0.5f)); }

// Mixing has to weigh each colour by its alpha, or the hidden colour of transparent pixels would
// bleed into edges.
Vec4 Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
Color Straight(Vec4 c) { return c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : colors::kClear; }

// Gives a premultiplied colour. Pixel centres lie at halves, so x = 2.75 is three parts pixel 2
// and one part pixel 3.
Vec4 SampleBilinear(const Bitmap& picture, Vec2 at) {
  const Vec2 corner = glm::floor(at - 0.5f);
  const Vec2 blend = at - 0.5f - corner;
  const auto texel = [&](int dx, int dy) {
    return Premultiplied(picture.Get(static_cast<int>(corner.x) + dx, static_cast<int>(corner.y) + dy));
  };
  return glm::mix(glm::mix(texel(0, 0), texel(1, 0), blend.x), glm::mix(texel(0, 1), texel(1, 1), blend.x), blend.y);
}

// The caller has to check that the bytes exist. The cast keeps bytes from 0x80 up from being
// sign-extended; 01 2C gives 300.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = at; i < at + size; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

/// The width and height in the header that comes first: 8 bytes of signature, then a length, "IHDR" and the two.
std::optional<IVec2> PngSize(std::string_view file) {
  constexpr size_t kSizeAt = 16, kHeaderEnd = 24;
  if (file.size() < kHeaderEnd || file.substr(kSizeAt - 4, 4) != "IHDR") return std::nullopt;
  // A side of 2^31 or more turns negative here, and FitsBounds refuses it.
  return IVec2(BigEndian(file, kSizeAt, 4), BigEndian(file, kSizeAt + 4, 4));
}

/// The height and width in the first frame's header, which follows some segments of a length each.
std::optional<IVec2> JpegSize(std::string_view file) {
  // Skips the two-byte marker that opens the file.
  size_t at = 2;
  while (at + 4 <= file.size() && static_cast<uint8_t>(file[at]) == 0xFF) {
    const uint8_t marker = static_cast<uint8_t>(file[at + 1]);
    if (marker == 0xFF) {  // padding before a marker
      ++at;
      continue;
    }
    // C0 to CF start frames, apart from C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding settings).
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      // From the marker on: two bytes of marker, two of length, one of precision, two of height,
      // two of width.
      if (at + 9 > file.size()) return std::nullopt;
      return IVec2(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
    }
    // The scan comes only after the frame header.
    if (marker == 0xDA || marker == 0xD9 || marker == 0xD8 || marker == 0x00) return std::nullopt;
    // Marker 01 and the restart markers D0 to D7 stand alone, with no length after them.
    const bool hasLength = marker != 0x01 && (marker < 0xD0 || marker > 0xD7);
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20.
    at += 2 + (hasLength ? BigEndian(file, at + 2, 2) : 0);
  }
  return std::nullopt;
}

// An unreadable size is refused as well, so a picture whose header cannot be followed never
// reaches its decoder.
bool FitsBounds(std::optional<IVec2> size) {
  if (!size) {
    log::Warn("A picture has no readable size in its header");
    return false;
  }
  if (size->x > 0 && size->y > 0 && size->x <= kLargestSide && size->y <= kLargestSide) return true;
  log::Warn("A picture says it is {}x{} pixels; at most {} a side are read", size->x, size->y, kLargestSide);
  return false;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), bytes(size_t{4} * this->width * this->height) {
  // A clear fill needs no work, as the vector starts out zeroed.
  if (fill == colors::kClear || Empty()) return;
  Set(0, 0, fill);
  // Each byte copies the one four places back, which spreads the first pixel over the whole
  // picture.
  for (size_t i = 4; i < bytes.size(); ++i) bytes[i] = bytes[i - 4];
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file, IVec2 size) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  // SDL makes no source from zero bytes, so an empty file ends here.
  if (!source) return std::nullopt;
  // A drawing is fitted within both sides, whatever shape it claims to have.
  if (size.x > 0 && size.y == 0) size.y = kLargestSide;
  // The decoders make room for the size in the header before they read a pixel, so a small file can ask for a huge
  // allocation: the header has to be read first.
  const bool isPng = IMG_isPNG(source.get()), isJpeg = !isPng && IMG_isJPG(source.get());
  if ((isPng && !FitsBounds(PngSize(file))) || (isJpeg && !FitsBounds(JpegSize(file)))) return std::nullopt;
  const Surface loaded(isPng                     ? IMG_LoadPNG_RW(source.get())
                       : isJpeg                  ? IMG_LoadJPG_RW(source.get())
                       : IMG_isSVG(source.get()) ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y)
                                                 : nullptr,
                       SDL_FreeSurface);
  // Checks the picture as decoded, which is the only limit on the result for an SVG.
  if (!loaded || std::max(loaded->w, loaded->h) > kLargestSide) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  // SDL may pad a surface's rows, so the copy goes by its pitch and leaves rows of exactly 4 *
  // width bytes.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.Data(), 4 * rgba->w);
  return bitmap;
}

Bitmap Bitmap::Paint(int width, int height, const std::function<Color(Vec2)>& shade) {
  Bitmap bitmap(width, height);
  // The function gets the pixel's centre as a fraction of the sides: the first of 4 columns is
  // 0.125.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.Set(x, y, shade((Vec2(x, y) + 0.5f) / Vec2(width, height)));
  return bitmap;
}

Color Bitmap::Get(int x, int y) const {
  if (Empty()) return colors::kClear;
  const uint8_t* pixel =
      &bytes[4 * (static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1))];
  return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  std::memcpy(&bytes[4 * (static_cast<size_t>(y) * width + x)], pixel, sizeof pixel);
}

void Bitmap::Blend(int x, int y, Color color) {
  if (color.a <= 0) return;
  // Lays the colour over what is there: half-transparent red on opaque blue gives (0.5, 0, 0.5)
  // with alpha 1.
  Set(x, y, color.a >= 1 ? color : Straight(Premultiplied(color) + Premultiplied(Get(x, y)) * (1 - color.a)));
}

void Bitmap::FillRect(Vec2 corner, Vec2 size, Color color) {
  Cover(*this, corner, corner + size, [&](Vec2 at) {
    // The overlap of the pixel with the rectangle along each axis, whose product is the covered
    // area. A left edge at x = 0.25 covers 0.75 of pixel 0.
    const Vec2 covered = glm::min(at + 0.5f, corner + size) - glm::max(at - 0.5f, corner);
    return color.WithAlpha(color.a * covered.x * covered.y);
  });
}

// The distance to the edge is exact for a circle and approximate for other ellipses. At radius 10,
// a pixel centre 9.75 out lies 0.25 inside and gets 0.75 of the alpha. The box is a pixel wider
// for the soft edge.
void Bitmap::FillEllipse(Vec2 centre, Vec2 radii, Color color) {
  Cover(*this, centre - radii - 1.0f, centre + radii + 1.0f,
        [&](Vec2 at) { return Edged(color, (1 - Length((at - centre) / radii)) * std::min(radii.x, radii.y)); });
}

void Bitmap::DrawLine(Vec2 from, Vec2 to, float thickness, Color color) {
  const Vec2 along = to - from;
  Cover(*this, glm::min(from, to) - thickness, glm::max(from, to) + thickness, [&](Vec2 at) {
    // Projects the pixel onto the line. The lower bound avoids dividing by zero when both ends
    // coincide, which draws a dot.
    const Vec2 nearest = Lerp(from, to, glm::dot(at - from, along) / std::max(glm::dot(along, along), 1e-6f));
    return Edged(color, thickness / 2 - Distance(at, nearest));
  });
}

void Bitmap::Draw(const Bitmap& picture, Vec2 corner, Vec2 size, Color tint) {
  if (picture.Empty() || size.x <= 0 || size.y <= 0) return;
  // Picture pixels for each drawn pixel. A scale of 3 takes 2 x 2 samples, enlarging takes one,
  // and 4 x 4 is the most.
  const Vec2 scale = Vec2(picture.Size()) / size;
  // Shrinking averages several samples, so that detail does not alias.
  const int samples = std::clamp(static_cast<int>(std::ceil(std::max(scale.x, scale.y) / 1.5f)), 1, 4);
  Cover(*this, glm::round(corner), glm::round(corner + size), [&](Vec2 at) {
    Vec4 sum(0);
    for (int i = 0; i < samples * samples; ++i) {
      // Spreads the samples evenly about the pixel's centre; with two a side they lie at -0.25 and
      // 0.25.
      const Vec2 within = (Vec2(i % samples, i / samples) + 0.5f) / static_cast<float>(samples) - 0.5f;
      sum += SampleBilinear(picture, (at + within - corner) * scale);
    }
    return Straight(sum / static_cast<float>(samples * samples)) * tint;
  });
}

// Replaces pixels, alpha included, where Draw would blend them.
void Bitmap::Paste(const Bitmap& picture, IVec2 corner) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) Set(corner.x + x, corner.y + y, picture.Get(x, y));
}

std::string Bitmap::EncodePng() const {
  // The surface borrows this bitmap's bytes without copying them; the cast is there because SDL
  // takes a non-const pointer, and saving only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Data()), width, height, 32, 4 * width,
                                                           SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Room for a picture that does not compress at all.
  std::string file(bytes.size() + bytes.size() / 8 + 4096, '\0');
  // A sink over fixed memory cannot grow, so the string has to be large enough beforehand.
  SDL_RWops* sink = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  // The 0 leaves the sink open, since its position afterwards is the file's length. A failure
  // gives an empty string.
  const bool saved = !Empty() && surface && IMG_SavePNG_RW(surface.get(), sink, 0) == 0;
  file.resize(saved ? SDL_RWtell(sink) : 0);
  SDL_RWclose(sink);
  return file;
}

bool Bitmap::SavePng(const std::string& path) const {
  const std::string file = EncodePng();
  // Nothing is opened when encoding failed, so an existing file keeps its contents. The flush
  // brings write errors into the result.
  return !file.empty() && std::ofstream(path, std::ios::binary).write(file.data(), std::ssize(file)).flush();
}

}  // namespace taviq

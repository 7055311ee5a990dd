/*
 * Paints face textures pixel by pixel from a few colours and amounts. `Painted` looks a face up in
 * a cache and makes its texture once. `Shade` decides what a pixel shows: it turns the pixel into
 * metres on the unrolled head, folds both halves of the face into one, and lays whiskers, mouth,
 * eyes and hair over the skin in that order.
 */
#include "content/cricketer/face_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "content/cricketer/model/texture_layout.h"

namespace taviq::content {
namespace {

constexpr int kSize = 256;
/// Turns an angle round the head into metres across the face.
constexpr float kHeadRadius = 0.082f;

/// The amounts run from 0 to 1.
struct Face {
  int skin = 0;
  int hair = 0;
  int eyes = 0x3a2416;
  float beard = 0;
  float moustache = 0;
  bool madeUp = false;

  // Orders the keys of the cache in `Painted`. Being defaulted, it takes in a new field by itself,
  // so faces that differ there get separate textures.
  auto operator<=>(const Face&) const = default;
};

constexpr std::array<Face, kFaceCount> kFaces{{
    {0xc98f62, 0x17120f, 0x3a2416, 0.2f, 0.25f},
    {0xa96f47, 0x120e0c, 0x2a190f, 0.85f, 0.9f},
    {0xf0c09e, 0xb08a48, 0x3f74a8},
    {0xe8b48e, 0x4a2f1c, 0x4d6b45, 0.35f, 0.35f},
    {0x7a4b30, 0x0f0c0b, 0x22140c, 0.1f, 0.8f},
    {0xdfa87c, 0x7c3d1d, 0x5b4426, 0.8f, 0.8f},
    {0xd6a074, 0x241812},
    {0x64402b, 0x0d0b0a, 0x22140c, 0.7f, 0.7f},
}};

/// 1 inside the ellipse and 0 outside, with an edge `soft` metres wide.
float Blob(Vec2 point, Vec2 centre, Vec2 radii, float soft = 0.0012f) {
  // Roughly the distance past the edge in metres. It is exact for a circle; along the longer axis
  // of an ellipse the soft edge is stretched by the ratio of the radii.
  const float beyond = (Length((point - centre) / radii) - 1) * std::min(radii.x, radii.y);
  return Smooth(0.5f - beyond / soft);
}

/// Fine upright strands, about 1.
float Strands(Vec2 point) { return 1 + 0.13f * std::sin(point.x * 1300 + 3 * std::sin(point.y * 110 + point.x * 170)); }

/// `point` is in metres: out from the middle of the face, and up from the head bone.
Color WithEye(Color color, const Face& face, Vec2 point) {
  constexpr Vec2 kEye{0.03f, layout::kEyeY};
  const Color dark = Color::Hex(0x1a110d);
  color = Lerp(color, color.Shade(0.8f), Blob(point, kEye + Vec2(-0.002f, 0.003f), {0.019f, 0.011f}, 0.014f));
  // Larger than the white of the eye and set higher, so it shows as a lash line: without make-up
  // its top is 2.1 mm above the white's, while at the bottom the white covers it.
  color = Lerp(color, dark, Blob(point, kEye + Vec2(0.0006f, 0.0013f), {0.0142f, face.madeUp ? 0.0074f : 0.0062f}));
  Color eye =
      Lerp(Color::Hex(0xf4efe8), Color::Hex(face.eyes), Blob(point, kEye + Vec2(0, 0.0006f), {0.0056f, 0.0058f}));
  eye = Lerp(eye, dark, Blob(point, kEye + Vec2(0, 0.0006f), {0.0027f, 0.0027f}));
  // Iris and pupil are already in `eye`, so this ellipse trims them as lids would: the iris
  // reaches 6.4 mm up and is cut at 5.4.
  color = Lerp(color, eye, Blob(point, kEye, {0.0126f, 0.0054f}));

  // Added to the height, this lowers the brow on both sides of its peak at x = 0.035, by 5.6 mm at
  // x = 0.015.
  const float arch = 14 * std::pow(point.x - 0.035f, 2.0f);
  const Vec2 brow{0.019f, face.madeUp ? 0.002f : 0.0034f};
  return Lerp(color, Color::Hex(face.hair).Shade(0.8f), Blob(point + Vec2(0, arch), {0.032f, 0.117f}, brow, 0.002f));
}

Color WithWhiskers(Color color, const Face& face, Vec2 point) {
  const Color hair = Color::Hex(face.hair).Shade(Strands(point));
  // The beard grows below this line, which climbs from 0.02, under the mouth, to 0.075 at the side
  // of the jaw.
  const float cheekLine = Lerp(0.02f, 0.075f, Smooth(InverseLerp(0.012f, 0.1f, point.x)));
  const float jaw = Smooth((cheekLine - point.y) / 0.012f + 0.5f) * Smooth((0.125f - point.x) / 0.012f);
  color = Lerp(color, hair, jaw * face.beard);
  const Vec2 drooping = point + Vec2(0, 7 * point.x * point.x);
  return Lerp(color, hair, Blob(drooping, {0, 0.046f}, {0.033f, 0.005f}, 0.003f) * face.moustache);
}

Color WithMouth(Color color, const Face& face, Vec2 point) {
  const Color lips = face.madeUp ? Color::Hex(0xc23a4b) : Color::Hex(face.skin) * Color(0.84f, 0.64f, 0.66f);
  const Vec2 smiling = point - Vec2(0, (face.madeUp ? 9.0f : 5.5f) * point.x * point.x);
  color = Lerp(color, lips, Blob(smiling, {0, 0.031f}, {0.024f, 0.0062f}, 0.0025f));
  const Color parting = face.madeUp ? colors::kWhite : lips.Shade(0.45f);
  return Lerp(color, parting,
              Blob(smiling, {0, 0.0322f}, {face.madeUp ? 0.018f : 0.026f, face.madeUp ? 0.0022f : 0.001f}));
}

Color Shade(const Face& face, Vec2 uv) {
  const Color skin = Color::Hex(face.skin);
  // Past the head's area lie two flat swatches, skin on the left and hair on the right. The margin
  // of 0.02, about 5 pixels, carries the face's paint on so that its edge does not blend with
  // them.
  if (uv.y > layout::kHead.max.y + 0.02f) return uv.x < 0.5f ? skin : Color::Hex(face.hair);

  const Vec2 within = layout::kHead.Within(uv);
  const float angle = layout::HeadAngle(2 * within.x - 1);
  const Vec2 point{std::abs(angle) * kHeadRadius, Lerp(layout::kCrownY, layout::kChinY, within.y)};
  Color color =
      Lerp(skin, skin * Color(1, 0.86f, 0.84f), 0.6f * Blob(point, {0.046f, 0.066f}, {0.016f, 0.013f}, 0.03f));
  color = WithEye(WithMouth(WithWhiskers(color, face, point), face, point), face, point);
  const float hair = Smooth((point.y - layout::Hairline(angle)) / 0.005f + 0.5f);
  return Lerp(color, Color::Hex(face.hair).Shade(Strands(point)), hair);
}

TexturePtr Painted(const Face& face) {
  static std::map<Face, TexturePtr> textures;
  TexturePtr& texture = textures[face];
  if (!texture) {
    // The painter holds its own copy of the face, because the caller's may be a temporary that
    // ends with the call.
    texture =
        Texture::FromPainter([face] { return Bitmap::Paint(kSize, kSize, [&](Vec2 uv) { return Shade(face, uv); }); });
    texture->repeats = false;
  }
  return texture;
}

}  // namespace

TexturePtr FaceTexture(int index) { return Painted(kFaces[std::clamp(index, 0, kFaceCount - 1)]); }

TexturePtr StarFaceTexture() { return Painted({0xc48a5c, 0x15100d, 0x4a2c14, 0.62f, 0.85f}); }

TexturePtr UmpireFaceTexture(int index) {
  return Painted(index == 0 ? Face{0xe9b596, 0xb9b6b0, 0x4d6f8f, 0, 0.9f}
                            : Face{0xb47a50, 0x55524f, 0x2a190f, 0.5f, 0.8f});
}

TexturePtr DancerFaceTexture(int look) {
  constexpr std::array<Face, 3> kDancers{{{0xf2c3a2, 0xc99a4a, 0x3f74a8, 0, 0, true},
                                          {0xcf9668, 0x1a110e, 0x3a2416, 0, 0, true},
                                          {0x8d5a3b, 0x2a150e, 0x22140c, 0, 0, true}}};
  // The cast comes before the remainder, so a negative look cannot give a negative index. Looks
  // wrap round: 4 gets the second face.
  return Painted(kDancers[static_cast<size_t>(look) % kDancers.size()]);
}

}  // namespace taviq::content

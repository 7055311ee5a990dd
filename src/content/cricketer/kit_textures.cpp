/*
 * Paints the textures of kits, costumes, shirt lettering and bats from formulas and SVG strokes.
 * For a kit, KitPicture passes on a function that turns a uv into a colour: IsPureWhite is asked
 * first, IsPatterned then decides whether the second colour applies, and Cloth darkens the result.
 * BaseKitTexture and KitPatternTexture split that picture into white cloth and a mask, while
 * KitTexture bakes the colours in and makes a new texture on every call. Numbered textures go
 * through Kept, which makes each on its first request and returns the same pointer afterwards.
 */
#include "content/cricketer/kit_textures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/cricketer/bat_looks.h"
#include "content/cricketer/cricketer.h"
#include "content/cricketer/model/texture_layout.h"

namespace taviq::content {
namespace {

constexpr int kKitSize = 512;
/// Just short of the pure white that never takes a colour.
constexpr float kClothBrightness = 0.97f;

/// A piece with its half of the gaps round it.
bool Covers(const UvRect& piece, Vec2 uv) { return UvRect{piece.min - 0.01f, piece.max + 0.01f}.Contains(uv); }

/// A place on the shirt: `x` runs from -1 at one side seam to 1 at the other, `y` from the neck to the hem.
struct ShirtPlace {
  // The front takes the middle half of the piece's width and the back the two outer quarters. A
  // place on the back is folded so that x falls from 1 at the seam to 0 at the spine: within.x
  // 0.875 gives around 1.5, hence x 0.5 on the back.
  explicit ShirtPlace(Vec2 uv) {
    const Vec2 within = layout::kTorso.Within(uv);
    const float around = (within.x - 0.5f) * 4;
    isFront = std::abs(around) <= 1;
    x = isFront ? around : std::copysign(2.0f, around) - around;
    y = within.y;
  }

  float x, y;
  bool isFront;
};

/// The middle of the back stays plain, for the number.
bool IsDesign(KitPattern pattern, const ShirtPlace& at) {
  const float out = std::abs(at.x);
  switch (pattern) {
    case KitPattern::Shoulders:
      return at.y < (at.isFront ? 0.21f : 0.1f) + 0.05f * out;
    case KitPattern::Band:
      return (at.isFront || out > 0.7f) && ((at.y > 0.4f && at.y < 0.52f) || (at.y > 0.55f && at.y < 0.575f));
    case KitPattern::Sash:
      // The middle of the sash runs from y 0.07 at x -1 to 0.97 at x 1.
      return at.isFront && std::abs(at.y - 0.52f - 0.45f * at.x) < 0.09f;
    case KitPattern::Chevron:
      return at.isFront && std::abs(at.y - 0.56f + 0.26f * out) < 0.06f;
    case KitPattern::Sides:
      return at.y > 0.25f && out > 0.95f - 0.4f * at.y;
    case KitPattern::Stripes:
      return at.isFront && at.y > 0.12f && Repeat(out + 0.15f, 0.3f) < 0.055f;
    case KitPattern::Flames:
      // The added 10 keeps the wave's argument positive, as x * 5 goes down to -5. The tongues
      // start at y 0.9 and reach up to 0.6 in front, but only to 0.76 on the back.
      return at.y > 0.9f - (at.isFront ? 0.3f : 0.14f) * PingPong(at.x * 5 + 10 + 1.5f * at.y, 1);
    case KitPattern::Trim:
      break;
  }
  return false;
}

bool IsPatterned(KitPattern pattern, Vec2 uv) {
  if (Covers(layout::kTorso, uv)) return IsDesign(pattern, ShirtPlace(uv));
  if (Covers(layout::kShortSleeve, uv)) {
    return pattern == KitPattern::Shoulders || layout::kShortSleeve.Within(uv).y > 0.88f;
  }
  if (Covers(layout::kTrousers, uv)) return std::abs(layout::kTrousers.Within(uv).x - 0.75f) < 0.03f;
  if (Covers(layout::kCap, uv)) return Length((layout::kCap.Within(uv) - Vec2(0.5f, 0.62f)) / Vec2(0.035f, 0.17f)) < 1;
  return Covers(layout::kCollar, uv);
}

/// Seams and soft folds, as a brightness.
float Cloth(Vec2 uv) {
  float shade = kClothBrightness;
  if (Covers(layout::kTorso, uv)) {
    const ShirtPlace at(uv);
    const float folds = std::sin(at.y * 42 + 7 * std::abs(at.x) + std::sin(at.x * 5));
    // Folds set in below y 0.55 and take at most 0.07 off the brightness; the last quarter before
    // each side seam loses up to 0.1 more.
    shade -= 0.035f * (1 + folds) * Smooth((at.y - 0.55f) / 0.3f) + 0.1f * Smooth((std::abs(at.x) - 0.75f) / 0.25f);
    if (at.isFront && std::abs(at.x) < 0.035f && at.y < 0.27f) shade -= std::abs(at.x) > 0.02f ? 0.25f : 0.08f;
  } else if (Covers(layout::kTrousers, uv)) {
    const Vec2 at = layout::kTrousers.Within(uv);
    const float crumple = Smooth(1 - std::abs(at.y - 0.57f) / 0.1f) + Smooth((at.y - 0.85f) / 0.15f);
    shade -= 0.04f * crumple * (1 + std::sin(at.y * 130 + 3 * std::sin(at.x * 4 * kPi)));
  }
  return shade;
}

bool IsPureWhite(Vec2 uv) {
  if (!Covers(layout::kTorso, uv)) return Covers(layout::kPlainWhite, uv);
  // A little wicket on the right breast.
  const ShirtPlace at(uv);
  // Distances from the mark's middle at x -0.3, y 0.29. The middle stump lies within 0.011 of it
  // and the outer two between 0.034 and 0.056; the strip from y 0.25 to 0.26 is filled right
  // across as the bails.
  const Vec2 mark = glm::abs(Vec2(at.x + 0.3f, at.y - 0.29f));
  const bool isStumpOrBails = mark.x < 0.011f || mark.x > 0.034f || at.y < 0.26f;
  return at.isFront && mark.x < 0.056f && mark.y < 0.04f && isStumpOrBails;
}

TexturePtr KitPicture(std::function<Color(Vec2)> shade) {
  return Texture::FromPainter([shade = std::move(shade)] { return Bitmap::Paint(kKitSize, kKitSize, shade); });
}

TexturePtr Costume(int shirt, int trousers, int trim, KitPattern pattern) {
  return KitTexture(Color::Hex(shirt), Color::Hex(trousers), Color::Hex(trim), pattern);
}

/// White strokes with a dark edge, which read on a shirt of any colour.
TexturePtr Lettering(IVec2 size, std::string_view path, int weight) {
  return Texture::FromSvg(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      R"(<g fill="none" stroke-linecap="round" stroke-linejoin="round">)"
      R"(<path d="{2}" stroke="#1b2233" stroke-width="{3}"/><path d="{2}" stroke="#fff" stroke-width="{4}"/></g></svg>)",
      size.x, size.y, path, weight + 8, weight));
}

Color BatShade(int batId, Vec2 uv) {
  const BatLook& livery = LookOfBat(batId);
  const float y = Lerp(layout::kBatTopY, layout::kBatToeY, uv.y);
  if (y > layout::kBatShoulderY) return Color::Hex(livery.grip).Shade(0.92f + 0.08f * std::sin(y * 400));

  // The sticker is on the face and on the back, and ends in a point, a slant or a straight edge.
  const float across = PingPong(uv.x * 4, 1);
  const float down = InverseLerp(layout::kBatShoulderY, layout::kBatToeY, y);
  // Each entry shifts the sticker's lower edge, and the id modulo 4 picks one. The first makes it
  // longest at the middle of the face, a point: it ends at down 0.42 there and at 0.2 where across
  // is 1. The second slants, the third is straight, and the last is longest at the sides.
  const std::array cuts{0.22f * across, 0.2f * std::sin(uv.x * 2 * kPi), 0.0f, -0.15f * across};
  const float along = down + cuts[batId % cuts.size()];
  if (down > 0.1f && along < 0.42f) {
    const bool isEmblem = Length(Vec2(across / 0.3f, (down - 0.2f) / 0.05f)) < 1;
    return Color::Hex(isEmblem ? livery.accent : livery.sticker);
  }
  // The toe and a thin line take the accent. The line is measured by `along`, so it follows the
  // sticker's edge whatever its shape, with a strip of wood between them.
  if (down > 0.97f || (along > 0.445f && along < 0.475f)) return Color::Hex(livery.accent);
  return Color::Hex(livery.wood).Shade(0.97f + 0.03f * std::sin(uv.x * 150));
}

/// One texture for each of the numbers from 0 to N - 1; `index` is brought into that range.
template <int N, class Make>
TexturePtr Kept(int index, Make make) {
  // The array belongs to one instantiation, and every lambda has a type of its own, so callers
  // with the same N still keep separate textures. Passing one shared callable type from two places
  // would make them share an array.
  static std::array<TexturePtr, N> textures;
  index = std::clamp(index, 0, N - 1);
  if (!textures[index]) textures[index] = make(index);
  return textures[index];
}

}  // namespace

TexturePtr BaseKitTexture() {
  static const TexturePtr kTexture =
      KitPicture([](Vec2 uv) { return IsPureWhite(uv) ? colors::kWhite : colors::kWhite.Shade(Cloth(uv)); });
  return kTexture;
}

TexturePtr KitPatternTexture(KitPattern pattern) {
  // The count must grow with the enum, or a new last design would be clamped to the one before it.
  return Kept<kKitPatternCount>(static_cast<int>(pattern), [pattern](int) {
    return KitPicture([pattern](Vec2 uv) { return IsPatterned(pattern, uv) ? colors::kWhite : colors::kClear; });
  });
}

TexturePtr KitTexture(Color shirt, Color trousers, Color trim, KitPattern pattern) {
  return KitPicture([=](Vec2 uv) {
    if (IsPureWhite(uv)) return colors::kWhite;
    return (IsPatterned(pattern, uv) ? trim : Covers(layout::kTrousers, uv) ? trousers : shirt).Shade(Cloth(uv));
  });
}

TexturePtr JacketTexture(int side) {
  return Kept<2>(side, [](int which) {
    return which == 0 ? Costume(0x1f5fd0, 0x16234a, 0xffc233, KitPattern::Chevron)
                      : Costume(0xc62d2d, 0x26262b, 0xf4f4f4, KitPattern::Shoulders);
  });
}

TexturePtr UmpireCostumeTexture(int costume) {
  return Kept<2>(costume, [](int which) {
    // Trim and trousers have the same colour here, so the stripe down the leg does not show;
    // collar and cuffs do.
    return Costume(which == 0 ? 0xf4f2ea : 0xd8443c, 0x1d2029, 0x1d2029, KitPattern::Trim);
  });
}

TexturePtr DancerCostumeTexture(int costume) {
  return Kept<2>(costume, [](int which) {
    return which == 0 ? Costume(0xd8246c, 0x2a1f4d, 0xffc93c, KitPattern::Chevron)
                      : Costume(0x12b5c9, 0xf6f6f6, 0xff7a2f, KitPattern::Sash);
  });
}

TexturePtr DigitTexture(int digit) {
  constexpr std::array<std::string_view, 10> kStrokes{
      "M16 36 Q16 14 32 14 Q48 14 48 36 V92 Q48 114 32 114 Q16 114 16 92 Z",
      "M20 30 L36 14 V114",
      "M16 36 Q16 14 32 14 Q48 14 48 36 Q48 52 16 96 V114 H48",
      "M16 32 Q16 14 32 14 Q48 14 48 36 Q48 60 30 62 Q48 64 48 90 Q48 114 32 114 Q16 114 16 94",
      "M42 114 V14 L13 86 H52",
      "M47 14 H18 L17 60 Q48 42 48 76 V92 Q48 114 32 114 Q16 114 16 94",
      "M47 30 Q46 14 32 14 Q16 14 16 36 V92 Q16 114 32 114 Q48 114 48 92 V76 Q48 44 16 66",
      "M15 14 H49 L26 114",
      "M32 61 Q17 58 17 36 Q17 14 32 14 Q47 14 47 36 Q47 58 32 61 Q15 64 15 90 Q15 114 32 114 Q49 114 49 90 Q49 64 32 "
      "61",
      "M17 98 Q18 114 32 114 Q48 114 48 92 V36 Q48 14 32 14 Q16 14 16 36 V52 Q16 84 48 62"};
  // Capturing the local strokes by reference works because Kept calls the lambda before it
  // returns, and Lettering copies the path into the SVG text. The index arrives already clamped to
  // 0 to 9.
  return Kept<10>(digit, [&](int which) { return Lettering({64, 128}, kStrokes[which], 14); });
}

TexturePtr StarNameTexture() {
  static const TexturePtr kTexture =
      Lettering({256, 64},
                "M20 12 H56 M38 12 V52 M64 52 L82 12 L100 52 M71 41 H93 M108 12 L126 52 L144 12 M164 12 V52 "
                "M206 12 Q186 12 186 32 Q186 52 206 52 Q226 52 226 32 Q226 12 206 12 M212 40 L230 55",
                9);
  return kTexture;
}

TexturePtr BatTexture(int batId) {
  return Kept<kBatCount>(batId, [](int which) {
    return Texture::FromPainter(
        [which] { return Bitmap::Paint(64, 256, [=](Vec2 uv) { return BatShade(which, uv); }); });
  });
}

}  // namespace taviq::content

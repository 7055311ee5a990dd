/*
 * Paints the stadium's pictures in code. Ground, land, sky, windows and water are functions from a
 * uv to a colour, which Painted wraps as a texture; the crowd, boards and logo are drawn as shapes
 * and words on a Bitmap. Variety comes from noise, hashes and fixed seeds, so a picture comes out
 * the same each time. The texture runs its painter itself, so whatever a painter captures has to
 * stay valid until then.
 */
#include "content/stadium/stadium_textures.h"

#include <array>

#include "content/stadium/ground_plan.h"
#include "content/stadium/venue.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/ui/text_layout.h"

namespace taviq::content {
namespace {

constexpr auto Hex = [](int rgb) { return Color::Hex(rgb); };

struct Turf {
  Color grass, dryGrass, soil;
  float grassOnPitch;
  // Nought means none; at 0.5 a crack takes 0.1 off the shade.
  float cracks;
};

Turf TurfOf(GroundType type) {
  if (type == GroundType::Dusty) return {Hex(0x64a238), Hex(0x8aab44), Hex(0xd6ae78), 0.05f, 0.5f};
  if (type == GroundType::Dead) return {Hex(0x579e3c), Hex(0x76a848), Hex(0xd9cdaa), 0.12f, 0.2f};
  return {Hex(0x449a34), Hex(0x62ab3a), Hex(0xd3be88), 0.32f, 0};
}

TexturePtr Painted(IVec2 size, std::function<Color(Vec2)> shade, bool repeats = true) {
  TexturePtr texture =
      Texture::FromPainter([size, shade = std::move(shade)] { return Bitmap::Paint(size.x, size.y, shade); });
  texture->repeats = repeats;
  return texture;
}

Color ShadePitch(const Turf& turf, Vec2 uv) {
  const Vec2 at = (uv - 0.5f) * kPitchSize;  // Metres from the middle.
  const float mottle = Noise(uv, {5, 26}, 4, 3);
  const float grain = Noise(uv, {110, 640}, 1, 9);
  Color color =
      Lerp(turf.soil, turf.dryGrass, turf.grassOnPitch * (Noise(uv, {14, 9}, 3, 5) + 0.35f * std::abs(at.x) - 0.3f));

  // Scuffed where the batsmen stand and where the bowlers land and follow through.
  const float crease = (ground::kBattingStumps.z - ground::kBowlingStumps.z) / 2 - ground::kCreaseFromStumps;
  // One at the centre, nought on the rim of the ellipse and negative beyond. The absolute position
  // folds the pitch in four, so one patch wears both ends and both sides. The crease comes out at
  // 20 / 2 - 1.5 = 8.5 m from the middle.
  const auto patch = [&](Vec2 centre, Vec2 radii) { return 1 - Length((glm::abs(at) - centre) / radii); };
  const float wear = std::max({patch({0, crease + 0.3f}, {0.9f, 0.9f}), patch({0.85f, crease}, {0.5f, 1.3f}),
                               0.6f * patch({0.8f, crease - 2.4f}, {0.55f, 2.2f})});
  color = Lerp(color, turf.soil * Color{0.84f, 0.81f, 0.76f}, Smooth(wear * 2.6f * Noise(uv, {24, 130}, 2, 7)));

  // A crack follows the line where the noise crosses 0.5, and is only as wide as the band within
  // 1/60 of it.
  const float crack = 1 - Clamp01(std::abs(Noise(uv, {9, 56}, 2, 11) - 0.5f) * 60);
  color = color.Shade(0.9f + 0.12f * mottle + 0.08f * grain - 0.2f * turf.cracks * crack);
  // Positive on the pitch and negative outside it. The distance to the ends is divided by 4, so
  // they fade over four times the length that the sides do.
  const float inside = std::min(1.62f - std::abs(at.x), (12.2f - std::abs(at.y)) / 4);
  // With the noise at its middle, alpha is half on the edge itself and full 0.1 m inside the
  // sides. Mottle and grain shift that line, which makes the border ragged.
  return color.WithAlpha(Smooth(inside * 5 + 0.5f + (mottle + grain - 1) * 0.8f));
}

struct Fan {
  Color shirt, skin, hair;
  float lean;  ///< Sideways, in seat widths.
  int beat;    ///< The frame in which he is on his feet.
  bool hasFlag;
};

Fan DrawFan(RandomSource& chance, Color home) {
  // A colour listed twice is picked twice as often.
  constexpr std::array kShirts{0xf4f4f0, 0xf4f4f0, 0x2f6fd6, 0xe0403a, 0xf6c733, 0x2c9c55,
                               0xf08a2c, 0x23304d, 0x8fc6ee, 0xe87fae, 0x30343c};
  constexpr std::array kSkins{0xf0c6a0, 0xdba67a, 0xbd8459, 0x99633f, 0x6d452c};
  constexpr std::array kHair{0x1c1612, 0x1c1612, 0x2f2118, 0x5a3c22, 0xe8e4d8};
  const auto pick = [&](const auto& list) { return Hex(list[chance.Int(0, Count(list))]); };
  const Color shirt = chance.Float() < 0.25f ? Lerp(home, colors::kWhite, chance.Float(0, 0.3f)) : pick(kShirts);
  // Braces evaluate in order, which fixes the sequence of draws. Int leaves out its upper end, so
  // `beat` is 1, 2 or 3.
  return {shirt.Shade(chance.Float(0.75f, 1)), pick(kSkins),     pick(kHair),
          chance.Float(-0.15f, 0.15f),         chance.Int(1, 4), chance.Float() < 0.05f};
}

/// `seat` is the middle of the seat's foot, and `unit` a seat's width and a row's height, all in pixels.
void PaintFan(Bitmap& sheet, const Fan& fan, Vec2 seat, Vec2 unit, int frame) {
  // In frame 0 everyone sits, and each fan also rests in one of frames 1 to 3. With a beat of 1 he
  // is up in frame 1, rests in 2 and cheers lower down in 3; with a beat of 3 he rests in 1. The
  // resting frame never falls on the beat.
  const bool cheering = frame != 0 && frame != fan.beat % 3 + 1;
  // He stays within his own row, which may be cut out and stood upright.
  const Vec2 hips = seat + unit * Vec2(fan.lean, frame == fan.beat ? -0.14f : cheering ? -0.06f : 0);
  const auto at = [&](float x, float y) { return hips + unit * Vec2(x, -y); };
  if (fan.hasFlag) sheet.FillRect(at(0.3f, 0.86f), unit * Vec2(1.1f, 0.36f), fan.shirt.Shade(1.25f));
  // The arms go before the body, which then covers the shoulders.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 shoulder = at(0.35f * side, 0.46f), hand = cheering ? at(0.5f * side, 0.82f) : at(0.44f * side, 0.1f);
    sheet.DrawLine(shoulder, hand, unit.x * 0.15f, fan.skin);
    sheet.DrawLine(shoulder, Lerp(shoulder, hand, 0.35f), unit.x * 0.22f, fan.shirt.Shade(0.85f));
  }
  sheet.FillRect(at(-0.36f, 0.42f), unit * Vec2(0.72f, 0.42f), fan.shirt.Shade(0.9f));
  sheet.FillEllipse(at(0, 0.38f), unit * Vec2(0.41f, 0.19f), fan.shirt);
  sheet.FillEllipse(at(0, 0.55f), unit * Vec2(0.1f, 0.06f), fan.skin.Shade(0.8f));
  sheet.FillEllipse(at(0, 0.75f), unit * Vec2(0.25f, 0.14f), fan.hair);
  sheet.FillEllipse(at(0, 0.68f), unit * Vec2(0.21f, 0.14f), fan.skin);
  for (const float x : {-0.08f, 0.08f})
    sheet.FillEllipse(at(x, 0.69f), unit * Vec2(0.04f, 0.02f), fan.skin.Shade(0.3f));
}

Bitmap PaintCrowdFrame(Color seats, int frame) {
  constexpr int kSeats = 38, kAisleEvery = kSeats / 2;
  Bitmap picture(768, 384, seats.Shade(0.4f));
  const Vec2 unit = Vec2(picture.Size()) / Vec2(kSeats, kCrowdRows);
  // The same seed in each frame puts the same people in the same seats. No draw may depend on
  // `frame`, or the crowd would change places between frames.
  RandomSource chance(7);
  for (int row = 1; row <= kCrowdRows; ++row) {
    for (int column = 0; column < kSeats; ++column) {
      const Vec2 seat = unit * (Vec2(column, row) + Vec2(0.5f, 0));
      const Fan fan = DrawFan(chance, seats);
      if (column % kAisleEvery == 0) {
        picture.FillRect(seat - unit * Vec2(0.5f, 1), unit, Hex(0xa9adb5));
        picture.FillRect(seat - unit * Vec2(0.5f, 0.8f), unit * Vec2(1, 0.3f), Hex(0x7d828c));
        continue;
      }
      picture.FillRect(seat - unit * Vec2(0.42f, 0.5f), unit * Vec2(0.84f, 0.45f), seats.Shade(0.8f));
      if (chance.Float() < 0.96f) PaintFan(picture, fan, seat, unit, frame);
    }
  }
  return picture;
}

void Stamp(Bitmap& picture, std::string_view words, Vec2 centre, Vec2 room, Color color) {
  const Bitmap text = ui::PaintText(words, {.font = ui::Font::Heading, .size = room.y * 1.1f}, color);
  // Widens the words by 1.35 but holds them to the room: 300 pixels would become 405, and on a
  // sponsor's board they stop at 379. The height stays, so long names look narrower.
  const Vec2 size(std::min(static_cast<float>(text.Width()) * 1.35f, room.x), text.Height());
  picture.Draw(text, centre - size / 2.0f, size);
}

}  // namespace

TexturePtr GrassTexture(GroundType type) {
  return Painted({512, 512}, [turf = TurfOf(type)](Vec2 uv) {
    const Color color = Lerp(turf.grass, turf.dryGrass, Noise(uv, {5, 5}, 4, 1) * 1.2f - 0.15f);
    return color.Shade(0.86f + 0.13f * Noise(uv, {256, 256}, 1, 2) + 0.13f * Noise(uv, {64, 64}, 2, 3));
  });
}

TexturePtr IceTexture() {
  return Painted({512, 512}, [](Vec2 uv) {
    const float vein = 1 - Clamp01(std::abs(Noise(uv, {3, 3}, 4, 4) - 0.5f) * 70);
    return Lerp(Hex(0x8fc4e8), Hex(0xdff0fc), Noise(uv, {4, 4}, 5, 1) * 1.1f - 0.1f + 0.35f * vein);
  });
}

TexturePtr SandTexture() {
  return Painted({512, 512}, [](Vec2 uv) {
    // 9 and 2 are whole numbers, so the sine comes round again at the edges of the tile and leaves
    // no seam there. The noise bends the ripples.
    const float ripples = 0.5f + 0.5f * std::sin((uv.x * 9 + uv.y * 2 + Noise(uv, {3, 3}, 3, 6) * 1.6f) * 2 * kPi);
    const float grain = Noise(uv, {160, 160}, 1, 8);
    const float patches = Noise(uv, {5, 5}, 4, 2);
    const Color sand = Lerp(Hex(0xe3c88f), Hex(0xf3e2b6), patches * 1.2f - 0.1f);
    return sand.Shade(0.9f + 0.07f * ripples + 0.08f * grain);
  });
}

TexturePtr PitchTexture(GroundType type) {
  return Painted(
      {256, 1024}, [turf = TurfOf(type)](Vec2 uv) { return ShadePitch(turf, uv); }, false);
}

TexturePtr CrowdTexture(Color seats) {
  return Texture::FromPainter([seats] {
    Bitmap sheet;
    for (int frame = 0; frame < kCrowdFrames.x * kCrowdFrames.y; ++frame) {
      const Bitmap picture = PaintCrowdFrame(seats, frame);
      // The first frame sets the size of the sheet. Frames then fill it row by row: with two
      // columns, frame 3 would go to column 1 of row 1.
      if (sheet.Empty()) sheet = Bitmap(picture.Width() * kCrowdFrames.x, picture.Height() * kCrowdFrames.y);
      sheet.Paste(picture, picture.Size() * IVec2(frame % kCrowdFrames.x, frame / kCrowdFrames.x));
    }
    return sheet;
  });
}

TexturePtr TownTexture() {
  return Painted({512, 512}, [](Vec2 uv) {
    constexpr float kStreets = 6, kHousesInBlock = 4, kStreetWidth = 0.14f;
    constexpr std::array kRoofs{0xb5634a, 0xc98a62, 0xd9d2c4, 0x7d8794, 0x4f8f3a};
    // Cuts the street off each block and stretches the rest to 0 to 1: 0.57 becomes 0.43 / 0.86 =
    // 0.5, while anything under 0.14 turns negative and is street.
    const Vec2 inBlock = (glm::fract(uv * kStreets) - kStreetWidth) / (1 - kStreetWidth);
    if (inBlock.x < 0 || inBlock.y < 0) return Hex(0x6c727c);
    const Color garden = Lerp(Hex(0x2a6b2e), Hex(0x62a444), Noise(uv, {40, 40}, 2, 6));
    const IVec2 block(uv * kStreets), house(inBlock * kHousesInBlock);
    const Vec2 fromRidge = glm::fract(inBlock * kHousesInBlock) - 0.5f;
    const bool isPark = Hash(block) < 0.3f;
    if (isPark || std::abs(fromRidge.x) > 0.38f || std::abs(fromRidge.y) > 0.32f) return garden;
    // A house is numbered 0 to 3 on each axis, so with the block times 7 no two houses in the tile
    // hash the same input.
    const int roof = static_cast<int>(Hash(block * 7 + house) * 100) % Count(kRoofs);
    return Hex(kRoofs[roof]).Shade(fromRidge.y < 0 ? 1 : 0.78f);
  });
}

TexturePtr DriftsTexture(Color land) {
  return Painted({256, 256}, [land](Vec2 uv) {
    const float height = Noise(uv, {7, 7}, 3, 8);
    // Trees need both a hollow, with the height under 0.45, and a fleck of fine noise above 0.4;
    // the product vanishes if either is missing.
    const float thicket = Smooth((0.45f - height) * 12) * Smooth((Noise(uv, {64, 64}, 1, 2) - 0.4f) * 6);
    return Lerp(Lerp(land * Color{0.7f, 0.76f, 0.86f}, land, Smooth(height * 2.4f - 0.6f)), Hex(0x2f5d46), thicket);
  });
}

TexturePtr PicnicTexture() {
  return Texture::FromPainter([] {
    constexpr Vec2 kUnit{22, 28};
    Bitmap picture(512, 64);
    RandomSource chance(3);
    for (float x = kUnit.x; x < 512 - 2 * kUnit.x; x += kUnit.x * chance.Float(0.9f, 2.6f))
      PaintFan(picture, DrawFan(chance, Hex(0xffffff)), {x, 62}, kUnit, 0);
    return picture;
  });
}

TexturePtr SponsorTexture() {
  struct Board {
    const char* name;
    int ground, ink;
  };
  // A board's place in this list is the row that Arc::Board looks up, so a new order changes which
  // sponsor stands where.
  static constexpr std::array<Board, kSponsorCount> kBoards{{{"TAVIQ CRICKET", 0x0d1f4a, 0xffc83d},
                                                             {"ZESTRO COLA", 0xd8262f, 0xffffff},
                                                             {"KORVEX TYRES", 0xffcf24, 0x1b1b22},
                                                             {"AIR MERIDA", 0xf7f9fc, 0x1466c4},
                                                             {"NUVIO MOBILE", 0x6a2fc4, 0xffffff},
                                                             {"HALDEN BANK", 0x0b7a4b, 0xffffff},
                                                             {"SUNVALE TEA", 0xf47b20, 0xffffff},
                                                             {"ORBIQ SPORT", 0x129fe0, 0xffffff}}};
  return Texture::FromPainter([] {
    constexpr Vec2 kBoard{512, 64};
    Bitmap sheet(512, 64 * kSponsorCount);
    float top = 0;
    for (const Board& board : kBoards) {
      sheet.FillRect({0, top}, kBoard, Hex(board.ground));
      Stamp(sheet, board.name, {kBoard.x / 2, top + kBoard.y / 2}, kBoard * Vec2(0.74f, 0.8f), Hex(board.ink));
      for (const float x : {0.06f, 0.94f})
        sheet.FillEllipse(Vec2(x, 0.5f) * kBoard + Vec2(0, top), {11, 11}, Hex(board.ink));
      top += kBoard.y;
    }
    return sheet;
  });
}

TexturePtr HouseBoardTexture() {
  return Texture::FromPainter([] {
    constexpr Vec2 kBoard{512, 64};
    constexpr int kGround = 0x0d1f4a, kInk = 0xffc83d;
    Bitmap board(static_cast<int>(kBoard.x), static_cast<int>(kBoard.y), Hex(kGround));
    Stamp(board, "TAVIQ CRICKET", kBoard / 2.0f, kBoard * Vec2(0.74f, 0.8f), Hex(kInk));
    for (const float x : {0.06f, 0.94f}) board.FillEllipse(Vec2(x, 0.5f) * kBoard, {11, 11}, Hex(kInk));
    return board;
  });
}

TexturePtr GrassLogoTexture(std::string_view words) {
  // The words are copied, because the view may be gone by the time the painter runs.
  TexturePtr texture = Texture::FromPainter([words = std::string(words)] {
    Bitmap logo(512, 192);
    logo.DrawLine({96, 96}, {416, 96}, 180, colors::kWhite);
    logo.DrawLine({96, 96}, {416, 96}, 164, Hex(0x143a8c));
    Stamp(logo, words, {256, 96}, {390, 130}, Hex(0xffd04a));
    return logo;
  });
  texture->repeats = false;
  return texture;
}

TexturePtr SkyTexture(const Light& light) {
  // `light` is held by reference, so it has to stay valid until the painter has run.
  return Painted({1536, 384}, [&light](Vec2 uv) {
    const float height = 1 - uv.y;
    const Color clear = Lerp(light.horizon, light.zenith, std::pow(Clamp01(height * 1.7f), 0.65f));
    // Clouds lie on a flat ceiling, so that they shrink towards the horizon.
    const float reach = 0.09f / (std::tan(height * kPi / 2.02f) + 0.22f);
    // The bearing goes round a circle, so the left and right edges of the picture meet. The
    // horizon lies at radius 0.09 / 0.22, about 0.41, and the zenith close to the centre; dividing
    // by 2.02 and not 2 keeps the tangent finite there.
    const Vec2 ceiling = Vec2(std::cos(uv.x * 2 * kPi), std::sin(uv.x * 2 * kPi)) * reach + 0.5f;
    // Cloud shows where the depth is above nought: with a cover of 0 the noise has to pass 0.76,
    // with 1 only 0.26.
    const float depth = Noise(ceiling, {14, 14}, 5, 21) - 0.76f + light.cloudCover * 0.5f;
    const Color cloud = Lerp(light.cloud, Lerp(light.cloud, light.zenith, 0.3f), depth * 4 - 0.3f);
    return Lerp(clear, cloud, Smooth(depth * 9) * Smooth(height * 14));
  });
}

TexturePtr WindowsTexture(bool litUp) {
  return Painted({128, 128}, [litUp](Vec2 uv) {
    const Vec2 within = glm::fract(uv * 8.0f);
    const float luck = Hash(IVec2(uv * 8.0f));
    // Wall fills the low corner of each cell, uv 0 included, which is the point that Tower gives
    // to its roofs.
    if (within.x < 0.22f || within.y < 0.34f) return litUp ? Hex(0x252d4a) : Hex(0xf0f0f0);
    if (litUp) return luck < 0.45f ? Hex(0xffe6a0) : Hex(0x161c34);
    return Lerp(Hex(0x5f86b3), Hex(0x9dc0e0), luck);
  });
}

TexturePtr WaterTexture() {
  return Painted({128, 128}, [](Vec2 uv) {
    const float swell = Noise(uv, {4, 10}, 3, 8);
    // Crests whiten once the swell passes 0.7; at 0.8 they are 0.4 white.
    return Lerp(Lerp(Hex(0x0f7fc0), Hex(0x25b8d4), swell), colors::kWhite, (swell - 0.7f) * 4);
  });
}

}  // namespace taviq::content

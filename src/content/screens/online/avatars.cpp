/*
 * Draws the players' portraits in code and registers them as textures, so that a layout can ask
 * for one by its resource path. AvatarPicture turns an index into a path, RegisterAvatars ties a
 * painter to that same path, and PaintAvatar does the drawing. Since registering and asking both
 * go through AvatarPicture, the paths cannot drift apart.
 */
#include <array>

#include "content/screens/online/online_screens.h"
#include "engine/render/texture.h"

namespace taviq::content {
namespace {

constexpr int kSide = 128;
constexpr int kAvatars = 12;

constexpr std::array<Color, kAvatars> kBackdrops{Color::Hex(0x2f74ee), Color::Hex(0xe8394a), Color::Hex(0x2fc46b),
                                                 Color::Hex(0x8a55ea), Color::Hex(0xff8a2a), Color::Hex(0x5cc2ff),
                                                 Color::Hex(0xd94fa0), Color::Hex(0x1aa39a), Color::Hex(0xc9a227),
                                                 Color::Hex(0x6170d8), Color::Hex(0xb8483a), Color::Hex(0x3f9e4d)};
// Skin and hair go round in step, four of each: index 5 gets backdrop 5, but skin 1 and hair 1.
constexpr std::array<Color, 4> kSkins{Color::Hex(0xf1c7a4), Color::Hex(0xc98e62), Color::Hex(0x8d5a3b),
                                      Color::Hex(0xe0ac7e)};
constexpr std::array<Color, 4> kHair{Color::Hex(0x23160f), Color::Hex(0x5b3a1e), Color::Hex(0x111111),
                                     Color::Hex(0x8a5a2b)};

/// A head and shoulders on a disc of colour: a cap for the computer's players, none for the default one.
Bitmap PaintAvatar(int index) {
  const bool isDefault = index < 0;
  // A negative index is caught first, because the cast to size_t would turn it into a huge place
  // in the tables.
  const size_t i = isDefault ? 0 : static_cast<size_t>(index % kAvatars);
  const Color backdrop = isDefault ? Color::Hex(0x3d5ba6) : kBackdrops[i];
  const Color skin = isDefault ? Color::Hex(0xa9badf) : kSkins[i % kSkins.size()];
  const Color shirt = isDefault ? Color::Hex(0x1d3470) : Color::Hex(0xf4f4f4);
  Bitmap picture(kSide, kSide);
  const Vec2 centre(kSide / 2.0f);
  picture.FillEllipse(centre, Vec2(kSide / 2.0f), backdrop);
  // Later shapes cover earlier ones, so keep the order. The shoulders start at 0.72 of the height
  // (1.02 - 0.3) and the neck ends at 0.74, which leaves no gap.
  picture.FillEllipse({centre.x, kSide * 1.02f}, {kSide * 0.38f, kSide * 0.3f}, shirt);
  picture.FillRect({centre.x - kSide * 0.07f, kSide * 0.58f}, {kSide * 0.14f, kSide * 0.16f}, skin);
  picture.FillEllipse({centre.x, kSide * 0.44f}, {kSide * 0.19f, kSide * 0.22f}, skin);
  if (!isDefault) {
    picture.FillEllipse({centre.x, kSide * 0.3f}, {kSide * 0.2f, kSide * 0.1f}, kHair[i % kHair.size()]);
    picture.FillRect({centre.x - kSide * 0.2f, kSide * 0.3f}, {kSide * 0.4f, kSide * 0.04f}, backdrop);
  }
  // Only the disc shows.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (glm::length(Vec2(x + 0.5f, y + 0.5f) - centre) > kSide / 2.0f) picture.Set(x, y, colors::kClear);
  return picture;
}

}  // namespace

std::string AvatarPicture(int index) {
  // Indices from 0 up wrap round, so 13 gives player_1 and stays within the registered paths.
  return index < 0 ? "art/avatars/default" : "art/avatars/player_" + std::to_string(index % kAvatars);
}

void RegisterAvatars() {
  // Starts at -1 to take in the default portrait.
  for (int index = -1; index < kAvatars; ++index)
    Texture::Register(AvatarPicture(index),
                      [index] { return Texture::FromPainter([index] { return PaintAvatar(index); }); });
}

}  // namespace taviq::content

#include "server/social/avatar.h"

#include <functional>

#include "engine/render/bitmap.h"

namespace taviq::server {
namespace {

constexpr int kSide = 128;

/// Deep, broadcast-like backgrounds that white reads well on.
constexpr Color kBackgrounds[] = {{0.11f, 0.23f, 0.45f}, {0.45f, 0.16f, 0.20f}, {0.12f, 0.40f, 0.30f},
                                  {0.38f, 0.24f, 0.50f}, {0.55f, 0.36f, 0.10f}, {0.10f, 0.38f, 0.48f}};
constexpr Color kSkins[] = {{0.96f, 0.80f, 0.66f}, {0.82f, 0.62f, 0.45f}, {0.60f, 0.42f, 0.28f}, {0.42f, 0.28f, 0.18f}};
constexpr Color kShirts[] = {{0.95f, 0.95f, 0.92f}, {0.93f, 0.72f, 0.25f}, {0.30f, 0.60f, 0.90f}};

}  // namespace

std::string DefaultAvatarPng(const std::string& userId) {
  // A stable mix of the id, so that a picture does not change between runs of the server.
  uint32_t mix = 2166136261u;
  for (const char c : userId) mix = (mix ^ static_cast<uint8_t>(c)) * 16777619u;
  const Color background = kBackgrounds[mix % std::size(kBackgrounds)];
  const Color skin = kSkins[(mix / 7) % std::size(kSkins)];
  const Color shirt = kShirts[(mix / 31) % std::size(kShirts)];

  Bitmap picture(kSide, kSide, background);
  const float s = kSide;
  picture.FillEllipse({0.5f * s, 1.02f * s}, {0.42f * s, 0.36f * s}, shirt);  // shoulders
  picture.FillRect({0.43f * s, 0.56f * s}, {0.14f * s, 0.14f * s}, skin);     // neck
  picture.FillEllipse({0.5f * s, 0.42f * s}, {0.19f * s, 0.22f * s}, skin);   // head
  return picture.EncodePng();
}

}  // namespace taviq::server

#pragma once

#include "content/cricketer/model/loft.h"

/// Where the meshes and the painters of their textures meet.
namespace taviq::content::layout {

// A kit. The gaps keep one piece from bleeding into the next.
inline constexpr UvRect kTorso{{0.01f, 0.01f}, {0.99f, 0.49f}};
inline constexpr UvRect kShortSleeve{{0.01f, 0.51f}, {0.24f, 0.74f}};
inline constexpr UvRect kLongSleeve{{0.26f, 0.51f}, {0.49f, 0.74f}};
inline constexpr UvRect kCollar{{0.01f, 0.76f}, {0.11f, 0.99f}};
inline constexpr UvRect kPlainWhite{{0.13f, 0.76f}, {0.24f, 0.99f}};
inline constexpr UvRect kCap{{0.26f, 0.76f}, {0.49f, 0.99f}};
inline constexpr UvRect kTrousers{{0.51f, 0.51f}, {0.99f, 0.99f}};

/// One texel of a piece, for a shape that has one colour.
inline UvRect Spot(const UvRect& piece, Vec2 within = {0.5f, 0.5f}) { return {piece.At(within), piece.At(within)}; }

// A head: once round across, and from the crown down to these heights above the head bone, in metres.
inline constexpr float kCrownY = 0.218f;
inline constexpr float kChinY = -0.028f;
inline constexpr float kEyeY = 0.099f;
inline constexpr UvRect kHead{{0, 0}, {1, 0.9f}};
inline constexpr UvRect kBareSkin{{0.25f, 0.96f}, {0.25f, 0.96f}};
inline constexpr UvRect kHair{{0.75f, 0.96f}, {0.75f, 0.96f}};

/// Radians from the nose, for `around` from -1 to 1. The face gets more of the texture and of the mesh than the back.
inline float HeadAngle(float around) { return kPi * around * (0.55f + 0.45f * around * around); }

/// The height above which hair grows, at that many radians from the nose.
float Hairline(float angle);

// A bat: once round across, and from the top of the handle to the toe.
inline constexpr float kBatTopY = 0.18f;
inline constexpr float kBatShoulderY = -0.13f;
inline constexpr float kBatToeY = -0.7f;

}  // namespace taviq::content::layout

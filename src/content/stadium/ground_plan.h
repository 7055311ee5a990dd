#pragma once

#include "delivery/rules/flight.h"
#include "engine/core/math.h"

/// The measurements that every ground shares, in metres. The bowler always bowls along +z, and a right-hander's off
/// side is -x.
namespace taviq::content::ground {

inline constexpr Vec3 kCentre{-9.2f, 0, -2.7f};
inline constexpr float kInnerCircleRadius = 27.4f;
inline constexpr float kBoundaryRadius = 76;  ///< The rope.
inline constexpr float kBoardsRadius = 88;    ///< Open ground ends here.

inline constexpr float kStumpLineX = -8.9f;
inline constexpr Vec3 kBowlingStumps{kStumpLineX, 0, -12.7f};
inline constexpr Vec3 kBattingStumps{kStumpLineX, 0, 7.3f};
inline constexpr float kCreaseFromStumps = 1.5f;
inline constexpr float kWideLineFromStumps = 1.32f;
inline constexpr float kStumpHeight = 0.72f;
inline constexpr float kStumpSpacing = 0.11f;
inline constexpr float kBallRadius = flight::kBallRadius;

/// The middle of the big screen's face, which looks along +z. The stadium builds its frame.
inline constexpr Vec3 kBigScreen{20.8f, 13, -88};
inline constexpr Vec2 kBigScreenSize{16, 9};

}  // namespace taviq::content::ground

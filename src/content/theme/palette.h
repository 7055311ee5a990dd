#pragma once

#include "engine/core/math.h"

namespace taviq::content::palette {

// Surfaces, from the deepest to the most raised.
inline constexpr Color kInk = Color::Hex(0x070f28);
inline constexpr Color kNavy = Color::Hex(0x11214d);
inline constexpr Color kRaised = Color::Hex(0x1d3470);
inline constexpr Color kEdge = Color::Hex(0x3d5ba6);

inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kMuted = Color::Hex(0xa9badf);  ///< Text of lesser importance.
inline constexpr Color kGold = Color::Hex(0xffc533);   ///< The accent: what matters, what is chosen.
inline constexpr Color kBlue = Color::Hex(0x2f74ee);
inline constexpr Color kSky = Color::Hex(0x5cc2ff);
inline constexpr Color kGreen = Color::Hex(0x2fc46b);
inline constexpr Color kOrange = Color::Hex(0xff8a2a);
inline constexpr Color kRed = Color::Hex(0xe8394a);
inline constexpr Color kPurple = Color::Hex(0x8a55ea);

}  // namespace taviq::content::palette

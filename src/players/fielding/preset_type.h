#pragma once

#include <array>
#include <string_view>

namespace taviq {

/// The twelve field settings.
enum class PresetType { P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12 };

inline constexpr int kPresetCount = 12;

/// What the bowler's side calls each field, from where its men stand: the slips and gully of the attacking field,
/// the short leg of the spinner's, the leg slip and deep men behind square of the leg trap, and so on.
inline constexpr std::array<std::string_view, kPresetCount> kPresetNames = {
    "STANDARD", "OFF SIDE",  "DEFENSIVE", "BOUNCER",   "LEG SIDE", "RING",
    "BOUNDARY", "ATTACKING", "SPIN",      "POWERPLAY", "LEG TRAP", "SWEEPER"};

}  // namespace taviq

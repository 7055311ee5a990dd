#pragma once

#include <array>
#include <string_view>

namespace taviq {

/// The twelve field settings.
enum class PresetType { P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12 };

inline constexpr int kPresetCount = 12;

/// What the bowler's side calls each field, from where its men stand. The fields that the computer sets after a stroke
/// (`P1` to `P6`, `P11`, `P12`) keep a man back on nearly every line a stroke can take; `P7` to `P10` are the ring and
/// the close catchers.
inline constexpr std::array<std::string_view, kPresetCount> kPresetNames = {
    "DEFENSIVE", "DEEP OFF",  "SWEEPER", "DEEP LEG",  "BOUNCER",  "OFF SIDE",
    "RING",      "ATTACKING", "SPIN",    "POWERPLAY", "LEG TRAP", "STRAIGHT"};

}  // namespace taviq

#pragma once

namespace taviq {

/// The twelve field settings.
enum class PresetType { P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12 };

inline constexpr int kPresetCount = 12;

}  // namespace taviq

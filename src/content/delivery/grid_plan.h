#pragma once

#include <array>

/// The batting grid's spacing in metres, which both its cells and the shots' clips are made to.
namespace taviq::content {

inline constexpr float kGridColumnGap = 0.55f;
/// Short, good and full.
inline constexpr std::array kGridRowHeights = {1.5f, 0.9f, 0.45f};

}  // namespace taviq::content

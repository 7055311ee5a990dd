#pragma once

namespace taviq {

/// The first chapters' comics ship with the game, in this folder; the others come in a bundle. In both, a page is
/// named by its chapter's number, counted from 1.
inline constexpr int kBuiltInComicCount = 5;
inline constexpr const char* kBuiltInComicFolder = "comics";

}  // namespace taviq

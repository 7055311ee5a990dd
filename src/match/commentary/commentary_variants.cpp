/*
 * Picks a variant by draw or by rotation. A rotation keeps its next position per line in this
 * object; the intro and hit-six lines take their first position from the caller's counters
 * instead, so a new object starts where the carried rotation stands.
 */
#include "match/commentary/commentary_variants.h"

#include <algorithm>
#include <array>

namespace taviq {
namespace {

constexpr std::array kRotating = {CommentType::INTRO_1,         CommentType::FOUR_1, CommentType::SIX_1,
                                  CommentType::ONERUN_1,        CommentType::IDLE_1, CommentType::CATCH_1,
                                  CommentType::HitSixerHitSix_1};
// Usable as an end position as it stands, because INTRO_1 has the value 0.
constexpr int kIntroVariants = 3;

/// The carried position, wrapped into [first, end), which is then moved on.
int TakeCarried(int& position, int first, int end) {
  if (position >= end) position = first;
  return position++;
}

}  // namespace

CommentType CommentaryVariants::Choose(CommentType type, int maxVal, int percent, Carried carried) {
  const int variants = maxVal - 1;
  if (variants <= 1) return type;
  if (std::ranges::find(kRotating, type) == kRotating.end()) {
    // With 3 variants each share is 33 wide: 40 gives offset 1, and the leftover 99 gives 3, which
    // falls back to 0.
    const int offset = percent / std::max(1, 100 / variants);
    return Variant(type, offset < variants ? offset : 0);
  }

  const int first = static_cast<int>(type);
  if (const auto entry = currentCommentaryIndex.find(type); entry != currentCommentaryIndex.end()) {
    int& next = entry->second;
    if (next < first + variants) return static_cast<CommentType>(next++);
    next = first;
    return type;
  }

  int kind = first;
  if (type == CommentType::INTRO_1) kind = TakeCarried(carried.intro, first, kIntroVariants);
  if (type == CommentType::HitSixerHitSix_1) kind = TakeCarried(carried.hitSix, first, first + variants);
  currentCommentaryIndex[type] = kind + 1;
  return static_cast<CommentType>(kind);
}

}  // namespace taviq

/*
 * Stateless choices for the computer side: where a ball may pitch, which length a bowler settles
 * on, how often he oversteps and which field he sets. Randomness comes in through the caller's
 * roll, so the same arguments give the same answer. Line and length come back as ranges, leaving
 * the exact point to the caller.
 */
#include "players/ai/tactics.h"

#include <algorithm>

namespace taviq {
namespace {

/// Metres, by [bowling from the right][left-handed striker][pace, off-spin, leg-spin]: allows for the angle and turn.
constexpr float kLineOffsets[2][2][3] = {{{-0.3f, -0.51f, 0.01f}, {0.0f, -0.21f, 0.11f}},
                                         {{0.2f, -0.2f, 0.03f}, {0.21f, 0.1f, 0.41f}}};

// Picks the last index of kLineOffsets. Off-spin is tested first, so that the remaining spinners
// share column 2.
int BowlerKind(BowlingStyle style) {
  if (style == BowlingStyle::RightArmOffSpin || style == BowlingStyle::LeftArmOffSpin) return 1;
  return ClassOf(style) == BowlerClass::Spin ? 2 : 0;
}

/// For a right-hander. A ball left to his own choice may be anywhere from well outside off to the pads, as a bowler
/// works the corridor and now and then strays.
ValueRange Variation(BallDirection line) {
  switch (line) {
    case BallDirection::OFF:
      return {-0.2f, -0.1f};
    case BallDirection::STRAIGHT:
      return {0, 0};
    case BallDirection::LEG:
      return {0.1f, 0.2f};
    default:
      return {-0.4f, 0.35f};
  }
}

}  // namespace

ValueRange LineRange(BallDirection line, BowlingStyle bowler, PlayerSide bowlerSide, BattingStyle striker) {
  const bool isLeftHanded = striker == BattingStyle::LeftHand;
  const float base = kLineOffsets[bowlerSide == PlayerSide::Right][isLeftHanded][BowlerKind(bowler)];
  const ValueRange variation = Variation(line);
  // Off and leg swap sides for a left-hander, so the variation is negated, and its ends trade
  // places to keep min below max. Pace from the right on the off line: base 0.21 gives 0.31 to
  // 0.41, against 0 to 0.1 for a right-hander.
  if (isLeftHanded) return {base - variation.max, base - variation.min};
  return {base + variation.min, base + variation.max};
}

ValueRange LengthRange(BallLength length, ValueRange limits) {
  switch (length) {
    case BallLength::SHORT_LENGTH:
      return {limits.min, limits.At(0.1f)};
    case BallLength::GOOD_LENGTH:
      return {limits.At(0.4f), limits.At(0.6f)};
    case BallLength::FULL_LENGTH:
      return {limits.At(0.9f), limits.max};
    case BallLength::NONE:
      return limits;
    default:
      return {0, 0};
  }
}

BallLength LengthFor(BowlingStyle bowler, BallLength asked, int roll) {
  // NONE counts as possibly short because LengthRange opens the whole pitch for it; a spinner's is
  // therefore settled here as full or good, while a pace bowler's passes through.
  const bool mayBeShort = asked == BallLength::SHORT_LENGTH || asked == BallLength::NONE;
  if (ClassOf(bowler) != BowlerClass::Spin || !mayBeShort) return asked;
  return roll % 2 == 0 ? BallLength::FULL_LENGTH : BallLength::GOOD_LENGTH;
}

float OverstepChance(float rating) {
  constexpr float kBestBowlers = 0.002f, kLackAdds = 0.01f, kBestRating = 100;
  // Rating 60 gives 0.002 + 0.01 * 0.4 = 0.006, about one in 180 balls. The clamp holds the result
  // between 0.002 and 0.012.
  return kBestBowlers + kLackAdds * (kBestRating - std::clamp(rating, 0.0f, kBestRating)) / kBestRating;
}

PresetType FieldAgainst(SwipeDirection lastSwipe, int roll) {
  using enum PresetType;
  constexpr PresetType kAttackingFields[] = {P10, P8, P9};
  const bool isEven = roll % 2 == 0;
  switch (lastSwipe) {
    case SwipeDirection::Right:
      return P1;
    case SwipeDirection::Left:
      return isEven ? P1 : P2;
    case SwipeDirection::UpRight:
      return isEven ? P11 : P5;
    case SwipeDirection::DownRight:
      return P4;
    case SwipeDirection::DownLeft:
      return isEven ? P6 : P3;
    case SwipeDirection::Down:
    case SwipeDirection::Upleft:
      return P12;
    default:
      // Any other swipe draws one of three fields. The roll must not be negative, or the remainder
      // would index before the array.
      return kAttackingFields[roll % 3];
  }
}

}  // namespace taviq

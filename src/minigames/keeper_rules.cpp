/*
 * Turns a ball's sideways offset into a catch, catches into button numbers and back, and knock-out
 * rounds into places and titles. It also works out throws and the timing of a press. The functions
 * keep no state, so each result depends on the arguments and constants alone.
 */
#include "minigames/keeper_rules.h"

#include <fmt/core.h>

#include "players/player_action.h"

namespace taviq::keeping {
namespace {

constexpr int kButtons = 10;
/// The keeper's catch needs less warning than a fielder's.
constexpr float kGrabQuickening = 1.5f;

}  // namespace

// With a shortRange of 0.5, an offset of 0.7 gives LeftMiddle, -0.7 gives RightMiddle, and exactly
// 0.5 is still CenterMiddle.
KeeperState CatchFor(float sideways, float shortRange) {
  if (sideways < -shortRange) return KeeperState::RightMiddle;
  if (sideways > shortRange) return KeeperState::LeftMiddle;
  return KeeperState::CenterMiddle;
}

// The number is the enumerator's position, so reordering KeeperState would change what the buttons
// and the animator's catches mean.
int ButtonOf(KeeperState state) { return static_cast<int>(state); }

KeeperState ActionOfButton(std::string_view name) {
  for (int number = 1; number <= kButtons; ++number)
    if (name == std::to_string(number)) return static_cast<KeeperState>(number);
  return KeeperState::None;
}

// Solves travel = v * t - g * t² / 2 for the upward speed; the level part is plain distance over
// time. A drop of 1 m in 1 s under a gravity of 10 needs -1 + 5 = 4 m/s upwards. The time must not
// be 0, as it divides.
Vec3 ThrowVelocity(Vec3 origin, Vec3 target, float seconds, float gravity) {
  const Vec3 travel = target - origin;
  const Vec3 across(travel.x, 0, travel.z);
  return across / seconds + Vec3(0, travel.y / seconds + 0.5f * gravity * seconds, 0);
}

bool IsEarly(float secondsLeft, float flightSeconds) { return secondsLeft > flightSeconds * 0.5f; }

float GrabSeconds() { return kFrameTimeToGrab / kGrabQuickening; }

int RankWhenKnockedOut(KnockOutState passed) {
  switch (passed) {
    case KnockOutState::KNOCKOUT_NONE:
      return 4;
    case KnockOutState::KNOCKOUT_1:
      return 3;
    case KnockOutState::KNOCKOUT_2:
      return 2;
    default:
      return 1;
  }
}

std::string FinishTitle(int rank) {
  switch (rank) {
    case 1:
      return "CONGRATS! YOU ARE THE WINNER";
    case 2:
      return "YOU FINISHED AT 2ND PLACE";
    case 3:
      return "YOU FINISHED AT 3RD PLACE";
    case 0:
    case 4:
      return "YOU FINISHED AT 4TH PLACE";
    default:
      return {};
  }
}

std::string ScoreSummary(int best, int current) {
  return fmt::format("HighScore : {}\nCurrent Score : {}", best, current);
}

}  // namespace taviq::keeping

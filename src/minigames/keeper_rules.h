#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

// The rules of the wicket-keeping game that need no scene.
namespace taviq::keeping {

/// Keys of the preference store, both integers.
inline constexpr const char* kBestScoreKey = "HTkudGpvd@012";  ///< best catches outside challenges
inline constexpr const char* kTutorialDoneKey = "orhmjggigetoGgp@349";

/// The keeper's actions, which the HUD's buttons "1" to "10" choose by number.
enum class KeeperState {
  None,
  LeftUp,
  LeftMiddle,
  LeftDown,
  LeftDive,
  CenterMiddle,
  RightUp,
  RightMiddle,
  RightDown,
  RightDive,
  CenterUp
};

/// The three balls of the first game, in order; `NONE` when no lesson runs.
enum class TutorialState { NONE, STRAIGHT_BALL, IN_SWING, OUT_SWING };
/// Knock-out rounds passed.
enum class KnockOutState { KNOCKOUT_NONE, KNOCKOUT_1, KNOCKOUT_2, KNOCKOUT_3, KNOCKOUT_4 };

/// The action that takes a ball arriving `sideways` metres to the keeper's left (negative: to his right). Beyond
/// `shortRange` either way he must go to that side; on the line itself he takes it in the middle.
KeeperState CatchFor(float sideways, float shortRange);

/// The button number of an action, 0 for `None`.
int ButtonOf(KeeperState state);
/// The action of a button's name, "1" to "10" compared whole; `None` for any other name.
KeeperState ActionOfButton(std::string_view name);

/// Velocity in m/s that carries a ball under `gravity` (m/s², downwards) from `origin` to `target` in `seconds`.
Vec3 ThrowVelocity(Vec3 origin, Vec3 target, float seconds, float gravity);

/// A press with `secondsLeft` of a flight of `flightSeconds` to go is early while more than half of it is left.
bool IsEarly(float secondsLeft, float flightSeconds);

/// The seconds of flight left at which the keeper's catch is judged: the match's grab time, quickened by half.
float GrabSeconds();

/// The place of a player knocked out after `passed` rounds: 4th in the first, then 3rd and 2nd. The survivor of
/// three rounds is first.
int RankWhenKnockedOut(KnockOutState passed);

/// The game-over title for a place in the free game; empty for a place that has none.
std::string FinishTitle(int rank);
/// The game-over summary: "HighScore : 14\nCurrent Score : 14".
std::string ScoreSummary(int best, int current);

}  // namespace taviq::keeping

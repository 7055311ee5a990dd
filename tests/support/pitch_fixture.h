#pragma once

#include <functional>

#include "data/player_data.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "support/match_fixture.h"

namespace taviq {

/// A real match in which the test chooses each delivery and shot, and the cricketers do the rest.
class PitchTest : public MatchTest {
 protected:
  using BallState = BallMovement::BallState;

  /// Seconds before the shot must start at which a swipe has each timing, for a batsman rated `kRating`.
  static constexpr float kTooEarly = 0.6f, kEarly = 0.4f, kGood = 0.2f, kPerfect = 0.12f, kLateButGood = 0.05f,
                         kLate = -0.02f;
  static constexpr float kRating = 80;
  /// Where to pitch a ball without swing from the bowler's left.
  static constexpr Vec3 kGoodLength{-9.25f, 0, 2}, kAtTheStumps{-9.03f, 0, 4.8f}, kOutsideOff{-9.7f, 0, 2};

  static GameMechanics& Mechanics() { return *GameMechanics::Instance(); }
  static BallMovement& Ball() { return *Mechanics().ballMovementScriptObj; }
  static PlayerManagement& Players() { return *PlayerManagement::Instance(); }

  /// A fifty-over match without replays.
  void StartBatting();
  void StartBowling();

  /// Taps to continue, as often as it takes.
  void LeaveTheMark();
  /// Has the computer bowl a fair ball to a right-hander, and returns as it leaves the hand.
  void Face(Vec3 spot, BowlingStyle style = BowlingStyle::RightArmMediumPace);
  /// Swipes, and returns once the bat has come through.
  void Swing(SwipeDirection direction, ShotType type, float timing);
  /// Turns the shot that has just been played into one with this speed, elevation and bearing (180 is straight).
  void Strike(float speed, float elevation, int bearing);
  /// Everybody on the rope behind the keeper, but for one fielder at `place`.
  void ClearFieldExcept(Vec3 place);
  /// Plays on until the ball is dead, checking that it takes under 30 s and that nobody jumps or is lost.
  BallData Finish(const std::function<void()>& everyFrame = {});
  /// Whether the umpire's animator comes to hold this value.
  bool UmpireShows(const char* parameter, int value);

 private:
  void Begin(bool isUserBatting);

  PlayerData batsmanRecord, bowlerRecord;
};

}  // namespace taviq

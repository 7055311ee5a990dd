#pragma once

#include "delivery/ball/ball_movement.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "framework/game_manager.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "support/match_fixture.h"

namespace taviq {

/// A real match in which the test chooses the computer's deliveries, and plays them by touch.
class DeliveryTest : public MatchTest {
 protected:
  using BallState = BallMovement::BallState;
  static constexpr float kStumpLine = -8.9f;
  static constexpr float kGoodLength = 2;
  static constexpr float kFullLength = 4.8f;
  static constexpr Vec2 kLeft{-1, 0}, kRightwards{1, 0}, kDown{0, -1}, kUpwards{0, 1};

  static GameMechanics& Mechanics() { return *GameMechanics::Instance(); }
  static BallMovement& Ball() { return *Mechanics().ballMovementScriptObj; }
  static PlayerManagement& Players() { return *PlayerManagement::Instance(); }
  static bool IsBowlerIn(PlayerAction action) { return Players().bowler->CurrentPlayerAction() == action; }
  static float MiddleOfPerfect() { return (Mechanics().Windows().lateButGood + Mechanics().Windows().perfect) / 2; }

  void StartBatting(GameMode mode = GameMode::Exibition) { Start(mode, 5, true); }

  void TapToContinue() {
    Settle();
    ASSERT_TRUE(game.Until([] { return IsBowlerIn(PlayerAction::PA_BowlingIdle); })) << game.Failure();
    game.Wait(0.2f);
    game.Tap({0.5f, 0.3f});
  }

  /// Has the computer run in to bowl, with no swing, a ball that pitches at `length` and would pass the stumps
  /// `towardsLeg` metres from the middle one.
  void RunIn(float length = kGoodLength, float towardsLeg = -0.1f) {
    TapToContinue();
    ASSERT_TRUE(game.Until([] { return IsBowlerIn(PlayerAction::PA_MarkerPlacement); })) << game.Failure();
    const Vec2 wrist(Players().bowler->bowlerCurrentSide == PlayerSide::Left ? -9.77f : -7.77f, -10.74f);
    const Vec2 atStumps(kStumpLine + (Players().batsman->IsLeftHanded() ? -towardsLeg : towardsLeg), 7.3f);
    Mechanics().swing = 0;
    BowlingMarker::Instance()->PlaceMarker(
        {Lerp(wrist.x, atStumps.x, InverseLerp(wrist.y, atStumps.y, length)), 0, length});
    ASSERT_TRUE(game.Until([] { return IsBowlerIn(PlayerAction::PA_Bowling); })) << game.Failure();
    Mechanics().ballType = BallType::Valid;
  }

  void UntilReleased() {
    ASSERT_TRUE(game.Until([] { return Ball().IsRunning(); }, 10)) << game.Failure();
  }

  /// Lifts the finger, after a move along `direction`, when the shot is `seconds` away, give or take half a frame.
  void StrokeAt(float seconds, Vec2 direction, Vec2 from = {0.55f, 0.45f}) {
    UntilReleased();
    const Vec2 to = from + direction * Vec2(0.09f, 0.16f);
    game.Touch(input::Event::Kind::PointerDown, from);
    game.Touch(input::Event::Kind::PointerMove, to);
    game.Until([=] { return Mechanics().timeToPlayShotAnimation <= seconds + time::Delta() / 2; }, 3);
    game.Touch(input::Event::Kind::PointerUp, to);
  }

  bool UntilBall(BallState state, float seconds = 3) {
    return game.Until([state] { return Ball().curBallState == state; }, seconds);
  }

  /// Lets the ball die, and returns its record.
  BallData Finish() {
    UntilReleased();
    EXPECT_TRUE(game.Until([] { return !Ball().IsRunning(); }, 40)) << game.Failure();
    BallData record = *Mechanics().ballData;
    game.Wait(0.2f);
    return record;
  }

  /// For balls that are to find no fielder.
  static void ClearField() {
    for (MyPlayer* fielder : Players().fielders) fielder->Object().SetPosition({-9, 0, 70});
  }
};

}  // namespace taviq

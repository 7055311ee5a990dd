/*
 * Stages single deliveries in a live match by overwriting the game's players, mechanics and ball
 * between frames. A test begins with StartBatting or StartBowling, and Face then returns with the
 * ball in flight. Swing or Strike may play at it, and Finish runs on until the ball is dead and
 * hands back its data. Each step relies on the state that the one before it waited for.
 */
#include "support/pitch_fixture.h"

#include "delivery/bowling/bowling_marker.h"
#include "engine/anim/animator.h"
#include "match/scene_data.h"
#include "players/umpire/umpire.h"

namespace taviq {

using enum PlayerAction;

void PitchTest::Begin(bool isUserBatting) {
  Game().SetUserSelectedDisableReplay(true);
  Start(GameMode::Exibition, 50, isUserBatting);
}

void PitchTest::StartBatting() { Begin(true); }

void PitchTest::StartBowling() { Begin(false); }

void PitchTest::LeaveTheMark() {
  const auto action = [] { return Players().bowler->CurrentPlayerAction(); };
  for (int taps = 0; action() == PA_Spawned || action() == PA_BowlingIdle; ++taps) {
    // At 0.2 s a tap, this gives up after 40 s of game time.
    ASSERT_LT(taps, 200) << EnumName(Match().CurrentState()) << game.Dump().ToJson();
    game.Wait(0.2f);
    game.Tap({0.5f, 0.6f});
  }
}

void PitchTest::Face(Vec3 spot, BowlingStyle style) {
  PlayerManagement& players = Players();
  LeaveTheMark();
  // The style is changed in a copy, which leaves the record that the player came with untouched.
  // The copy is a member because `playerData` goes on pointing at it after Face returns.
  batsmanRecord = *players.batsman->playerData;
  batsmanRecord.battingStyle = BattingStyle::RightHand;
  players.batsman->playerData = &batsmanRecord;
  players.SetBatsmanPosition();
  Mechanics().SetBattingTimingsForPlayer(kRating);
  bowlerRecord = *players.bowler->playerData;
  bowlerRecord.bowlingStyle = style;
  players.bowler->playerData = &bowlerRecord;
  players.bowler->ChangeBowlerSide(PlayerSide::Left);
  players.bowler->PlayerAnimationSys().SetBowlerType(players.bowler->IsSpinner(), 0);
  players.keeper->Object().SetPosition(SceneData::Instance()->GetKeeperPos(style));
  Mechanics().SetBowlingParameters(style);

  ASSERT_TRUE(game.Until([&] { return players.bowler->CurrentPlayerAction() == PA_MarkerPlacement; }));
  Mechanics().swing = 0;
  BowlingMarker::Instance()->PlaceMarker(spot);
  ASSERT_TRUE(game.Until([&] { return players.bowler->CurrentPlayerAction() == PA_Bowling; }));
  // Set once the bowler is in his action and before the ball runs, so that an earlier choice of
  // delivery does not stand.
  Mechanics().ballType = BallType::Valid;
  ASSERT_TRUE(game.Until([] { return Ball().IsRunning(); }));
}

void PitchTest::Swing(SwipeDirection direction, ShotType type, float timing) {
  game.Until([timing] { return Mechanics().timeToPlayShotAnimation <= timing; });
  Mechanics().selectedShotType = type;
  Mechanics().BattingDecision({direction}, ShotTiming::NONE);
  // A swing that misses leaves the ball in BOWLING, so the wait needs a limit: 0.45 s for kGood,
  // and 0.25 s for kLate, whose negative timing counts as 0.
  game.Until([] { return Ball().curBallState != BallState::BOWLING; }, std::max(timing, 0.0f) + 0.25f);
}

void PitchTest::Strike(float speed, float elevation, int bearing) {
  // A real contact comes first. Its speed, elevation and bearing are then replaced, and BAT_HIT is
  // entered again to launch the ball with the new values.
  Swing(SwipeDirection::Down, ShotType::LOFT, kGood);
  ASSERT_EQ(Ball().curBallState, BallState::BAT_HIT);
  // Divided by the project's own factor: with a factor of 1.5, a speed of 30 is stored as 20.
  Ball().batSpeed = speed / Game().projectSettings.batSpeed;
  Ball().angleOfElevationFromBat = elevation;
  Mechanics().shotDirectionAngle = bearing;
  Ball().ChangeBallState(BallState::BAT_HIT);
}

void PitchTest::ClearFieldExcept(Vec3 place) {
  for (MyPlayer* fielder : Players().fielders) fielder->Object().SetPosition({-9, 0, 70});
  Players().fielders.front()->Object().SetPosition(place);
}

BallData PitchTest::Finish(const std::function<void()>& everyFrame) {
  constexpr float kLongestBallSeconds = 30, kLongestStepMetres = 1;
  const std::vector<MyPlayer*> everybody = Players().Object().GetAllInChildren<MyPlayer>();
  std::vector<Vec3> places;
  for (const MyPlayer* player : everybody) places.push_back(player->Object().Position());

  const bool ended = game.Until(
      [&] {
        // Checked before the players are measured, so moves made once the ball is dead do not
        // count as jumps.
        if (!Ball().IsRunning()) return true;
        EXPECT_TRUE(IsFinite(Ball().Object().Position()));
        for (size_t i = 0; i < everybody.size(); ++i) {
          const SceneObject& figure = everybody[i]->Object();
          // The exchange stores this frame's position and yields the last one, so the limit
          // applies to a single frame's movement.
          EXPECT_LT(Distance(std::exchange(places[i], figure.Position()), figure.Position()), kLongestStepMetres)
              << figure.name << " in action " << ToInt(everybody[i]->CurrentPlayerAction());
        }
        if (everyFrame) everyFrame();
        return false;
      },
      kLongestBallSeconds);
  EXPECT_TRUE(ended) << "the ball is in state " << ToInt(Ball().curBallState);
  return *Mechanics().ballData;
}

bool PitchTest::UmpireShows(const char* parameter, int value) {
  const Animator& umpire = *Players().umpire->Object().Get<Animator>();
  // Idle is ruled out because the parameter may already hold this value before the umpire makes
  // any signal.
  return game.Until([&] { return umpire.GetInt(parameter) == value && !umpire.IsInState("Idle"); }, 20);
}

}  // namespace taviq

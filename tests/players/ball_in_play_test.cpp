/*
 * Plays single balls against the user's batting, and in one test his bowling, and checks how each
 * ends: the runs, the dismissal, the umpire's signal and the commentator's call. A ball goes
 * through Face, then ClearFieldExcept where a lone fielder is wanted, then Strike or Swing, and
 * Finish hands back its BallData. Settle has to follow before the same test can play another ball.
 * Run-outs are steered by when the runners set off against the throw. The last suite sends every
 * stroke and timing through each field preset, to see that the ball ends at all.
 */
#include <map>
#include <set>

#include "delivery/bowling/bowling_marker.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "hud/hud.h"
#include "match/commentary/comment_type.h"
#include "players/ai/running.h"
#include "players/umpire/umpire.h"
#include "support/pitch_fixture.h"

namespace taviq {
namespace {

using enum PlayerAction;

// Values of the umpire animator's "Score" parameter. Not out is a signal of its own, shown when
// the wicket was broken with the batsman home.
constexpr int kOutSignal = 10, kNotOutSignal = 12;
// World positions. The striker's end lies towards positive z and he hits towards negative z, so a
// throw from mid-off comes to the bowler's end and one from fine leg to the keeper's.
constexpr Vec3 kDeepMidOff{-35, 0, -58}, kDeepFineLeg{25, 0, 50};

class BallInPlay : public PitchTest {
 protected:
  void SetUp() override { StartBatting(); }

  // An ASSERT in a void helper leaves only the helper: without wicketInfo the rest here is
  // skipped, but the calling test goes on.
  void ExpectOut(const BallData& ball, WicketType type, int batsmanId) {
    ASSERT_TRUE(ball.wicketInfo);
    EXPECT_EQ(EnumName(ball.wicketInfo->wicketType), EnumName(type));
    EXPECT_EQ(ball.wicketInfo->batsmanID, batsmanId);
    if (type != WicketType::Bowled) {
      EXPECT_TRUE(UmpireShows("Score", kOutSignal));
    } else {
      // The broken stumps say it all: the umpire gives no signal.
      EXPECT_TRUE(game.UntilText("Bowled", 5)) << game.Failure();
      // A second passes before the look, so that a signal given a little late would still be
      // noticed.
      game.Wait(1);
      EXPECT_NE(Players().umpire->Object().Get<Animator>()->GetInt("Score"), kOutSignal);
    }
    ExpectCalled(type);
  }

  /// The commentator calls every kind of dismissal, with one of its lines.
  void ExpectCalled(WicketType type) {
    using enum CommentType;
    // A kind of dismissal that is not listed makes at() throw, so a new one needs its lines here.
    // RUNOUT_NORMAL stands under two kinds while the earlier count is kept for each kind apart, so
    // one test should not mix run-outs and stumpings.
    static const std::map<WicketType, std::vector<CommentType>> kLines = {
        {WicketType::Bowled, {BOWLED_1, BOWLED_2, BOWLED_3}},
        {WicketType::LBW, {LBW_1, LBW_2, LBW_3}},
        {WicketType::Caught, {CATCH_1, CATCH_2, CATCH_3, CATCH_4}},
        {WicketType::Runout, {RUNOUT_NORMAL, RUNOUT_DIRECTHIT}},
        {WicketType::Stumped, {RUNOUT_NORMAL}}};
    int said = 0;
    for (const CommentType line : kLines.at(type)) said += audio::TimesPlayed("commentary/" + EnumName(line));
    // The play counts only grow, so the last total is taken off and the new one stored in the same
    // step. Two run-outs in one test give 1 - 0 and then 2 - 1. No line at all fails just as two
    // lines do.
    EXPECT_EQ(said - std::exchange(calledBefore[type], said), 1) << "lines that call the wicket";
  }

  // Starts empty for each test, because the framework builds a new fixture object every time.
  std::map<WicketType, int> calledBefore;

  /// Hits the ball along the ground to a lone fielder at `place`.
  void PushTo(Vec3 place) {
    Face(kGoodLength);
    ClearFieldExcept(place);
    const Vec3 way = place - Players().batsman->Object().Position();
    // The angle is measured from positive z towards positive x: 0 goes behind the bat, 90 to
    // positive x and 180 straight back past the bowler. From a striker at (-9, 0, 6), mid-off is
    // (-26, 0, -64) away, which gives -158 degrees.
    Strike(22, 0, RoundToInt(std::atan2(way.x, way.z) * kRadToDeg));
  }

  void Run() {
    ASSERT_TRUE(game.Press("RUN")) << game.Failure();
    game.Wait(0.2f);
  }

  void UntilHome() {
    // Both halves count: the runners must have stopped, and the button must be on offer again, or
    // the next Run would fail on its press.
    ASSERT_TRUE(game.Until([this] { return !Players().IsEitherBatsmanRunning() && game.CanPress("RUN"); }, 5));
  }

  /// Sets off when the throw has this long to fly.
  void RunAgainstThrow(float secondsLeft) {
    // The throw may go to either end, so both receivers are watched. A larger secondsLeft means an
    // earlier start: 0.8 leaves the batsman short, while 2.1 sees him home.
    ASSERT_TRUE(game.Until([=] {
      for (const MyPlayer* receiver : {Players().keeper, Players().bowler}) {
        if (receiver->CurrentPlayerAction() == PA_WicketStumping && receiver->timeLeft < secondsLeft) return true;
      }
      return false;
    }));
    Run();
  }

  // Read from the session at the moment of the call. After an odd run the two have changed places
  // once Settle is through, so a test that compares across it saves the id first.
  static int Striker() { return Sessions().ActiveBatsmanID(); }
  static int NonStriker() { return Sessions().RunnerBatsmanID(); }
};

TEST_F(BallInPlay, ASingleIsGatheredThrownInAndChangesTheStrike) {
  const int nonStriker = NonStriker();
  PushTo(kDeepMidOff);
  Run();
  // Collected on each call from Finish and compared as a whole, so an unexpected state fails the
  // test as surely as a missing one.
  std::set<BallState> seen;
  const BallData ball = Finish([&] { seen.insert(Ball().curBallState); });
  EXPECT_EQ(seen, (std::set{BallState::BAT_HIT, BallState::FIELDER_HANDS, BallState::FIELDER_TO_TARGET}));
  EXPECT_EQ(ball.scoreInfo->playerScored, 1);
  EXPECT_TRUE(game.UntilText("1-0")) << game.Failure();
  Settle();
  EXPECT_EQ(Striker(), nonStriker);
}

TEST_F(BallInPlay, ACancelledRunDoesNotCountAndBothGoBack) {
  PushTo(kDeepMidOff);
  Run();
  UntilHome();
  Run();
  ASSERT_TRUE(game.Press("CANCEL")) << game.Failure();
  game.Step();
  // One run is complete, so the non-striker had reached the striker's end and was leaving it
  // again. The ids have not changed yet, as the ball is still in play.
  EXPECT_EQ(Mechanics().batsmanIDRunnigToWickets, NonStriker()) << "he is going back to the striker's end";
  EXPECT_EQ(Finish().scoreInfo->playerScored, 1);
}

TEST_F(BallInPlay, ALateSecondRunIsOutAtTheEndThatIsBroken) {
  // The victim is looked up anew in each pass, since the wicket and the completed run of the first
  // pass change who is in and who is on strike.
  for (const Vec3& place : {kDeepMidOff, kDeepFineLeg}) {
    // On the second run the striker is on his way back to his own end.
    const int victim = place == kDeepFineLeg ? Striker() : NonStriker();
    PushTo(place);
    Run();
    UntilHome();
    RunAgainstThrow(0.8f);
    const BallData ball = Finish();
    EXPECT_EQ(ball.scoreInfo->playerScored, 1);
    ExpectOut(ball, WicketType::Runout, victim);
    EXPECT_TRUE(game.UntilText("Runout", 3));
    // The result is not checked: this only waits for the revive offer or for the umpire to be
    // done, whichever is first, before Settle takes over.
    game.Until([] { return HUD::Instance()->IsReviveActive() || Match().CurrentState() != State::IGS_Umpire; });
    Settle();
  }
}

TEST_F(BallInPlay, ABatsmanWhoIsHomeWhenTheBailsComeOffIsNotOut) {
  PushTo(kDeepMidOff);
  RunAgainstThrow(2.1f);
  const BallData ball = Finish();
  EXPECT_EQ(ball.wicketInfo->wicketType, WicketType::None);
  EXPECT_TRUE(UmpireShows("Score", kNotOutSignal));
  EXPECT_TRUE(game.UntilText("NOT OUT", 3));
}

// What the runners call by: the ball loose, in the hand of the fielder who went for it, and thrown back by him, each
// with when it will be at the stumps; nothing once the keeper or the bowler has it.
TEST_F(BallInPlay, TheRunnersSeeWhenTheThrowWillBeBack) {
  // Stays the same in every frame although the runners move. Only secondsUntilBreak is read from
  // the view.
  constexpr float kMetresToGo = 17;
  for (const Vec3& place : {kDeepMidOff, kDeepFineLeg}) {
    PushTo(place);
    Run();
    // By the state of the ball: the game times at which it was seen to be due back.
    std::map<BallState, std::vector<float>> due;
    std::optional<float> arrived;
    Finish([&] {
      const std::optional<ChaseView> chase = ViewChase(2, kMetresToGo);
      const BallState state = Ball().curBallState;
      // Neither half is enough alone: the ball is also in FIELDER_HANDS while the outfielder holds
      // it, and the receiver is already in PA_WicketStumping while the throw is in the air.
      const bool isAtTheStumps =
          state == BallState::FIELDER_HANDS && (Players().keeper->CurrentPlayerAction() == PA_WicketStumping ||
                                                Players().bowler->CurrentPlayerAction() == PA_WicketStumping);
      if (isAtTheStumps && !arrived) arrived = time::Now();
      if (arrived) {
        EXPECT_FALSE(chase) << "once it is at the stumps";
      } else if (chase) {
        // Stored as a moment, not as a time left, so a steady forecast gives the same number in
        // each frame: 3 s left at 10 and 2 s left at 11 both mean 13.
        due[state].push_back(time::Now() + chase->secondsUntilBreak);
      }
    });
    ASSERT_TRUE(arrived);
    // Seconds by which each view may be early or late: the loose ball is never thought slower back than it is, the
    // throwing action may be anywhere from its start to its end, and a throw in the air is plain.
    const struct {
      BallState state;
      float early, late;
    } kViews[] = {{BallState::BAT_HIT, 1, 0.05f},
                  {BallState::FIELDER_HANDS, 0.4f, 0.4f},
                  {BallState::FIELDER_TO_TARGET, 0.15f, 0.05f}};
    for (const auto& view : kViews) {
      // Must come before due[view.state], which would create an empty list, and minmax needs at
      // least one entry. The index in the message tells which view failed.
      ASSERT_TRUE(due.contains(view.state)) << &view - kViews;
      const auto [soonest, latest] = std::ranges::minmax(due[view.state]);
      // With the ball back at 13.0, each forecast for the loose ball must lie between 12.0 and
      // 13.05, and each one for the throw in the air between 12.85 and 13.05.
      EXPECT_GE(soonest - *arrived, -view.early) << &view - kViews;
      EXPECT_LE(latest - *arrived, view.late) << &view - kViews;
    }
    game.Wait(0.5f);
    Settle();
  }
}

TEST_F(BallInPlay, NothingIsOfferedWhileTheThirdUmpireDecides) {
  Play("0");
  Game().SetUserSelectedDisableReplay(false);
  PushTo(kDeepMidOff);
  Run();
  UntilHome();
  // Between the 0.8 that is out and the 2.1 that is home, and so close enough to be sent to the
  // third umpire.
  RunAgainstThrow(1.85f);
  Finish();
  ASSERT_TRUE(game.Until([] { return Mechanics().GetThirdumpireHoarding()->IsActive(); })) << game.Failure();
  EXPECT_FALSE(game.Shows("Skip Innings"));
}

TEST_F(BallInPlay, ALoftedBallIsCaughtInTheField) {
  Face(kGoodLength);
  ClearFieldExcept({-9, 0, -40});
  Strike(22, 45, 180);
  // They set off while the ball is in the air, to show that a run counts for nothing when the
  // striker is caught.
  Run();
  const BallData ball = Finish();
  EXPECT_EQ(ball.scoreInfo->playerScored, 0);
  // Relies on ClearFieldExcept leaving the first fielder at the given place.
  EXPECT_EQ(ball.wicketInfo->caughtByID, Players().fielders.front()->playerId);
  ExpectOut(ball, WicketType::Caught, Striker());
}

TEST_F(BallInPlay, AnEdgeIsCaughtByTheKeeper) {
  Face(kGoodLength);
  ClearFieldExcept(kDeepMidOff);
  // Direction 0 sends it up behind the bat, and the one fielder left is far off at mid-off, so
  // only the keeper can be under it.
  Strike(10, 50, 0);
  const BallData ball = Finish();
  EXPECT_TRUE(ball.bowlingInfo->isKeeperCaught);
  ExpectOut(ball, WicketType::Caught, Striker());
}

TEST_F(BallInPlay, AFreeHitCannotBeCaught) {
  // The field and the stroke are those of the lofted catch above, so the flag alone has to make
  // the difference.
  Match().isFreeHit = true;
  Face(kGoodLength);
  ClearFieldExcept({-9, 0, -40});
  Strike(22, 45, 180);
  EXPECT_EQ(Finish().wicketInfo->wicketType, WicketType::None);
}

TEST_F(BallInPlay, AStraightBallThatIsLeftBowlsHim) {
  Face(kAtTheStumps);
  ExpectOut(Finish(), WicketType::Bowled, Striker());
}

// He may be made a fielder again while the last ball is still in his hand, as when the players are shown after a
// replay; the ball must still find the stumps afterwards.
TEST_F(BallInPlay, ABallOnceHeldByAFielderStillBowlsHim) {
  MyPlayer& fielder = *Players().fielders.front();
  Ball().SetParent(fielder.Object());
  fielder.SetPlayerType(PlayerRole::PT_Fielder);
  Face(kAtTheStumps);
  ExpectOut(Finish(), WicketType::Bowled, Striker());
}

TEST_F(BallInPlay, OneOnThePadsIsLegBefore) {
  Face(kAtTheStumps);
  // Done after Face, so that a ball meant for the stumps finds his pads in the way.
  Players().batsman->Object().SetPosition({-8.9f, 0, 5.8f});
  ExpectOut(Finish(), WicketType::LBW, Striker());
}

TEST_F(BallInPlay, MissingASpinnerDownThePitchIsAStumping) {
  Face(kOutsideOff, BowlingStyle::RightArmOffSpin);
  Swing(SwipeDirection::Down, ShotType::LOFT, -0.11f);
  bool wasAnnounced = false;
  // The word may be gone by the time the ball is over, so it is looked for throughout and
  // remembered.
  const BallData ball = Finish([&] { wasAnnounced |= game.Shows("STUMPED"); });
  EXPECT_TRUE(wasAnnounced);
  ExpectOut(ball, WicketType::Stumped, Striker());
}

TEST_F(BallInPlay, ButNotOnAFreeHitOrANoBall) {
  for (const bool isFreeHit : {true, false}) {
    Face(kOutsideOff, BowlingStyle::RightArmOffSpin);
    Match().isFreeHit = isFreeHit;
    if (!isFreeHit) Mechanics().ballType = BallType::LegNoBall;
    Swing(SwipeDirection::Down, ShotType::LOFT, -0.11f);
    const BallData ball = Finish([&] { ASSERT_FALSE(game.Shows("STUMPED")); });
    // Shows that the keeper did break the wicket. Without this the test would also pass if he had
    // never got to the ball.
    EXPECT_TRUE(Mechanics().isStumped);
    EXPECT_EQ(ball.wicketInfo->wicketType, WicketType::None);
    game.Wait(0.5f);
    Settle();
  }
}

TEST_F(BallInPlay, ABallThatStopsBeforeAnyoneGetsThereIsStillGathered) {
  // A dead bat, and one that dies between where the fielders give up and the rope.
  for (const float speed : {1.5f, 3.0f, 13.4f, 13.8f, 14.2f}) {
    Face(kGoodLength);
    ClearFieldExcept({-9, 0, 70});
    Strike(speed, 0, 90);
    bool wasGathered = false;
    const BallData ball = Finish([&] { wasGathered |= Ball().curBallState == BallState::FIELDER_HANDS; });
    // A ball that reaches the rope for four need not be gathered. Any other must be, and must
    // leave no boundary marked on the selected fielder.
    if (ball.scoreInfo->playerScored != 4) {
      EXPECT_TRUE(wasGathered) << speed;
      EXPECT_FALSE(Players().selectedPlayer->isSix || Players().selectedPlayer->isBoundary) << speed;
    }
    game.Wait(0.5f);
    Settle();
  }
}

// Built on PitchTest directly, because BallInPlay would start with the user batting.
TEST_F(PitchTest, TheUsersNoBallIsSignalledAndGivesAFreeHit) {
  StartBowling();
  ASSERT_TRUE(game.UntilText("Tap To Continue")) << game.Failure();
  LeaveTheMark();
  EXPECT_TRUE(game.Shows("Choose bowling side, tap anywhere on screen to stop the swing meter."));

  Game().Pause(true);
  game.Tap({0.5f, 0.6f});
  EXPECT_EQ(Players().bowler->CurrentPlayerAction(), PA_DirectionSelection) << "a tap while paused";
  Game().Pause(false);
  game.Tap({0.5f, 0.6f});
  ASSERT_EQ(Players().bowler->CurrentPlayerAction(), PA_MarkerPlacement);

  BowlingMarker::Instance()->PlaceMarker(kOutsideOff);
  ASSERT_TRUE(game.Until([] { return Players().bowler->CurrentPlayerAction() == PA_BowlingMeter; }));
  // Stopping the meter above 0.8 is what makes this a no-ball, so the tap has to wait for it.
  ASSERT_TRUE(game.Until([] { return Mechanics().GetBowlingSpeed() > 0.8f; }));
  game.Tap({0.5f, 0.6f});
  ASSERT_TRUE(game.UntilText("NO Ball")) << game.Failure();
  EXPECT_TRUE(UmpireShows("Extra", 1));
  Settle();
  ASSERT_TRUE(game.UntilText("Tap To Continue")) << game.Failure();
  // Checked only when the next ball is ready to be bowled, as that is the ball the free hit
  // applies to.
  EXPECT_TRUE(Match().isFreeHit);
  EXPECT_TRUE(HUD::Instance()->Object().Find("FreeHitRibbon")->IsActive());
}

// The parameter is the index of a field preset.
class EveryBallEnds : public PitchTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBallEnds, WhateverTheShot) {
  constexpr Vec3 kSpots[] = {kGoodLength, kAtTheStumps, kOutsideOff, {-9.1f, 0, -1}, {-8.7f, 0, 3}};
  StartBatting();
  // Starting from the preset gives the same stroke another spot and bowler in each field. In
  // preset 0 the first ball has count 1: at the stumps, leg spin and no run.
  int count = GetParam();
  for (const SwipeDirection direction : EnumValues<SwipeDirection>()) {
    for (const float timing : {kTooEarly, kEarly, kGood, kPerfect, kLateButGood, kLate}) {
      for (const ShotType type : {ShotType::GROUNDED, ShotType::LOFT}) {
        SCOPED_TRACE(fmt::format("{} at {} s, loft {}", EnumName(direction), timing, ToInt(type)));
        if (Match().CurrentState() != State::IGS_GamePlay) StartBatting();
        ++count;
        // Spot, bowler and run repeat every 5, 7 and 3 balls. These share no factor, so a
        // combination comes back only after 105.
        Face(kSpots[count % 5], count % 7 < 2 ? BowlingStyle::RightArmLegSpin : BowlingStyle::RightArmPace);
        Players().ApplyFieldingPreset(static_cast<PresetType>(GetParam()));
        Swing(direction, type, timing);
        if (count % 3 == 0 && game.CanPress("RUN")) game.Press("RUN");
        Finish();
        // Stops at the first failure, as later balls would start from a scene already gone wrong.
        // The trace names the stroke.
        if (HasFailure()) return;
        game.Wait(0.5f);
        Settle();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Field, EveryBallEnds, testing::Range(0, kPresetCount));

}  // namespace
}  // namespace taviq

/*
 * Plays whole deliveries through the game to check how wickets fall, and how the ball ends and is
 * recorded. A test starts batting, runs the bowler in on a chosen length and line, then leaves the
 * ball, plays a stroke or forces a throw. It waits for the ball state it needs before it acts or
 * checks, since the mechanics, players and sessions are shared and change as the ball goes on. The
 * last case needs little of this and fills a BallData by hand.
 */
#include "data/data_manager.h"
#include "delivery/ball/release_the_ball.h"
#include "delivery_fixture.h"
#include "engine/anim/animator.h"
#include "match/scene_data.h"

namespace taviq {
namespace {

class WicketsTest : public DeliveryTest {
 protected:
  // Lines for RunIn, growing towards leg. On a full ball that is left alone the first ends as
  // bowled and the second as leg before.
  static constexpr float kOnTheStumps = -0.08f, kOnThePads = 0.17f;

  static std::string BowlerName() { return DataManager::Instance()->GetPlayerName(Sessions().ActiveBowlerID()); }
  // The animator's BowledType doubles as the flag: zero is a standing wicket, and another value a
  // broken one.
  static bool IsBroken(const char* wicket) {
    return Mechanics().Object().Find(wicket)->Get<Animator>()->GetInt("BowledType");
  }

  /// Has a fielder pick the ball up there and shy at the nearer stumps, as the keeper and the bowler do.
  static void ThrowFrom(MyPlayer& thrower, Vec3 position) {
    // He is moved before he takes the ball, so that the throw starts from the given position.
    thrower.SetStateTo(PlayerAction::PA_Spawned);
    thrower.Object().SetPosition(position);
    thrower.rball->AttachBall();
    thrower.rball->ThrowBall();
  }

  /// The umpire's word, the offer of a revive, and then the card of a batsman who faced one ball.
  void ExpectDismissal(std::string_view word, const std::string& cardLine) {
    ASSERT_TRUE(game.UntilText(word, 5)) << game.Failure();
    ASSERT_TRUE(game.Until([this] { return game.CanPress("cancelRevive"); }));
    // Game time stands still while the revive is on offer, so it has to be declined before the
    // card can follow.
    EXPECT_EQ(time::Scale(), 0);
    ASSERT_TRUE(game.Press("cancelRevive") && game.UntilText("BALLS FACED 1")) << game.Failure();
    // The line must equal a whole text on the screen, so "lbw b" and a name cannot pass for "b"
    // and that name.
    EXPECT_THAT(game.Dump().texts, testing::Contains(cardLine));
  }

  // Returns with the ball in play and the batsmen running, ready for a throw. RUN is pressed only
  // once the bat has hit the ball. A failed assertion leaves this helper but not the test that
  // called it.
  void BlockAndRun() {
    RunIn();
    ClearField();
    StrokeAt(MiddleOfPerfect(), kUpwards);
    ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
    ASSERT_TRUE(game.Press("RUN"));
  }
};

TEST_F(WicketsTest, LeavingAFullStraightBallIsBowledOrLegBefore) {
  StartBatting();
  RunIn(kFullLength, kOnTheStumps);
  UntilReleased();
  ASSERT_TRUE(UntilBall(BallState::WICKET_HIT));
  const float hitAt = time::Now();
  EXPECT_TRUE(IsBroken("pfWickets"));
  Finish();
  // A broken wicket does not end the ball at once: it runs on for about 2.2 s.
  EXPECT_NEAR(time::Now() - hitAt, 2.2f, 0.1f);
  ExpectDismissal("Bowled", "b " + BowlerName());

  RunIn(kFullLength, kOnThePads);
  // The wicket broken by the previous ball must be standing again for this one.
  EXPECT_FALSE(IsBroken("pfWickets"));
  Finish();
  ExpectDismissal("LBW", "lbw b " + BowlerName());
}

// The free hit is still there after the wide, but a legal ball uses it up, so the loop sets it
// again for its second line. Both lines would otherwise be out, bowled and leg before.
TEST_F(WicketsTest, FreeHitOutlastsAWideAndSavesTheBatsman) {
  StartBatting();
  Match().isFreeHit = true;
  RunIn(kGoodLength, -1.4f);
  const BallData wide = Finish();
  EXPECT_EQ(wide.ballType, BallType::Wide);
  EXPECT_EQ(wide.scoreInfo->extrasScored, 1);
  EXPECT_TRUE(Match().isFreeHit);

  for (const float line : {kOnTheStumps, kOnThePads}) {
    Match().isFreeHit = true;
    RunIn(kFullLength, line);
    EXPECT_EQ(Finish().wicketInfo->wicketType, WicketType::None) << line;
    EXPECT_FALSE(Match().isFreeHit);
  }
}

TEST_F(WicketsTest, LateSwipeCannotStrikeABallThatHasHitTheStumps) {
  StartBatting();
  RunIn(kFullLength, kOnTheStumps);
  Mechanics().randomballSpeed = 34;
  StrokeAt(-0.08f, kDown);
  // The case means something only if the stroke was judged late, so this is asserted first. The
  // wait for a hit after it is expected to run out.
  ASSERT_EQ(Mechanics().shotTiming, ShotTiming::LATE);
  EXPECT_FALSE(UntilBall(BallState::BAT_HIT, 1));
  EXPECT_EQ(Finish().wicketInfo->wicketType, WicketType::Bowled);
}

TEST_F(WicketsTest, ThrowThatHitsTheBatsmanIsNeverLegBefore) {
  StartBatting();
  RunIn(kFullLength, kOnThePads);
  UntilReleased();
  const Vec3 pads = Players().batsman->Object().Position() + kUp * 0.3f;
  // The start and the target lie on either side of the pads, so the throw has to meet them. The
  // ball was bowled on the leg-before line, which leaves the throw as the reason for no wicket.
  Ball().FeilderThrow(pads - kForward * 3.0f, pads + kForward, BallState::FIELDER_TO_TARGET);
  ASSERT_TRUE(UntilBall(BallState::DEFLECTED));
  EXPECT_EQ(Mechanics().wicketType, WicketType::None);
}

TEST_F(WicketsTest, RunOutDismissesWhoeverRunsToTheBrokenEnd) {
  StartBatting();
  for (const bool isBowlersEnd : {true, false}) {
    BlockAndRun();
    // The striker runs to the bowler's end and his partner to the other. The id is read before the
    // throw, as the dismissal can change who is in.
    const int expected = isBowlersEnd ? Sessions().ActiveBatsmanID() : Sessions().RunnerBatsmanID();
    const SceneData& scene = *SceneData::Instance();
    Mechanics().SetBowlingSideStumping(!isBowlersEnd);  // As an earlier throw may have left it.
    const int breaksBefore = audio::TimesPlayed("sounds/stumps_broken");
    ThrowFrom(*Players().bowler, (isBowlersEnd ? scene.bowlingStumpsPos : scene.battingStumpsPos) + kRight * 5.0f);
    ASSERT_TRUE(UntilBall(BallState::WICKET_HIT));
    // Both wickets are checked: the one at the far end must stay whole, and on the second pass the
    // first must have been put up again.
    EXPECT_EQ(IsBroken("pfBowlingWickets"), isBowlersEnd);
    EXPECT_EQ(IsBroken("pfWickets"), !isBowlersEnd);

    const BallData ball = Finish();
    EXPECT_EQ(ball.wicketInfo->description, "RUN Out");
    EXPECT_EQ(ball.wicketInfo->batsmanID, expected);
    // The count of sounds runs on through the loop, so it is compared with the value before this
    // throw.
    EXPECT_EQ(audio::TimesPlayed("sounds/stumps_broken"), breaksBefore + 1);
  }
}

TEST_F(WicketsTest, FieldersDirectHitBreaksTheWicketOnce) {
  StartBatting();
  BlockAndRun();
  ThrowFrom(*Players().fielders.front(), SceneData::Instance()->battingStumpsPos + kRight * 6.0f);
  // A fielder's throw at the stumps has its own state, set as soon as the ball leaves him. The
  // single sound shows that the hit is not handled twice.
  ASSERT_EQ(Ball().curBallState, BallState::DIRECT_TROW);
  Finish();
  EXPECT_EQ(audio::TimesPlayed("sounds/stumps_broken"), 1);
}

TEST_F(WicketsTest, LegByeIsAnExtraAndChangesTheStrike) {
  StartBatting();
  const int runner = Sessions().RunnerBatsmanID();
  RunIn(kGoodLength, 0.3f);
  UntilReleased();
  ASSERT_TRUE(UntilBall(BallState::DEFLECTED));
  // The run is entered by hand before the ball is closed, because closing it works out the score.
  // One run is odd, so the runner noted at the start must be on strike afterwards.
  Mechanics().runsScoredForTheBall = 1;
  Ball().BowlerBackToBowlingMark();
  EXPECT_EQ(Mechanics().ballData->scoreInfo->Serialize(), "0_1_1");
  game.Wait(0.2f);
  Settle();
  EXPECT_EQ(Sessions().ActiveBatsmanID(), runner);
}

TEST_F(WicketsTest, BallOffThePadsIsDeadOnceItComesToRest) {
  StartBatting();
  // Pitched outside leg, from short to full, these roll back down the pitch; they once rolled on for up to 5.8 s.
  for (const float length : {-1.5f, 0.0f, kGoodLength, 3.0f, kFullLength}) {
    RunIn(length, 0.3f);
    UntilReleased();
    ASSERT_TRUE(UntilBall(BallState::DEFLECTED));
    const float deflectedAt = time::Now();
    // Waiting up to 10 s, well past the 4 s allowed, lets a slow ball finish and fail below with
    // its length and time.
    ASSERT_TRUE(game.Until([] { return !Ball().IsRunning(); }, 10)) << game.Failure();
    EXPECT_LT(time::Now() - deflectedAt, 4) << "pitched at " << length << ", with the umpire's 1 s after it stops";
    EXPECT_EQ(Mechanics().ballData->wicketInfo->wicketType, WicketType::None);
  }
}

TEST_F(WicketsTest, KeepersCatchIsFlaggedInTheBallString) {
  StartBatting();
  RunIn();
  UntilReleased();
  // The catch is credited to the selected player, so the keeper is chosen before the wicket is set
  // and the ball closed. His id ends the string.
  Players().selectedPlayer = Players().keeper;
  Mechanics().SetWicketType(WicketType::Caught);
  Ball().BowlerBackToBowlingMark();
  EXPECT_EQ(Mechanics().ballData->SerializedString(),
            fmt::format("0@{0}_1@{1}@0_0_0@3_{1}_{2}", Sessions().ActiveBowlerID(), Sessions().ActiveBatsmanID(),
                        Players().keeper->playerId));
  Mechanics().ballData->Reset();
  EXPECT_EQ(Mechanics().ballData->SerializedString(), "");
}

TEST_F(WicketsTest, DismissalTextsNameWhoeverTookPart) {
  StartBatting();
  const int bowler = Sessions().ActiveBowlerID(), keeper = Players().keeper->playerId;
  const std::string keeperName = DataManager::Instance()->GetPlayerName(keeper);
  const std::tuple<WicketType, int, std::string> kDismissals[] = {
      {WicketType::Caught, keeper, "c " + keeperName + " b " + BowlerName()},
      {WicketType::Caught, bowler, "c b " + BowlerName()},
      {WicketType::Caught, -1, ""},
      {WicketType::Stumped, bowler, "st " + keeperName + " b " + BowlerName()}};
  BallData ball;
  ball.SetWicketsInfo(WicketType::Runout, 1, 2);
  // No bowler has been set yet, hence -1. SetBallData then supplies the one that the texts below
  // name.
  EXPECT_EQ(ball.wicketInfo->bowlerID, -1);
  ball.SetBallData(bowler, BallType::Valid, false);
  // One BallData serves all rows, so a text must replace the one before it, even with an empty one
  // when the catcher is -1. A bowler who takes the catch himself is named once. The stumping
  // passes the bowler's id, yet the text names the keeper.
  for (const auto& [type, catcher, text] : kDismissals) {
    ball.SetWicketsInfo(type, 1, catcher);
    EXPECT_EQ(ball.wicketInfo->description, text);
  }
}

}  // namespace
}  // namespace taviq

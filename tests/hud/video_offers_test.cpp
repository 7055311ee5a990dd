/*
 * Goes through the offers that are paid for by watching a video, and shows that a reward comes
 * from a whole video and not from one that fails or is closed. Each test runs once for either kind
 * of failure. Watch sits a video out, while BreakOff makes it come to nothing; tests usually break
 * one off first, check that nothing was given, then watch one and look for the reward.
 */
#include "delivery/game_mechanics.h"
#include "hud/screens/toss_ui.h"
#include "hud_fixture.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "services/ad_manager.h"
#include "services/local/house_ads.h"

namespace taviq {
namespace {

/// The parameter is how a video comes to nothing: true for one that fails to show, false for one that is closed.
class VideoOfferTest : public HudTest, public testing::WithParamInterface<bool> {
 protected:
  static constexpr float kVideoSeconds = 7;

  // The ad source named here is the same one whose faults BreakOff switches, so a fault reaches
  // the video that is asked for.
  VideoOfferTest() : HudTest(false) { AdManager::Instance()->Init(R"({"VideoAds": ["alder"]})"); }

  void Watch(std::string_view button) {
    DO(Press(button));
    game.Wait(kVideoSeconds);
  }
  void BreakOff(std::string_view button) {
    // The fault is on just for this press, so a later Watch in the same test can succeed.
    HouseAds::FaultsOf("alder").failsToShow = GetParam();
    DO(Press(button));
    HouseAds::FaultsOf("alder").failsToShow = false;
    if (!GetParam()) {
      DO(Press("AdClose"));
    }
  }
};

TEST_P(VideoOfferTest, OnlyAWholeVideoOverturnsTheToss) {
  Load(GameMode::Exibition, 2);
  ScreenOf<TossUI>(UIScreenID::Toss).userWinningRatio = 0;
  DO(Press("Tails"));
  EXPECT_SHOWN("You have lost the toss");
  BreakOff("ChangeDecission");
  EXPECT_TRUE(Offers("Continue"));
  Watch("ChangeDecission");
  EXPECT_SHOWN("You have won the toss");
}

TEST_P(VideoOfferTest, OnlyAWholeVideoSavesTheWicket) {
  Start(GameMode::Exibition, 2, true);
  // The watched video comes first and wipes out its wicket, leaving 0/0; the broken one lets the
  // second wicket stand. Both balls count all the same.
  for (const bool isWatched : {true, false}) {
    EndBall("W");
    DO(Until([] { return HUD::Instance()->IsReviveActive(); }));
    isWatched ? Watch("RevivieByVideo") : BreakOff("RevivieByVideo");
    Settle();
    EXPECT_EQ(Sessions().GetScoreInfo(), isWatched ? "0/0" : "0/1");
    EXPECT_EQ(time::Scale(), 1);
  }
  EXPECT_EQ(heard.balls, 2);
}

TEST_P(VideoOfferTest, VideosSkipTheChaseAndDoubleTheReward) {
  SetCoins(0);
  Start(GameMode::Exibition, 2, true);
  PlayRepeatedly("6 6 6 6 6 6", 2);
  DO(Press("GO_Continue"));
  Settle();
  Play("0");
  BreakOff("SkipInnings");
  // Both kinds of failure end in this message, and the innings must go on after it is closed.
  DO(Press("VideoAdFailedClose"));
  EXPECT_FALSE(GameMechanics::Instance()->isSkipInnings);
  EXPECT_EQ(time::Scale(), 1);

  // Brings the offer up again by hand for the second attempt.
  HUD::Instance()->ShowSkipInnings(true);
  Watch("SkipInnings");
  DO(UntilScreen(UIScreenID::GameOver));
  // A skipped chase pays half the reward for the length of the match.
  const int reward = Game().projectSettings.twoOvers / 2;
  EXPECT_EQ(Store().GetUnclaimedCoins(), reward);
  Watch("DoubleRewards");
  EXPECT_FALSE(Offers("DoubleRewards"));
  // Doubling is written to the unclaimed coins at once, before the claim button moves them to the
  // purse.
  EXPECT_EQ(Store().GetUnclaimedCoins(), reward * 2) << "what a crash before the claim would keep";
  DO(Press("ClaimReward"));
  EXPECT_EQ(Store().GetCoins(), reward * 2);
  EXPECT_EQ(Store().GetUnclaimedCoins(), 0);
}

TEST_P(VideoOfferTest, WithoutAWholeVideoThePlainRewardCanStillBeClaimed) {
  SetCoins(0);
  Start(GameMode::Exibition, 2, true);
  PlayRepeatedly("1", 12);
  DO(Press("GO_Continue"));
  Settle();
  // Twelve singles against twelve dots is a win with no innings skipped, so the full reward is due
  // and not the half.
  PlayRepeatedly("0", 12);
  BreakOff("DoubleRewards");
  DO(Press("ClaimReward"));
  EXPECT_EQ(Store().GetCoins(), Game().projectSettings.twoOvers);
}

TEST_P(VideoOfferTest, ALostBattingChallengeLendsABatForTheNextAttempt) {
  Game().gameMode = GameMode::Story;
  StoryModeManager::Instance()->StartStoryMode(false);
  AwaitStadium();
  game.Wait(1);
  game.Tap({0.5f, 0.5f});
  DO(Press("Next"));
  Settle();
  // Two overs without a run lose the challenge, which brings up the offer of the bat, item 6.
  PlayRepeatedly("0 0 0 0 0 0", 2);
  EXPECT_SHOWN("BASEBALL BAT");
  BreakOff("WatchAndEquip");
  EXPECT_FALSE(Store().IsItemUnlockedForcely(6));
  Watch("WatchAndEquip");
  EXPECT_SHOWN("EQUIPPED");
  DO(Press("Retry"));
  AwaitStadium();
  EXPECT_EQ(Store().equippedBatId, 6);
}

TEST_P(VideoOfferTest, OnlyAWholeVideoContinuesADominatorChallenge) {
  DominatorModeManager& mode = *DominatorModeManager::Instance();
  Challenge& challenge = mode.dominatorChallengeList.front();
  // The limit serves as the clock's seconds in this mode, so the time is up almost at once.
  challenge.primaryConditions.oversLimit = 1;
  mode.StartDominatorMode(&challenge);
  AwaitStadium();
  Match().ShowNextInGameScreen();
  Match().StartCoutnDown(0);
  DO(Until([] { return HUD::Instance()->IsDominatorReviveActive(); }));
  BreakOff("DominatorReviveByVideo");
  EXPECT_TRUE(Offers("DominatorcancelRevive"));

  // Watch is not used here, because its fixed wait could run on into the new 20 seconds. Waiting
  // for startTimer catches the clock just as it starts.
  DO(Press("DominatorReviveByVideo"));
  DO(Until([] { return Match().startTimer; }));
  EXPECT_NEAR(Match().elapsedTime, 20, 0.1);
}

TEST_P(VideoOfferTest, OnlyAWholeVideoEarnsAnotherChanceAtTheSixes) {
  SuperSixesModeManager& mode = *SuperSixesModeManager::Instance();
  mode.StartSuperSixesMode();
  AwaitStadium();
  Match().ShowNextInGameScreen();
  const int chances = mode.GetRemainingChance();
  for (const bool isWatched : {false, true}) {
    game.Wait(1);
    HUD::Instance()->CheckForVideoAvailable();
    HUD::Instance()->ShowEarnChances(true);
    isWatched ? Watch("EarnChances") : BreakOff("EarnChances");
    // isWatched adds as 0 or 1: the broken video leaves the count as it was, and the whole one
    // raises it by one.
    EXPECT_EQ(mode.GetRemainingChance(), chances + isWatched);
    EXPECT_EQ(time::Scale(), 1);
  }
}

// testing::Bool supplies false and true, and the suffix completes the test's name, as in
// OnlyAWholeVideoOverturnsTheToss/OrFails.
INSTANTIATE_TEST_SUITE_P(, VideoOfferTest, testing::Bool(),
                         [](const auto& failsToShow) { return failsToShow.param ? "OrFails" : "OrIsClosed"; });

}  // namespace
}  // namespace taviq

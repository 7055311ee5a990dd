#include "delivery/game_mechanics.h"
#include "hud/screens/toss_ui.h"
#include "hud_fixture.h"
#include "modes/story/story_mode_manager.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

class VideoOfferTest : public HudTest {
 protected:
  static constexpr float kVideoSeconds = 7;

  VideoOfferTest() : HudTest(false) { AdManager::Instance()->Init(R"({"VideoAds": ["alder"]})"); }

  void Watch(std::string_view button) {
    DO(Press(button));
    game.Wait(kVideoSeconds);
  }
  void BreakOff(std::string_view button) {
    DO(Press(button));
    DO(Press("AdClose"));
  }
};

TEST_F(VideoOfferTest, OnlyAWholeVideoOverturnsTheToss) {
  Load(GameMode::Exibition, 2);
  ScreenOf<TossUI>(UIScreenID::Toss).userWinningRatio = 0;
  DO(Press("Tails"));
  EXPECT_SHOWN("You have lost the toss");
  BreakOff("ChangeDecission");
  EXPECT_TRUE(Offers("Continue"));
  Watch("ChangeDecission");
  EXPECT_SHOWN("You have won the toss");
}

TEST_F(VideoOfferTest, OnlyAWholeVideoSavesTheWicket) {
  Start(GameMode::Exibition, 2, true);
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

TEST_F(VideoOfferTest, VideosSkipTheChaseAndDoubleTheReward) {
  SetCoins(0);
  Start(GameMode::Exibition, 2, true);
  PlayRepeatedly("6 6 6 6 6 6", 2);
  DO(Press("GO_Continue"));
  Settle();
  Play("0");
  BreakOff("SkipInnings");
  DO(Press("VideoAdFailedClose"));
  EXPECT_FALSE(GameMechanics::Instance()->isSkipInnings);
  EXPECT_EQ(time::Scale(), 1);

  HUD::Instance()->ShowSkipInnings(true);
  Watch("SkipInnings");
  DO(UntilScreen(UIScreenID::GameOver));
  Watch("DoubleRewards");
  EXPECT_FALSE(Offers("DoubleRewards"));
  DO(Press("ClaimReward"));
  EXPECT_EQ(Store().GetCoins(), Game().projectSettings.twoOvers / 2 * 2);
}

TEST_F(VideoOfferTest, ALostBattingChallengeLendsABatForTheNextAttempt) {
  Game().gameMode = GameMode::Story;
  StoryModeManager::Instance()->StartStoryMode(false);
  AwaitStadium();
  game.Wait(1);
  game.Tap({0.5f, 0.5f});
  DO(Press("Next"));
  Settle();
  PlayRepeatedly("0 0 0 0 0 0", 2);
  EXPECT_SHOWN("BASEBALL BAT");
  Watch("WatchAndEquip");
  EXPECT_SHOWN("EQUIPPED");
  DO(Press("Retry"));
  AwaitStadium();
  EXPECT_EQ(Store().equippedBatId, 6);
}

}  // namespace
}  // namespace taviq

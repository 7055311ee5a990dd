/*
 * Plays the coin toss through its screens, from the call to the first ball, with the outcome fixed
 * beforehand. It covers buying back a lost toss, when the batting controls are asked for, the
 * acted toss of one edition, and a stored control scheme that is out of range.
 */
#include "framework/game_consts.h"
#include "hud/screens/toss_ui.h"
#include "hud_fixture.h"

namespace taviq {
namespace {

class TossTest : public HudTest {
 protected:
  void Toss(bool userWins, bool computerBowls = false) {
    Load(GameMode::Exibition, 1);
    TossUI& toss = ScreenOf<TossUI>(UIScreenID::Toss);
    // Ratios of 2 and 0 settle both draws in advance. They have to be set after Load, when the
    // screen is there, and before the call is pressed.
    toss.userWinningRatio = userWins ? 2 : 0;
    toss.chanceOfAIChoosingBowling = computerBowls ? 2 : 0;
    EXPECT_SHOWN("Take your pick!");
    DO(Press("Heads"));
    const float calledAt = time::Now();
    EXPECT_SHOWN(" the toss");
    EXPECT_NEAR(time::Now() - calledAt, 2, 0.15f);
  }
};

TEST_F(TossTest, FiftyCoinsOverturnALostToss) {
  SetCoins(50);
  Toss(false);
  EXPECT_SHOWN("You have lost the toss, Australia choose to BAT. Would you like to change?");
  EXPECT_FALSE(Offers("ChangeDecission"));
  DO(Press("ChangeDecissionWithCoins"));
  EXPECT_SHOWN("You have won the toss, choose batting or bowling");
  EXPECT_EQ(Store().GetCoins(), 0);

  DO(Press("Batting"));
  EXPECT_SHOWN("Choose control type");
  DO(Press("Tap"));
  DO(UntilScreen(UIScreenID::HUD));
  EXPECT_TRUE(Sessions().IsUserSideBatting());
  EXPECT_EQ(Game().BattingControlType(), BattingControlsType::Tap);
}

TEST_F(TossTest, WithoutTheCoinsTheDecisionStandsAndControlsAreChosenBeforeTheChase) {
  // One coin short of the 50 that a change costs.
  SetCoins(49);
  Toss(false);
  EXPECT_FALSE(Offers("ChangeDecissionWithCoins"));
  game.Back();
  DO(Press("Continue"));
  Settle();
  ASSERT_FALSE(Sessions().IsUserSideBatting());

  // A single run off the only over makes the target 2. The controls are asked for now because the
  // user is about to bat for the first time.
  Play("1 0 0 0 0 0");
  DO(Press("GO_Continue"));
  EXPECT_SHOWN("Choose control type");
  DO(Press("Swipe"));
  Settle();
  EXPECT_TRUE(Sessions().IsUserSideBatting());
  EXPECT_SHOWN("Target : 2");
}

TEST_F(TossTest, PendrosTossIsActedOutAndWaitsForEachChoice) {
  Game().projectSettings.gameType = GameType::Pendro;
  Load(GameMode::Exibition, 1);
  ScreenOf<TossUI>(UIScreenID::Toss).userWinningRatio = 2;
  EXPECT_SHOWN("Take your pick!");
  EXPECT_EQ(time::Scale(), 0);
  DO(Press("Tails"));
  // Time runs while the toss is acted out and stops again at the next choice.
  DO(Until([] { return time::Scale() == 0; }, 5));
  DO(Press("Batting"));
  ASSERT_TRUE(UntilState(State::IGS_GamePlay));
  EXPECT_TRUE(Sessions().IsUserSideBatting());
}

TEST_F(TossTest, AStoredSchemeThatMakesNoSenseCountsAsSwipe) {
  // Marks the controls as already chosen, so no question comes up that would replace the bad
  // value.
  SaveManager::SetInt(TossUI::kControlsChosenKey, 1);
  SaveManager::SetInt(Prefs::kInputControl, 7);
  Toss(false, true);
  DO(Press("Continue"));
  DO(UntilScreen(UIScreenID::HUD));
  EXPECT_EQ(SaveManager::GetInt(Prefs::kInputControl), ToInt(BattingControlsType::Swipe));
}

}  // namespace
}  // namespace taviq

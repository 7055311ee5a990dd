/*
 * Plays the main menu as a user would and checks where each tile leads, what the back key closes,
 * and what is kept or thrown away on the way. Tests that need progress plant it first, through
 * prefs or a mode's manager, and then press the tile that reads it. MainMenuTest runs offline and
 * OnlineMenuTest online, which decides whether live events and videos can be reached. Two tests go
 * on through whole matches with Autoplay and follow the result back to the menu.
 */
#include "frontend/main_menu/main_menu.h"

#include "data/store_manager.h"
#include "drive/autoplay.h"
#include "engine/scene/scenes.h"
#include "framework/game_consts.h"
#include "framework/startup/bundle_version_info.h"
#include "frontend/main_menu/match_starts.h"
#include "frontend/menu_fixture.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

using MainMenuTest = MenuTest;

constexpr const char* kLosesProgress = "YOU WILL LOOSE CURRENT PROGRESSION DATA.";

TEST_F(MainMenuTest, TheBackKeyClosesPanelsAndThenAsksBeforeLeaving) {
  Press({"spBtnCricket"});
  Back();
  EXPECT_FALSE(game.Shows("Are you sure you want to Exit?"));
  // The first press only closed the cricket panel. With no panel left, this one asks about
  // leaving, and the question covers the menu until it is answered.
  Back();
  EXPECT_TRUE(game.Shows("Are you sure you want to Exit?"));
  EXPECT_FALSE(game.CanPress("Options"));
  Press({"No"});
  EXPECT_TRUE(game.CanPress("Options"));
  Back();
  ASSERT_TRUE(game.Press("Yes"));
  EXPECT_TRUE(application::IsQuitting());
}

TEST_F(MainMenuTest, QuickPlayLeadsThroughAWholeMatchAndBack) {
  ASSERT_TRUE(game.Press("spBtnQuickPlay"));
  EXPECT_EQ(scenes::Current(), "Loading");
  EXPECT_TRUE(game.Shows(Settings().GetTeamDisplayName(Settings().teamB)));
  EXPECT_EQ(Settings().numberOfOvers, 3);
  ASSERT_TRUE(Autoplay(game, Skill::expert).Play()) << game.Failure();

  // A reward is not certain after a match, so either control may come first. When there is one to
  // claim, it is taken before Menu is pressed.
  ASSERT_TRUE(game.Until([&] { return game.CanPress("ClaimReward") || game.CanPress("Menu"); })) << game.Failure();
  if (game.CanPress("ClaimReward")) Press({"ClaimReward"});
  ASSERT_TRUE(game.Press("Menu")) << game.Failure();
  // A short wait, so that the loading scene is still up when it is looked at. On the way back it
  // must not show the pairing of a match.
  game.Wait(0.1f);
  EXPECT_EQ(scenes::Current(), "Loading");
  EXPECT_FALSE(game.Shows("VS"));
  ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure();
  EXPECT_FALSE(Settings().comingToMainmenu);
  EXPECT_TRUE(game.CanPress("spBtnQuickPlay"));
}

TEST_F(OnlineMenuTest, EachCampaignIsEnteredFromTheMenuWonPaidAndLeftAgain) {
  // The route is pressed in order from the cricket panel. The progress key is absent on a fresh
  // installation and appears with the first win, so it serves as the sign of success, and
  // leastCoins is the least that the win must add.
  const struct {
    std::vector<std::string_view> route;
    const char* verdict;
    const char* progressKey;
    int leastCoins;
  } campaigns[] = {
      {{"spBtnStory"}, "YOU HAVE WON THE STORY MODE CHALLENGE!", "S@Index", 50},
      {{"seriesIndVsNZBtn"}, "YOU HAVE WON A SERIES MODE CHALLENGE!", "Se_IndVsNZ@Index", 100},
      {{"spbtnSuperSixes", "okBtn"}, "CHALLENGE REWARD : ", "SuperSixes@Index", 50},
      {{"spBtnLiveEvents", "Close", "Power Hour", "5"}, "DAILY OBJECTIVE COMPLETE!", "D@ilyCh@llenge5List", 100},
  };
  Press({"spBtnCricket"});
  for (const auto& [route, verdict, progressKey, leastCoins] : campaigns) {
    SCOPED_TRACE(verdict);
    const int coins = StoreManager::Instance()->GetCoins();
    // A match can be lost even by an expert, so there are up to five tries, each handing its own
    // number to Autoplay. The loop ends as soon as the progress key exists.
    for (int attempt = 1; attempt <= 5 && !prefs::Has(progressKey); ++attempt) {
      for (const std::string_view control : route)
        if (attempt == 1 || control != "Close") Press({control});
      ASSERT_TRUE(Autoplay(game, Skill::expert, attempt).Play()) << game.Failure();
      game.Wait(4);
      // A lost attempt shows no verdict and has nothing to claim, and goes straight back to the
      // menu for the next try.
      if (game.Shows(verdict)) Press({"ClaimReward"});
      ASSERT_TRUE(game.Press("Menu") && game.UntilScreen(Screen::MainMenu)) << game.Failure();
    }
    EXPECT_TRUE(prefs::Has(progressKey));
    // A lower bound, not an exact sum, since coins may also come from the matches themselves. With
    // 500 coins before the story, 550 or more must be there after it.
    EXPECT_GE(StoreManager::Instance()->GetCoins(), coins + leastCoins);
  }
}

TEST_F(MainMenuTest, RandomSidesDifferAndThePlayerIsNeverAfghanisthan) {
  bool metAfghanisthan = false;
  for (int draw = 0; draw < 300; ++draw) {
    SetRandomTeams();
    ASSERT_NE(Settings().teamA, Settings().teamB);
    ASSERT_NE(Settings().teamA, Nation::Afghanisthan);
    // Without this the test would also pass if the nation were missing from the draw altogether.
    // It has to turn up as the opponent at least once in the 300 draws.
    metAfghanisthan |= Settings().teamB == Nation::Afghanisthan;
  }
  EXPECT_TRUE(metAfghanisthan);
}

TEST_F(MainMenuTest, ASavedTestMatchIsOnlyDiscardedOnAYes) {
  prefs::SetString("Se$$ion", "saved");
  Press({"spBtnTestMatch"});
  EXPECT_EQ(TextOf("Header"), "TEST_MATCH");
  Press({"NewGame"});
  EXPECT_TRUE(game.Shows(kLosesProgress));
  // Back answers the warning like a No: the save stays, and the panel beneath is still open, so
  // NewGame can be pressed again.
  Back();
  EXPECT_EQ(prefs::GetString("Se$$ion"), "saved");

  Press({"NewGame", "Yes"});
  EXPECT_TRUE(game.Shows("TEST MATCH Team SELECTION"));
  EXPECT_FALSE(saved_test_match::Exists());
  // The first press leaves team selection and the second already asks about leaving, so the panel
  // of the discarded match must not be waiting on the menu.
  Back();
  Back();
  EXPECT_TRUE(game.Shows("Are you sure you want to Exit?"));
}

TEST_F(MainMenuTest, ContinuingATestMatchRestoresItsKind) {
  prefs::SetString("Vp9rH@v@", "saved");
  prefs::SetString("Lo8pAzmrX@m@", "pro");
  Press({"spBtnTestMatch"});
  ASSERT_TRUE(game.Press("ContinueGame"));
  // The kind comes from the stored "pro" and not from a choice on the way, as ContinueGame skips
  // the screens where it would be made.
  EXPECT_TRUE(Settings().isTestModePro && Settings().isTestMatchContinue);
  EXPECT_EQ(scenes::Current(), "Loading");
}

TEST_F(MainMenuTest, ACareerUnderWayShowsOnItsTileAndRestartsOnlyOnAYes) {
  StoryModeManager& story = *StoryModeManager::Instance();
  story.SetStoryModeCurrentIndex(13);
  Press({"spBtnStory"});
  // 13 of 27 is 48.1 percent, shown as a whole number.
  EXPECT_TRUE(game.Shows("13 / 27 (48%)"));
  EXPECT_EQ(TextOf("Header"), "CAREER");
  Press({"NewGame", "No"});
  EXPECT_EQ(story.StoryModeCurrentIndex(), 13);
  Press({"NewGame", "Yes"});
  EXPECT_EQ(story.StoryModeCurrentIndex(), 0);
  // Yes both resets the career and starts it, so the menu scene is left at once.
  EXPECT_NE(scenes::Current(), "Menu");
}

TEST_F(MainMenuTest, LiveEventsSayWhyTheyCannotOpenOffline) {
  Press({"spBtnLiveEvents"});
  EXPECT_TRUE(game.CanPress("OkBtn"));
  // Back takes the place of OkBtn here, and the menu must be usable again afterwards.
  Back();
  EXPECT_TRUE(game.CanPress("Options"));
}

TEST_F(MainMenuTest, TheVersionDocumentHidesButtonsAndTheCarouselClosesUp) {
  // Profile is in both lists, and enabling wins. NoSuchButton matches no control and must be
  // passed over without an error in the log, which the fixture would count as a failure.
  BundleVersionInfo::Instance()->buttonsToDisableItems = {"spBtnExhibition", "Rewards", "Profile", "NoSuchButton"};
  BundleVersionInfo::Instance()->buttonsToEnableItems = {"Profile"};
  // The lists were set while the menu was already open, so it is left and opened again for them to
  // take effect.
  Press({"Options", "Back"});
  EXPECT_FALSE(game.CanPress("spBtnExhibition") || game.CanPress("Rewards"));
  EXPECT_TRUE(game.CanPress("Profile") && game.CanPress("spBtnQuickPlay") && game.CanPress("spBtnTournament"));
}

TEST_F(MainMenuTest, AContestLoginNeverLeavesTheWaitPanelUp) {
  auto& menu = dynamic_cast<MainMenu&>(Page());
  // The test supplies the wait panel itself. A failed login must hide it and stay on the menu, and
  // a successful one goes on to the screen passed in.
  menu.zorlLoginLoadingPanel = menu.Object().AddChild("Wait");
  menu.OnLoginToZorlContest(false, Screen::Options);
  EXPECT_FALSE(menu.zorlLoginLoadingPanel->ActiveSelf());
  EXPECT_EQ(game.Screen(), Screen::MainMenu);
  menu.OnLoginToZorlContest(true, Screen::Options);
  EXPECT_EQ(game.Screen(), Screen::Options);
}

TEST_F(OnlineMenuTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
  const int coins = StoreManager::Instance()->GetCoins();
  Press({"WatchVideoBtn"});
  // Leaving the video early pays nothing, and the key must act on the video and not reach the menu
  // behind it.
  Back();
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), coins);
  EXPECT_FALSE(game.Shows("Are you sure you want to Exit?"));
  Press({"Options", "Back", "WatchVideoBtn"});
  // The new total has to appear on the screen, not just in the store, so this waits for its text.
  EXPECT_TRUE(game.UntilText(std::to_string(coins + 50), 20)) << game.Failure();
}

TEST_F(OnlineMenuTest, EveryFourthOpeningShowsAnInterstitial) {
  AdManager::Instance()->Init(R"({"Interstitial": ["alder"]})");
  // The count starts at 2 because the fixture's own arrival on the menu was the first opening.
  // Openings 2 and 3 leave Options free, and at 4 the advertisement covers it.
  for (int opening = 2; opening <= 4; ++opening) {
    Press({"Options", "Back"});
    EXPECT_EQ(game.CanPress("Options"), opening < 4) << opening;
  }
}

class CorvaneMenuTest : public MenuTest {
 protected:
  // The first argument is isOffline, so this edition is tested without a network.
  CorvaneMenuTest() : MenuTest(true, "Corvane") {}
};

TEST_F(CorvaneMenuTest, OffersNothingThatNeedsADownload) {
  // The tile has to be absent from the page, which is more than being hidden or covered.
  EXPECT_EQ(Page().Find("spBtnDominator"), nullptr);
  Press({"Options"});
  EXPECT_FALSE(game.CanPress("LanguageHindi"));
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST_F(MainMenuTest, TheToursScreenStartsASeriesOrOffersToGoOnWithTheOneUnderWay) {
  SeriesModeManager& series = *SeriesModeManager::Instance();
  series.SetSeriesMode(SeriesName::IndVsAus);
  series.SetSeriesModeCurrentIndex(2);
  Press({"spBtnCricket", "spBtnChallenges", "seriesBtn"});
  EXPECT_EQ(Settings().gameMode, GameMode::Series);
  EXPECT_EQ(TextOf("Header"), "Series");
  // Leaves the panel of the series under way without choosing, which must keep its progress for
  // the next press of seriesBtn.
  Press({"newBack"});
  EXPECT_FALSE(game.CanPress("ContinueGame"));
  Press({"seriesBtn", "NewGame", "No"});
  EXPECT_EQ(series.SeriesModeCurrentIndex(), 2);
  Press({"NewGame", "Yes"});
  EXPECT_EQ(series.SeriesModeCurrentIndex(), 0);
  EXPECT_NE(scenes::Current(), "Menu");

  // A series not yet begun starts at once.
  ASSERT_TRUE(game.Until([] { return scenes::Current() != "Loading"; })) << game.Failure();
  // The match must have finished loading before another scene is asked for, hence the wait above.
  scenes::Load(SceneNames::kMainMenu);
  ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure();
  Press({"spBtnChallenges", "seriesIndVsEngBtn"});  // back on the panel of all modes
  EXPECT_EQ(series.currentSeries.seriesName, SeriesName::IndVsEng);
  EXPECT_NE(scenes::Current(), "Menu");
}

}  // namespace
}  // namespace taviq

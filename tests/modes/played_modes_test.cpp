/*
 * Plays whole modes through the running game, with taps, swipes and button presses, and checks
 * both what the screen shows and what is saved. A test first puts the mode managers or settings
 * into a known position and then starts its match. Where the mode opens with briefings, Begin
 * takes it to the first ball. After that the balls are either scripted by their results or left to
 * Autoplay. The setting up must come before the start, and nearly every step that waits reports
 * game.Failure() when it gets stuck.
 */
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "drive/autoplay.h"
#include "engine/core/ranges.h"
#include "engine/net/http.h"
#include "framework/downloads/content_links.h"
#include "hud/hud.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "server/content_server.h"
#include "services/ad_manager.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

class PlayedModesTest : public MatchTest {
 protected:
  /// From the loading screen, through the briefings, to the first ball.
  void Begin() {
    // The stadium has to be there before Autoplay is asked to get through the briefings, and the
    // failure text tells where it stopped.
    AwaitStadium();
    const auto isPlaying = [] { return Match().CurrentState() == State::IGS_GamePlay; };
    ASSERT_TRUE(Autoplay(game, Skill::expert).PlayUntil(isPlaying)) << game.Failure();
  }

  /// Taps whenever the bowler waits, until the text shows.
  bool BowlUntil(std::string_view text) {
    // At most 60 rounds, each ending early once the text shows, so a text that never comes cannot
    // hang the test. The last call decides the result.
    for (int wait = 0; wait < 60 && !game.Shows(text); ++wait) {
      // While a lesson is active and is not on its tap-to-continue screen, no tap is sent and the
      // loop only waits, so a stray tap cannot be taken as an answer to the lesson.
      if (TutorialManager::Instance()->isInTapToContinueScreen || !Game().isTutorialActive) game.Tap({0.5f, 0.6f});
      game.Until([&] { return game.Shows(text); }, 1);
    }
    return game.UntilText(text, 1);
  }

  void SwipeAfterTheHint(Vec2 direction) {
    // The lesson refuses input when its shot begins and accepts it 1.2 s later, as
    // TutorialManagerTest checks, so an immediate swipe would be lost.
    game.Wait(1.2f);
    // The swipe starts at mid-screen and covers a fifth of it: {-1, 0} ends at (0.3, 0.5).
    game.Swipe({0.5f, 0.5f}, Vec2(0.5f) + direction * 0.2f);
  }
};

TEST_F(PlayedModesTest, AFirstMatchTeachesTheSwipesAndCountsNoBallOfTheLessons) {
  TutorialManager::ResetTutorials();
  Start(GameMode::Exibition, 2, true);
  ASSERT_TRUE(BowlUntil("These buttons control the type of shot. Select Ground Shot.")) << game.Failure();
  game.Wait(1);
  ASSERT_TRUE(game.Press("Ground") && BowlUntil("Swipe in any direction")) << game.Failure();
  SwipeAfterTheHint({-1, 0});
  ASSERT_TRUE(BowlUntil("select Loft Shot.")) << game.Failure();
  game.Wait(1);
  ASSERT_TRUE(game.Press("Loft") && BowlUntil("Swipe in any direction")) << game.Failure();
  SwipeAfterTheHint({1, 0});
  ASSERT_TRUE(BowlUntil("Swipe UP to play deffence.")) << game.Failure();
  SwipeAfterTheHint({0, 1});
  ASSERT_TRUE(game.Until([&] { return game.CanPress("PowershotDescOk"); })) << game.Failure();
  ASSERT_TRUE(game.Press("PowershotDescOk") && game.UntilText("Well Done.  Lets Get Real")) << game.Failure();
  // The first field belongs to the swipe course and the second to the tap course, so only the
  // swipe course is finished here.
  EXPECT_EQ(SaveManager::GetString("TutorialStatus"), "1_0_0");
  // The balls played in the lessons left neither a run nor a wicket on the scoreboard.
  EXPECT_TRUE(game.Shows("0-0")) << game.Dump().ToJson();
}

TEST_F(PlayedModesTest, TheTapCourseCanBeFinishedFromEitherCamera) {
  Game().SetBattingControlType(BattingControlsType::Tap);
  for (const CameraView view : {CameraView::Front, CameraView::Back}) {
    Game().SetCameraView(view);
    // Without a reset in each round, the second camera would find the course already finished by
    // the first, and the check below would prove nothing.
    TutorialManager::ResetTutorials();
    Start(GameMode::Exibition, 2, true);
    ASSERT_TRUE(Autoplay(game, Skill::expert).Play(1)) << game.Failure();
    EXPECT_EQ(SaveManager::GetString("TutorialStatus"), "0_1_0");
  }
}

TEST_F(PlayedModesTest, TheUpgradePanelSellsALevelOnlyForItsFullPrice) {
  StoryModeManager::Instance()->playerUpgradeData.emplace();
  StoryModeManager::Instance()->SetStoryModeCurrentIndex(5);
  Start(GameMode::Exibition, 2, true);
  // The panel is inactive until this line, so the search has to include inactive objects.
  scenes::Find("StoryModeUpgrade", Inactive::Include)->SetActive(true);
  // The first press finds too few coins: it shows the price and sells nothing.
  ASSERT_TRUE(game.Press("Upgrade") && game.UntilText("Upgrade Cost  : 1500", 1)) << game.Failure();
  ASSERT_TRUE(game.Press("Ok"));
  StoreManager::Instance()->AddCoins(1000);
  ASSERT_TRUE(game.Press("Upgrade") && game.UntilText("NEXT", 1)) << game.Failure();
  // A balance of 0 after the sale means that 500 coins were held at the start: 500 + 1000 - 1500 =
  // 0. A sale on the first press would leave a different sum.
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), 0);
  EXPECT_EQ(SaveManager::GetInt("S@PlayerUpgrade"), 2);
  EXPECT_FALSE(game.CanPress("Upgrade"));
}

TEST_F(PlayedModesTest, TheFirstChapterStartsFromItsSituationAndMovesTheStoryOn) {
  StoryModeManager& story = *StoryModeManager::Instance();
  story.StartStoryMode(false);
  Begin();
  EXPECT_EQ(Sessions().ActiveBatsmanID(), Game().taviqPlayerID);
  EXPECT_TRUE(game.UntilText("48-2")) << game.Failure();
  // Twelve runs and a wicket on top of 48-2 must be enough to win the chapter.
  Play("6 W 6");
  ASSERT_TRUE(game.UntilText("YOU HAVE WON THE STORY MODE CHALLENGE!")) << game.Failure();
  // The index counts the chapters won, so the first win moves it from 0 to 1.
  EXPECT_EQ(SaveManager::GetInt("S@Index"), 1);
}

TEST_F(PlayedModesTest, ADefenceIsWonWhenItsLastOverEndsWithinTheTarget) {
  SeriesModeManager& series = *SeriesModeManager::Instance();
  series.SetSeriesMode(SeriesName::IndVsNZ);
  // The index is set before the start, which plays the challenge it points to. The win then moves
  // it on to 3.
  series.SetSeriesModeCurrentIndex(2);
  series.StartSeriesMode(false);
  Begin();
  // Twelve balls at two runs each concede 24 runs in two overs. No wicket falls, so the win can
  // only come from the overs running out.
  PlayRepeatedly("2", 12);
  ASSERT_TRUE(game.UntilText("YOU HAVE WON A SERIES MODE CHALLENGE!")) << game.Failure();
  EXPECT_EQ(SaveManager::GetInt("Se_IndVsNZ@Index"), 3);
  // Progress is stored under the name of the series, never under a key with the name left empty.
  EXPECT_FALSE(SaveManager::HasKey("Se@Index"));
}

TEST_F(PlayedModesTest, TheLongestSuperSixIsWithinReachOfItsBat) {
  SuperSixesModeManager& sixes = *SuperSixesModeManager::Instance();
  SuperSixesChallenge& last = sixes.superSixesChallenges.back();
  // `last` is a reference into the manager's own list, so the match is played with these 30
  // chances. Misses then hardly matter, and a failure points to the distance.
  last.challengeConditions.chances = 30;
  sixes.SetCurrentChallengeindex(Count(sixes.superSixesChallenges));
  // The bat is owned and equipped before the start, so the match is played with the one the
  // challenge recommends.
  StoreManager::Instance()->AddToPurchasedIDsList(last.recommendedBatID);
  StoreManager::Instance()->equippedBatId = last.recommendedBatID;
  sixes.StartSuperSixesMode();
  Begin();
  ASSERT_TRUE(Autoplay(game, Skill::expert).Play()) << game.Failure();
  EXPECT_TRUE(game.UntilText("YOU HAVE WON THE SUPER SIXES MODE CHALLENGE!", 5)) << game.Failure();
}

TEST_F(PlayedModesTest, TheDominatorsOfferStaysUntilItIsPaidForOrDeclined) {
  ContentServer server({});  // There are no adverts offline.
  server.Start("127.0.0.1");
  // The port is known only once the server has started, and the mapping is in place before the
  // adverts are initialised, so that their requests stay on this machine.
  http::MapOrigin(kContentOrigin, "http://127.0.0.1:" + std::to_string(server.Port()));
  AdManager::Instance()->Init(R"({"VideoAds": ["alder"]})");
  DominatorModeManager& dominator = *DominatorModeManager::Instance();
  dominator.StartDominatorMode(&dominator.dominatorChallengeList.front());
  Begin();
  const auto isOffered = [] { return HUD::Instance()->IsDominatorReviveActive(); };
  ASSERT_TRUE(game.UntilText("TIME UP!", 140) && game.Until(isOffered, 4)) << game.Failure();

  // Closing the advert straight away does not count as payment, so the offer must come back.
  ASSERT_TRUE(game.Press("DominatorReviveByVideo") && game.Press("AdClose") && game.Until(isOffered, 2))
      << game.Failure();
  ASSERT_TRUE(game.Press("DominatorReviveByCoins") && game.UntilText("GO!", 7)) << game.Failure();
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), 300);

  // The revived innings runs out of time as well, and the offer is made a second time. Declining
  // it loses the challenge.
  ASSERT_TRUE(game.Until(isOffered, 30) && game.Press("DominatorcancelRevive")) << game.Failure();
  EXPECT_TRUE(game.UntilText("Dominator Challenge Lost")) << game.Failure();
}

}  // namespace
}  // namespace taviq

/*
 * Opens the menu's side pages and the briefings shown before a match, and checks that they show
 * stored state and write changes back. Most tests plant values in prefs, PlayerStats or a mode's
 * manager, open the page and read its texts and sliders. Planting has to come before the opening
 * or a rebuild, since that is when the page reads them. Where a page is easier to reach directly,
 * the test casts the current page or builds one by hand and calls it.
 */
#include "data/player_stats.h"
#include "data/reward_system.h"
#include "data/store_manager.h"
#include "engine/core/text.h"
#include "engine/ui/slider.h"
#include "frontend/main_menu/match_starts.h"
#include "frontend/menu_fixture.h"
#include "frontend/pages/daily_challenge_screen.h"
#include "frontend/pages/entry_screens.h"
#include "frontend/pages/rewards_ui.h"
#include "match/in_game_manager.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {
namespace {

using PagesTest = MenuTest;

TEST_F(PagesTest, OptionsAreStoredAtOnceAndHindiNeedsItsDownload) {
  prefs::SetString("TutorialStatus", "1_0_0");
  Press({"Options", "Tap_Input", "HardBTN", "BackBTN", "Sound_Off", "Vibration_Off", "Tutorial_Off"});
  // The values follow the presses above in order. The fallback of -1 tells a key that was not
  // written from a stored 0, which deviceVibration needs.
  for (const auto& [key, value] :
       {std::pair{"InputControl", 2}, {"GameDifficulty", 1}, {"CameraView", 1}, {"MuteSFX", 1}, {"deviceVibration", 0}})
    EXPECT_EQ(prefs::GetInt(key, -1), value) << key;
  // Off skips every lesson, the one left to take as well.
  EXPECT_EQ(Split(prefs::GetString("TutorialStatus"), '_'), std::vector<std::string>(ToInt(TutorialType::MAX), "1"));
  // The slider stands at 1 for off and at 0 for on. Turning the tutorial on removes the stored
  // status altogether, so every lesson is due again.
  EXPECT_EQ(Page().Find<ui::Slider>("TutorialToggle")->Value(), 1);
  Press({"Tutorial_On", "LanguageHindi"});
  EXPECT_FALSE(prefs::Has("TutorialStatus"));
  EXPECT_EQ(Page().Find<ui::Slider>("TutorialToggle")->Value(), 0);
  EXPECT_TRUE(game.Shows("You are offline."));
  EXPECT_EQ(Settings().GameLanguage(), Language::English);

  // This closes the offline message, and the Options page beneath it is still there for Credits.
  Back();
  Press({"Credits"});
  Back();
  EXPECT_TRUE(game.CanPress("Credits"));

  Press({"Back", "spBtnCricket", "spBtnExhibition"});  // The menu's tour has been asked for too.
  EXPECT_TRUE(game.Shows("Slide your own team"));
  // The tour has to be finished first, because it holds the back key while it runs.
  Press({"TutorialNext", "TutorialNext"});
  Back();
  Back();

  // After a restart only what was stored can set the sliders. All five stand at 1, vibration too,
  // although its stored value is 0, because 1 on the slider means off.
  Restart();
  Press({"Options"});
  for (const char* name : {"SwipeTapToggle", "Difficulty", "CameraView", "MusicToggle", "Vibration_ON_OFF_Toggle"})
    EXPECT_EQ(Page().Find<ui::Slider>(name)->Value(), 1) << name;
}

TEST_F(PagesTest, OptionsShowTheStoredDifficultyAfterATimedGame) {
  Settings().SetGameDifficulty(GameDiffulty::Hard);
  // The timed mode is left set as though such a game had just ended, and Options must still show
  // the stored Hard, which is 1 on the slider.
  Settings().gameMode = GameMode::TimerMode;
  Press({"Options"});
  EXPECT_EQ(Page().Find<ui::Slider>("Difficulty")->Value(), 1);
}

TEST_F(PagesTest, TheProfileIsReadAfreshAtEachOpening) {
  Press({"Profile"});
  EXPECT_EQ(TextOf("TeamNameTxt"), "Team Name");
  Back();
  prefs::SetString("TeamNamePanel", "Night Owls");
  PlayerStats::Instance()->totalNoOfSixes = 17;
  // The details are saved while the page is closed, so the 17 can only appear if the page reads
  // them again when it opens.
  PlayerStats::Instance()->SaveUserDetails();
  Press({"Profile"});
  EXPECT_EQ(TextOf("TeamNameTxt"), "Night Owls");
  EXPECT_EQ(TextOf("SixesTxt"), "17");
}

TEST_F(PagesTest, ReachedRewardsAreClaimedOneByOneAndCountedOnTheMenu) {
  EXPECT_FALSE(Page().Find("UnClaimBg")->ActiveSelf());
  // 120 runs reach two rewards. The first claim pays 50 coins and leaves one for the badge on the
  // menu, and the second leaves none.
  PlayerStats::Instance()->totalNoOfRuns = 120;
  PlayerStats::Instance()->SaveUserDetails();
  const int coins = StoreManager::Instance()->GetCoins();
  Press({"Rewards", "ClaimBtn", "Back"});
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), coins + 50);
  EXPECT_TRUE(Page().Find("UnClaimBg")->ActiveSelf());
  EXPECT_EQ(TextOf("UnClaimCount"), "1");

  Press({"Rewards", "ClaimBtn"});
  EXPECT_FALSE(game.CanPress("ClaimBtn"));
  // With both claimed, the bar turns to the next target of 500 and stands at 120 / 500 = 0.24.
  EXPECT_FLOAT_EQ(Page().Find<ui::Slider>("StatusBar")->Value(), 120 / 500.f);
  // The page has been opened twice by now, so a list that was added to rather than rebuilt would
  // have too many rows.
  EXPECT_EQ(Page().Find("ItemsParent")->ChildCount(), std::ssize(RewardSystem::Instance()->rewardsList));
}

TEST_F(PagesTest, RewardsCopeWithAFinishedLadderAndATargetOfZero) {
  Press({"Rewards"});
  RewardSubTask collected;
  collected.statusCompletion = RewardCompletionStatus::RewardCollected;
  // The only sub-task is already collected, so the ladder has no next target to show. The list is
  // changed before InitRewardsList, which builds the rows from it.
  RewardSystem::Instance()->rewardsList[0].subTasks = {collected};
  dynamic_cast<RewardsUI&>(Page()).InitRewardsList();
  game.Step();
  // A fill worked out as 0 / 0 would be NaN, which equals nothing, and this check would fail.
  EXPECT_EQ(Page().Find<ui::Slider>("StatusBar")->Value(), 0);
  EXPECT_TRUE(Page().Find("Completed")->IsActive());
  EXPECT_FALSE(Page().Find("StatusBar")->IsActive() || Page().Find("Reward")->IsActive());
}

TEST_F(OnlineMenuTest, DailyTasksListOnceExplainThemselvesOnceAndStart) {
  Press({"spBtnLiveEvents"});
  EXPECT_TRUE(game.Shows("Overview"));
  Back();
  EXPECT_EQ(prefs::GetInt("DailyChallengeScreenOptionalTutorial"), 1);

  const DailyTaskManager& daily = *DailyTaskManager::Instance();
  auto& page = dynamic_cast<DailyChallengeScreen&>(Page());
  page.ShowView(DailyChallengeScreen::SubState::Series);
  // The second call is deliberate: showing the same view again must not list the series twice.
  page.ShowView(DailyChallengeScreen::SubState::Series);
  game.Wait(1);
  EXPECT_EQ(page.Find("SeriesHolder")->ChildCount(), std::ssize(daily.GetSeriesList()));

  const std::string series = daily.GetSeriesList().front();
  const std::vector<Challenge*> tasks = daily.GetChallengesBySeries(series);
  Press({series});
  for (const Challenge* task : tasks) EXPECT_EQ(game.CanPress(std::to_string(task->challengeID)), !task->locked);
  EXPECT_TRUE(game.Shows(tasks[0]->story + "  -  " + tasks[0]->challengeDate));
  // Back from the tasks to the series, then in again, so that the task is started from a list that
  // has been shown a second time.
  Back();
  Press({series});
  ASSERT_TRUE(game.Press(std::to_string(tasks[0]->challengeID)));
  // Compares pointers: the task under way must be the manager's own object and not a copy of it.
  EXPECT_EQ(daily.currentTask, tasks[0]);
  EXPECT_EQ(scenes::Current(), "Loading");
}

TEST_F(PagesTest, TheTestMatchEntryDiscardsOrResumesAsTheMainMenuDoes) {
  prefs::SetString("Vp9rH@v@", "saved");
  prefs::SetString("Lo8pAzmrX@m@", "pro");
  // A page built by hand with its two buttons, whose clicks are passed straight to OnClick.
  // Resuming comes first, as restarting deletes the save that it needs.
  SceneObject& page = SceneObject::Create("Entry");
  auto& resume = page.AddChild("Continue").Add<ui::Button>();
  auto& restart = page.AddChild("NewGame").Add<ui::Button>();
  auto& entry = page.Add<TestMatchModeUI>();
  entry.OnClick(resume);
  EXPECT_TRUE(Settings().isTestModePro && Settings().isTestMatchContinue);
  entry.OnClick(restart);
  EXPECT_FALSE(saved_test_match::Exists() || Settings().isTestMatchContinue);
}

TEST_F(PagesTest, TheTimerBriefingShowsTheBestScoreAndStartsTheGame) {
  prefs::SetInt("T@B@S", 87);
  Press({"spBtnChampionMode"});
  ASSERT_TRUE(game.UntilScreen(Screen::TimerMode)) << game.Failure();
  EXPECT_EQ(TextOf("BestScoreTxt"), "87");
  Back();
  // The first back press asks whether to leave, and the second withdraws the question, so the
  // countdown can still be started.
  EXPECT_TRUE(game.CanPress("ExitNo"));
  Back();
  Press({"StartCountDown"});
  EXPECT_TRUE(game.UntilScreen(Screen::HUD)) << game.Failure();
}

TEST_F(PagesTest, TheDominatorBriefingNamesTheChallengeAndItsReward) {
  DominatorModeManager& dominator = *DominatorModeManager::Instance();
  Challenge& challenge = dominator.dominatorChallengeList.at(0);
  Settings().gameMode = GameMode::Dominator;
  dominator.StartDominatorMode(&challenge);
  ASSERT_TRUE(game.UntilScreen(Screen::DominatorChallenge)) << game.Failure();
  EXPECT_EQ(TextOf("InfoText"), challenge.name);
  // The expected text is put together from the challenge's own fields, so the test holds when the
  // challenge data changes.
  EXPECT_EQ(TextOf("TimerInfoText"), challenge.storyGameplay + "\n \n REWARD : " + challenge.rewardItem + " coins");
}

TEST_F(PagesTest, TheSuperSixesBriefingNeverCountsPastTheLastLevel) {
  SuperSixesModeManager& sixes = *SuperSixesModeManager::Instance();
  const int levels = static_cast<int>(sixes.superSixesChallenges.size());
  // One past the last valid index, as after winning every level. With 10 levels the index is 10,
  // and the briefing must say 10/10 and not 11/10.
  sixes.SetCurrentChallengeindex(levels);
  Settings().gameMode = GameMode::HitSixer;
  sixes.StartSuperSixesMode();
  ASSERT_TRUE(game.UntilScreen(Screen::HitSixerChallengeScreen)) << game.Failure();
  EXPECT_EQ(TextOf("levelTxt"), fmt::format("LEVEL : {0}/{0}", levels));
  Press({"StartBtn"});
  EXPECT_TRUE(InGameManager::Instance()->startTimer);
  EXPECT_TRUE(game.UntilScreen(Screen::HUD)) << game.Failure();
}

}  // namespace
}  // namespace taviq

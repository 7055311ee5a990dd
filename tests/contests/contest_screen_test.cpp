/*
 * Tests the contest from its plain functions up to whole runs of the game. Timer texts, task
 * groups and the e-mail rule are called directly; the rest drives a fresh install with in-process
 * servers, mostly through `Enter`, which signs in, opens the contest and clears its pop-ups.
 * Several tests write the state of a finished match into the singletons, to reach a verdict
 * without playing. That has to happen before the task-end screen opens, since the screen judges
 * what it finds there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "contests/contest_tasks.h"
#include "contests/contest_ui_screen.h"
#include "contests/ombrel_social.h"
#include "contests/task_end_screen.h"
#include "contests/video_record_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/toggle.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/series/series_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "server/contest/contest_calendar.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using Task = ZorlContestManager::ContestTaskData;
using Timer = ZorlContestTimerTextHandler;

constexpr float kHour = 3600;
constexpr float kDay = 24 * kHour;

TEST(ContestTimerText, FormatsShortUnderADayLongFromADayAndNeverBelowZero) {
  // Seconds are cut off, not rounded: 3599 is 59 minutes and 59 seconds and reads 59M. One day,
  // one hour and 61 seconds reads 1 D : 01 H : 01 M, with a second dropped. Exactly one day
  // already takes the long form.
  const std::pair<float, const char*> cases[] = {
      {3599, "00H:59M"},
      {kDay + kHour + 61, "1 D : 01 H : 01 M"},
      {kDay, "1 D : 00 H : 00 M"},
      {2 * kDay + 3 * kHour, "2 D : 03 H : 00 M"},
      {0, "00H:00M"},
      {-90, "00H:00M"},
      {-3 * kDay, "00H:00M"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Timer::FormatTime(seconds), text) << seconds;
}

TEST(ContestTimerText, ReadsTheWeekTheDayNoContestOrNothingYet) {
  Timer::Calendar contest;
  contest.isContestRunning = true;
  // The time shown comes from the two local fields below. This one tells whether there is anything
  // to show: 1 here for a known calendar, -1 for no contest and -2 for nothing known yet.
  contest.secondsLeft = 1;
  contest.secondsLeftLocal = 2 * kDay + 3 * kHour;
  // 5 * 3600 + 9 * 60 = 18540 seconds, which the day's timer shows as 05H:09M.
  contest.currentDaySecondsLeftLocal = 5 * kHour + 9 * 60;
  EXPECT_EQ(Timer::TimerText(contest, true), "Contest ends in: \n2 D : 03 H : 00 M");
  EXPECT_EQ(Timer::TimerText(contest, false), "05H:09M");
  // The same seconds now count down to the next contest, so only the words in front of them
  // change.
  contest.isContestRunning = false;
  EXPECT_EQ(Timer::TimerText(contest, true), " New contest starts in:\n2 D : 03 H : 00 M");
  contest.secondsLeft = -1;
  EXPECT_EQ(Timer::TimerText(contest, false), "No Contest Running");
  // No text at all, which is not the same as an empty one: the caller can tell that there is
  // nothing to write yet.
  contest.secondsLeft = -2;
  EXPECT_EQ(Timer::TimerText(contest, true), std::nullopt);
}

TEST(ContestTaskGroups, TheFirstGroupOfTenWithAPendingTaskIsShown) {
  // Ids 101 to 112 at indexes 0 to 11 make one full group of ten and a second of two.
  std::vector<Task> tasks(12);
  for (int i = 0; i < 12; ++i) tasks[i].taskId = 101 + i;
  // `shown` is a range of indexes whose end is not included. Pending task 111 sits at index 10, so
  // its group starts at 10 and is cut at the size of the list: {10, 12} and not {10, 20}. The
  // order of the pending ids does not matter, only that of the tasks.
  const struct {
    std::vector<int> pending;
    std::pair<int, int> shown;
  } cases[] = {
      {{111}, {10, 12}},      // the first ten are done
      {{103}, {0, 10}},       // one of the first ten is left
      {{112, 103}, {0, 10}},  // the earlier group comes first
      {{}, {0, 0}},           // nothing left to do
      {{999}, {0, 0}},        // an id of no task
  };
  for (const auto& [pending, shown] : cases)
    EXPECT_EQ(ContestUIScreen::TaskGroup(tasks, pending, 10), shown) << testing::PrintToString(pending);
}

TEST(ContestEmail, AnAddressHoldsADotAndAnAtAndEndsInNeither) {
  for (const char* good : {"asha@example.org", "a.b@c.d"}) EXPECT_TRUE(ContestUIScreen::IsEmailAddress(good)) << good;
  // Each of these breaks the rule in its own way: empty, no dot, no at sign, a dot at the end, an
  // at sign at the end.
  for (const char* bad : {"", "asha@example", "asha.example.org", "asha@example.", "asha.org@"})
    EXPECT_FALSE(ContestUIScreen::IsEmailAddress(bad)) << bad;
}

/// The menu on a fresh install, with the in-process servers.
class ContestScreenTest : public testing::Test {
 protected:
  // Prepares the options but starts no game, so a test can start one, end it and start it again on
  // the same folder. The clock stands 4 days and 21 hours less 40 seconds into a week, which
  // leaves 2 days, 3 hours and 40 seconds: the countdown reads 2 D : 03 H : 00 M as long as no
  // more than those 40 seconds go by.
  ContestScreenTest() {
    std::filesystem::remove_all(root);
    options.engine.dataFolder = root;
    // Two days and three hours before the week's end.
    options.engine.unixTime =
        server::kFirstWeekStart + 9 * server::kWeekSeconds + 4 * server::kDaySeconds + 21 * 3600 - 40;
  }
  ~ContestScreenTest() override {
    // The game has to end before its data folder is removed.
    game.reset();
    std::filesystem::remove_all(root);
  }

  // Goes from the menu to a contest screen with no pop-up over it. It may be called again in the
  // same game: the sign-in is then skipped, and a pop-up that does not come back is simply not
  // closed.
  void Enter() {
    ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    if (!OmbrelSocial::Instance()->IsLoggedIn()) {
      game->Wait(0.2f);
      // The callback is left empty because the test waits on IsLoggedIn instead. The login stays
      // open until its own dialog is answered.
      OmbrelSocial::Instance()->CallSocialLogin({});
      ASSERT_TRUE(game->Press("SignInOk")) << game->Failure();
      ASSERT_TRUE(game->Until([] { return OmbrelSocial::Instance()->IsLoggedIn(); })) << game->Failure();
    }
    ASSERT_TRUE(game->Press("ZorlContestJoin")) << game->Failure();
    ASSERT_TRUE(game->UntilScreen(UIScreenID::ZorlContest)) << game->Failure();
    // Taken before the wait for the tasks, while the countdown is still within its first 40
    // seconds.
    weekLeft = game->Dump().texts;
    ASSERT_TRUE(game->UntilText("Points: ", 20)) << game->Failure();
    EXPECT_FALSE(game->CanPress("EmailClose") && game->Shows("HOW TO WIN")) << "one pop-up at a time";
    if (game->CanPress("EmailClose")) {
      ASSERT_TRUE(game->Press("EmailClose"));
    }
    if (game->CanPress("RulesOk")) {
      ASSERT_TRUE(game->Press("RulesOk"));
    }
  }
  // Counts task rows by the label that starts their points text, so a row without that text would
  // not be counted.
  int Tasks() const {
    int rows = 0;
    for (const std::string& text : game->Dump().texts) rows += text.starts_with("Points: ");
    return rows;
  }

  /// Of this process alone, since other checkouts may run the same test at the same time.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      fmt::format("taviq-contest-screen-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(),
                  getpid());
  GameOptions options;
  std::vector<std::string> weekLeft;  ///< The texts as the contest screen opened.
  std::optional<Driver> game;
};

TEST_F(ContestScreenTest, ShowsTheFirstTenTasksScoreAndRankAndPaysTheDailyRewardOncePerDay) {
  game.emplace(options);
  Enter();
  EXPECT_EQ(Tasks(), 10);
  EXPECT_TRUE(game->Shows("Score: 0"));
  EXPECT_TRUE(game->Shows("Rank:  NA"));
  EXPECT_THAT(weekLeft, testing::Contains("Contest ends in: \n2 D : 03 H : 00 M"));
  // Compared with the purse before the claim, so that the coins a new player starts with do not
  // matter.
  const int coins = StoreManager::Instance()->GetCoins();
  ASSERT_TRUE(game->Press("Claim")) << game->Failure();
  game->Wait(0.5f);
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), coins + ZorlContestManager::Instance()->dailyRewardValue);
  EXPECT_FALSE(game->CanPress("Claim"));
  ASSERT_TRUE(game->Press("Back") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  // Back on the same day: the claim has to be remembered, and the coins checked below must not
  // have been paid a second time.
  Enter();
  EXPECT_FALSE(game->CanPress("Claim"));
  EXPECT_TRUE(game->Shows("CLAIMED TODAY"));
  EXPECT_EQ(StoreManager::Instance()->GetCoins(), coins + ZorlContestManager::Instance()->dailyRewardValue);
}

TEST_F(ContestScreenTest, TheEmailPromptPutAsideStaysAsideAndTheDayTilesOnlyShowTheDay) {
  // Goes in by hand instead of through `Enter`, which would close the e-mail prompt without a
  // word; here the prompt has to be seen.
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  game->Wait(0.2f);
  OmbrelSocial::Instance()->CallSocialLogin({});
  ASSERT_TRUE(game->Press("SignInOk") && game->Press("ZorlContestJoin")) << game->Failure();
  ASSERT_TRUE(game->UntilScreen(UIScreenID::ZorlContest) && game->UntilText("Points: ", 20)) << game->Failure();
  ASSERT_TRUE(game->CanPress("EmailClose")) << "a player without an address is asked for one";
  ASSERT_TRUE(game->Press("EmailClose"));
  game->Wait(0.5f);
  if (game->CanPress("RulesOk")) {
    ASSERT_TRUE(game->Press("RulesOk"));
  }

  const ContestUIScreen& screen = *scenes::FindFirst<ContestUIScreen>();
  // The state of the tiles in order, index 0 for Day1. A tile without a link counts as off, which
  // keeps the others in their places.
  const auto daysOn = [&] {
    std::vector<bool> on;
    for (const Ref<ui::Toggle>& day : screen.dayToggleList) on.push_back(day && day->IsOn());
    return on;
  };
  const std::vector<bool> today = daysOn();
  ASSERT_EQ(std::ranges::count(today, true), 1);
  // Any tile but today's will do: Day2 if today is the first, otherwise Day1.
  const int other = today[0] ? 2 : 1;
  EXPECT_FALSE(game->CanPress("Day" + std::to_string(other)));
  const ui::ControlInfo tile = ui::Inspect(*screen.dayToggleList[other - 1]);
  // Press goes by what can be pressed, and this tile cannot, so the finger is put on its place
  // instead. Tap takes fractions of the screen: (640, 360) on 1280 by 720 is (0.5, 0.5).
  game->Tap(tile.touchPoint / Vec2(application::ScreenSize()));
  game->Wait(0.5f);
  EXPECT_EQ(daysOn(), today) << "a tile that is pressed changes nothing";

  // Neither coming back nor starting again asks again.
  ASSERT_TRUE(game->Press("Back") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  // The first visit comes back within the same game. The restart at the end of the pass makes the
  // second visit one of a new session on the same saved data.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(game->Press("ZorlContestJoin")) << game->Failure();
    ASSERT_TRUE(game->UntilScreen(UIScreenID::ZorlContest) && game->UntilText("Points: ", 20)) << game->Failure();
    game->Wait(1);
    EXPECT_FALSE(game->CanPress("EmailClose")) << visit;
    game.reset();
    game.emplace(options);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    game->Wait(0.5f);
  }
}

TEST_F(ContestScreenTest, TheTaskEndScreenShowsThePointsSentAndReportsItsOwnVerdict) {
  // The two won Gameplay rows must keep their order, since the first uses up what the server will
  // count. The points start at 120, so a counted win shows 120 + 50 = 170. For a won video task
  // the overlay states 3 and 4 stand for a finished recording and 2 does not.
  const struct {
    ContestTaskType type;
    bool matchWon;
    int overlayState;  ///< what the capture overlay last reported
    bool won;
    const char* points;  ///< once the server has answered
    const char* total;
    bool offersShare;
  } cases[] = {
      {ContestTaskType::Gameplay, true, 0, true, "Points Earned : 50", "Contest Points : 170", true},
      // Counted once: the server refuses it again, and the screen then says what it did get.
      {ContestTaskType::Gameplay, true, 0, true, "Points Earned : 0", "Contest Points : 120", false},
      // A lost match earns nothing, and so offers no share for a bonus.
      {ContestTaskType::Gameplay, false, 0, false, "Points Earned : 0", "Contest Points : 120", false},
      {ContestTaskType::VideoShare, false, 3, false, "Points Earned : 0", "Contest Points : 120", false},
      {ContestTaskType::VideoShare, true, 3, true, "Points Earned : 50", "Contest Points : 170", false},
      // A won match without a finished recording is no video task done, and "Menu" must not say otherwise.
      {ContestTaskType::VideoShare, true, 2, false, "Points Earned : 0", "Contest Points : 120", false},
      {ContestTaskType::VideoShare, true, 4, true, "Points Earned : 50", "Contest Points : 170", false},
  };
  game.emplace(options);
  Enter();
  ASSERT_TRUE(game->Press("Back") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  game->Wait(1);
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  // Returns a copy, because the loop below replaces the list in which the task was found.
  const auto served = [&](ContestTaskType type) {
    return *std::ranges::find(contest.totalTasks, type, &ZorlContestManager::ContestTaskData::type);
  };
  const Task gameplay = served(ContestTaskType::Gameplay);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << (c.won ? " won" : " lost"));
    // Lives for one pass only, so the manager's pointer to it is taken back at the end of the
    // pass.
    Challenge match;
    match.challengeStatus = c.matchWon ? ChallengeStatus::Completed : ChallengeStatus::Failed;
    // Stands in for a real recording: the manager hears the state through the same listener that
    // the overlay reports to.
    VideoRecordManager::Instance()->listener.OnCaptureOverlayStateChanged(c.overlayState);
    SeriesModeManager::Instance()->currentSeriesChallenges = &match;
    // The served task's id and reward, which the server counts once.
    contest.totalTasks = {Task{.type = c.type, .taskId = gameplay.taskId, .reward = 50, .challenge = {}},
                          Task{.type = ContestTaskType::SendGift, .taskId = 8, .reward = 20, .challenge = {}}};
    // Clears only what the game remembers. The server still knows the tasks it has counted, and
    // the second row depends on that.
    contest.completedTasks.clear();
    contest.currentTask = contest.totalTasks[0];
    contest.isPlayingContestTask = true;
    contest.totalContestPointsEarned = 120;
    OpenScreen(UIScreenID::TaskEndScreen);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::TaskEndScreen)) << game->Failure();
    EXPECT_TRUE(game->UntilText(c.points)) << game->Failure();
    // Leaves time for a late answer, so the figures below are those that stay and not ones shown
    // in passing.
    game->Wait(1);
    EXPECT_TRUE(game->Shows(c.points));
    EXPECT_TRUE(game->Shows(c.total));
    EXPECT_TRUE(game->Shows(c.won ? "TASK COMPLETE" : "TASK FAILED"));
    EXPECT_EQ(game->CanPress("Share"), c.offersShare) << "the bonus is offered only for a won match the server counted";
    ASSERT_TRUE(game->Press("Menu") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    // This list follows the screen's verdict, not the server's: the second row's win earns nothing
    // and is still entered.
    EXPECT_EQ(contest.completedTasks, c.won ? std::vector<int>{gameplay.taskId} : std::vector<int>{});
    EXPECT_FALSE(contest.isPlayingContestTask);
    SeriesModeManager::Instance()->currentSeriesChallenges = nullptr;
  }
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST_F(ContestScreenTest, APressedTaskStartsItsMatchAsATaskOfTheContest) {
  // The names are those of the buttons, and so the places of the tasks in the list. Only the last
  // case names its fourth value: going online stays in the menu's scene.
  const struct {
    const char* task;
    GameMode mode;
    UIScreenID screen;
    bool leavesTheMenu = true;
  } cases[] = {
      {"Task1", GameMode::Series, UIScreenID::ChallengeInfo},  // a match task goes on from its situation
      {"Task8", GameMode::Dominator, UIScreenID::DominatorChallenge},
      {"Task6", GameMode::MultiPlayer, UIScreenID::Multiplayer, false},  // playing online opens the lobby itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.task);
    // A new game for each task, since the first two leave the menu for another scene. The data
    // folder stays the same, so the later passes are already signed in or sign in again as `Enter`
    // finds it.
    game.emplace(options);
    Enter();
    ASSERT_TRUE(game->Press(c.task)) << game->Failure();
    ASSERT_TRUE(game->UntilScreen(c.screen, 30)) << game->Failure();
    EXPECT_EQ(GameManager::Instance()->GetCurrentScene() != Scenes::MainMenu, c.leavesTheMenu);
    EXPECT_EQ(GameManager::Instance()->gameMode, c.mode);
    const ZorlContestManager& contest = *ZorlContestManager::Instance();
    EXPECT_TRUE(contest.isPlayingContestTask);
    // The fifth character is the place counted from 1: "Task8" gives '8' - '1' = 7, the eighth
    // task. This holds for places of one digit.
    EXPECT_EQ(contest.currentTask.taskId, contest.totalTasks[c.task[4] - '1'].taskId);
    game.reset();
  }
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST_F(ContestScreenTest, SuperSixesAndTestMatchTasksStartTheirOwnMatch) {
  // Looks the manager up at each call, because the game it belongs to is replaced halfway through,
  // and returns a copy of the task.
  const auto task = [](ContestTaskType type) {
    const auto& tasks = ZorlContestManager::Instance()->totalTasks;
    return *std::ranges::find(tasks, type, &ZorlContestManager::ContestTaskData::type);
  };
  game.emplace(options);
  Enter();
  // Called directly, so the task does not need a row among the ten on the screen.
  ContestUIScreen::StartTask(task(ContestTaskType::SuperSixesMode));
  ASSERT_TRUE(game->UntilScreen(UIScreenID::HitSixerChallengeScreen, 30)) << game->Failure();
  EXPECT_EQ(game->Dump().scene, "InGameStadium_Ice");
  EXPECT_EQ(GameManager::Instance()->gameMode, GameMode::HitSixer);
  const SuperSixesChallenge* sixes = SuperSixesModeManager::Instance()->currentChallenge;
  ASSERT_NE(sixes, nullptr);
  EXPECT_EQ(sixes->challengeConditions.targetDistance, 80);
  EXPECT_EQ(sixes->challengeConditions.chances, 3);
  EXPECT_TRUE(ZorlContestManager::Instance()->IsPlaying(ContestTaskType::SuperSixesMode));

  // The first half ends in a stadium, so the second begins with a game of its own to be back at
  // the menu.
  game.reset();
  game.emplace(options);
  Enter();
  ContestUIScreen::StartTask(task(ContestTaskType::TestMatch));
  // Which stadium it is does not matter here, so only the start of the scene's name is compared.
  ASSERT_TRUE(game->Until([&] { return game->Dump().scene.starts_with("InGameStadium"); }, 30)) << game->Failure();
  EXPECT_EQ(GameManager::Instance()->gameMode, GameMode::TestMatch);
  EXPECT_EQ(GameManager::Instance()->numberOfOvers, 20);
  EXPECT_TRUE(ZorlContestManager::Instance()->IsPlaying(ContestTaskType::TestMatch));
}

TEST_F(ContestScreenTest, SuperSixesAndTestMatchTasksAreJudgedByTheirOwnResults) {
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  // Each case sets both results, and some set them against each other: a failed super sixes
  // attempt beside a won test match must lose, and a drawn test match beside a completed attempt
  // must lose too. A screen that read the wrong one would be caught.
  const struct {
    ContestTaskType type;
    ChallengeStatus sixes;
    WinningCondition test;
    bool won;
  } cases[] = {
      {ContestTaskType::SuperSixesMode, ChallengeStatus::Completed, WinningCondition::NONE, true},
      {ContestTaskType::SuperSixesMode, ChallengeStatus::Failed, WinningCondition::WON, false},
      {ContestTaskType::TestMatch, ChallengeStatus::Completed, WinningCondition::WON, true},
      {ContestTaskType::TestMatch, ChallengeStatus::Completed, WinningCondition::DRAW, false},
      {ContestTaskType::TestMatch, ChallengeStatus::Completed, WinningCondition::LOST, false},
  };
  // Declared outside the loop and used again in each pass; the manager's pointer to it is cleared
  // at the end of the pass all the same.
  SuperSixesChallenge attempt;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.type) << " " << static_cast<int>(c.test));
    attempt.challengeStatus = c.sixes;
    SuperSixesModeManager::Instance()->currentChallenge = &attempt;
    TestMatchData& test = *TestMatchData::Instance();
    test.result = c.test;
    // Set so that its clearing can be seen below once the test match has been judged.
    test.isTestMatchStarted = true;
    contest.totalTasks = {Task{.type = c.type, .taskId = 7, .reward = 50, .challenge = {}},
                          Task{.type = ContestTaskType::SendGift, .taskId = 8, .reward = 20, .challenge = {}}};
    contest.completedTasks.clear();
    contest.currentTask = contest.totalTasks[0];
    contest.isPlayingContestTask = true;
    OpenScreen(UIScreenID::TaskEndScreen);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::TaskEndScreen)) << game->Failure();
    EXPECT_TRUE(game->Shows(c.won ? "TASK COMPLETE" : "TASK FAILED"));
    EXPECT_EQ(contest.completedTasks, c.won ? std::vector<int>{7} : std::vector<int>{});
    // A judged test match is over: nothing of it is left to go on with.
    if (c.type == ContestTaskType::TestMatch) {
      EXPECT_FALSE(test.isTestMatchStarted);
    }
    ASSERT_TRUE(game->Press("Menu") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    SuperSixesModeManager::Instance()->currentChallenge = nullptr;
  }
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST_F(ContestScreenTest, TheVideoRecorderLivesAcrossScenesAndSaysSoWhenNothingIsDrawnToRecord) {
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  VideoRecordManager* recorder = VideoRecordManager::Instance();
  // State 3 is one that counts as a finished recording, so a recorder that kept it would claim a
  // video that was never made.
  recorder->listener.OnCaptureOverlayStateChanged(3);  // what an earlier recording left
  // The start fails because nothing is drawn in this run, and yet it has to forget the old state
  // first; the checks below cover both.
  EXPECT_FALSE(recorder->StartRecording());
  EXPECT_EQ(recorder->GetCurrentState(), 0) << "a new recording forgets the last one";
  EXPECT_FALSE(recorder->WasVideoRecorded());
  EXPECT_TRUE(game->UntilText("Nothing is drawn on screen, so no video is recorded")) << game->Failure();
  // A refused start must not even leave an empty folder behind.
  EXPECT_FALSE(std::filesystem::exists(root / "Videos"));

  // Leaves the menu for a match, so that a recorder tied to the menu's scene would be gone or
  // replaced by the time its address is compared.
  ASSERT_TRUE(game->Press("spBtnQuickPlay")) << game->Failure();
  ASSERT_TRUE(game->Until([&] { return game->Dump().scene.starts_with("InGameStadium"); }, 30)) << game->Failure();
  EXPECT_EQ(VideoRecordManager::Instance(), recorder);
  EXPECT_NE(ZorlContestTaskLoader::Instance(), nullptr);
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST_F(ContestScreenTest, AVideoTaskSignsInToTheGamesServiceAndStartsFromThePictureRecording) {
  game.emplace(options);
  Enter();
  // `Enter` signs in to the social network; the games service is a login of its own, and the click
  // below has to bring it about.
  OmbrelGames::Instance()->SignOut();
  ContestUIScreen* screen = scenes::FindFirst<ContestUIScreen>();
  ASSERT_NE(screen, nullptr);
  const auto& tasks = ZorlContestManager::Instance()->totalTasks;
  const auto video = std::ranges::find(tasks, ContestTaskType::VideoShare, &Task::type);
  ASSERT_NE(video, tasks.end());
  // Goes through the handler of a click, so the task does not need to be among the rows shown.
  screen->OnContestTaskItemClick(*video);
  ASSERT_TRUE(game->Until([&] { return game->CanPress("StartVideoTask"); })) << game->Failure();
  EXPECT_TRUE(OmbrelGames::Instance()->IsLoggedIn());
  EXPECT_EQ(SaveManager::GetString(ContestUIScreen::kGamesServiceIdKey), OmbrelGames::Instance()->GetUserId());
  EXPECT_FALSE(ZorlContestManager::Instance()->isPlayingContestTask) << "nothing starts before the picture's button";

  // Closing the picture only puts the task aside; the next click has to bring the picture up
  // again.
  ASSERT_TRUE(game->Press("VideoTaskClose")) << game->Failure();
  EXPECT_FALSE(game->CanPress("StartVideoTask"));
  screen->OnContestTaskItemClick(*video);  // signed in now: the picture at once
  // Asserted without waiting: with the player signed in there is no answer to wait for, so the
  // picture must be there when the handler returns.
  ASSERT_TRUE(game->CanPress("StartVideoTask"));
  // Planted so that the 0 checked after the start can only come from a reset and not from a
  // recorder that was never used.
  VideoRecordManager::Instance()->listener.OnCaptureOverlayStateChanged(3);  // what an earlier recording left
  ASSERT_TRUE(game->Press("StartVideoTask")) << game->Failure();
  EXPECT_FALSE(game->CanPress("StartVideoTask"));
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  EXPECT_TRUE(contest.IsPlaying(ContestTaskType::VideoShare));
  EXPECT_EQ(contest.currentTask.taskId, video->taskId);
  EXPECT_EQ(VideoRecordManager::Instance()->GetCurrentState(), 0) << "the recording has started afresh";
  // The match of a video task opens on its situation, as that of a plain match task does, and runs
  // in the series mode.
  ASSERT_TRUE(game->UntilScreen(UIScreenID::ChallengeInfo, 30)) << game->Failure();
  EXPECT_EQ(GameManager::Instance()->gameMode, GameMode::Series);
}

}  // namespace
}  // namespace taviq

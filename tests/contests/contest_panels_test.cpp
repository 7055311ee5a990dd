/*
 * Plays the contest screens from end to end: the game is driven by button presses against a
 * companion server that runs in the same process. The fixture owns both, and a temporary folder
 * for what they save. `Start` replaces the game while server and folder live on, so a test can
 * move the clock or begin a new session and see what was remembered. Results are read from the
 * screen, from the singletons of the running game and from the server's answers. The tier names of
 * the week's end are checked without a game.
 */
#include "contests/contest_panels.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "content/screens/contest/contest_screens.h"
#include "content/theme/theme.h"
#include "contests/contest_leaderboard_ui.h"
#include "contests/contest_ui_screen.h"
#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "contests/sign_in.h"
#include "data/save_manager.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/downloads/content_links.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/main_menu/main_menu.h"
#include "modes/series/series_mode_manager.h"
#include "multiplayer/match_maker.h"
#include "server/companion_server.h"
#include "server/contest/contest_calendar.h"

namespace taviq {
namespace {

using Rows = ZorlContestWeekEndScreen::Rows;

// Makes rows in rank order, which the expected tiers depend on. For i = 3 the row is {3, "P3", "",
// 3, 97, 0}.
Rows Named(int count) {
  Rows rows;
  for (int i = 1; i <= count; ++i) rows.push_back({i, "P" + std::to_string(i), "", i, 100 - i, 0});
  return rows;
}

TEST(ContestWeekEnd, TheTiersNameTheFirstThreeTheNextSevenAndTheNextTenOrNobodyWithFewerThanTwenty) {
  using Tiers = std::array<std::string, 3>;
  // Nineteen rows would fill the first two tiers and most of the third, yet the rule is all or
  // nothing: three empty strings.
  EXPECT_EQ(ZorlContestWeekEndScreen::TierNames(Named(19)), (Tiers{}));
  EXPECT_EQ(ZorlContestWeekEndScreen::TierNames(Rows{}), (Tiers{}));
  const Tiers full{"P1, P2, P3", "P4, P5, P6, P7, P8, P9, P10", "P11, P12, P13, P14, P15, P16, P17, P18, P19, P20"};
  EXPECT_EQ(ZorlContestWeekEndScreen::TierNames(Named(20)), full);
  EXPECT_EQ(ZorlContestWeekEndScreen::TierNames(Named(25)), full);  // rows 21 to 25 are not shown
}

/// The game against a server of its own whose clock the test moves, two days and three hours before the end of
/// week 10; each `Start` is the game started again on the same installation.
class ContestPanelsTest : public testing::Test {
 protected:
  // Ten whole weeks after the first one began. Counting that one as week 1, this is the moment at
  // which week 10 ends and week 11 begins.
  static constexpr std::time_t kWeekTenEnd = server::kFirstWeekStart + 10 * server::kWeekSeconds;

  ContestPanelsTest() {
    // Process ids come round again, so a folder left by an earlier run may bear this name; its
    // accounts and saved games would spoil the fresh install.
    std::filesystem::remove_all(root);
    // The clock reads `now` at each call, so a test moves the server's time by assigning to it.
    // Port 0 lets the system pick a free port, which `Start` then learns from WebPort().
    ServerOptions settings{.clock = [this] { return now.load(); }, .webPort = 0, .gamePort = 0};
    settings.contentFolders = resources::Folders();
    for (std::string& folder : settings.contentFolders) folder += "/server";
    settings.dataFolder = (root / "server").string();
    server.emplace(std::move(settings));
    EXPECT_TRUE(server->Start());
  }
  ~ContestPanelsTest() override {
    // The game goes before the server it talks to, and both go before the folder they keep their
    // data in.
    game.reset();
    server.reset();
    std::filesystem::remove_all(root);
  }

  // Starts the game, ending the one that runs, and waits for the menu and for the login. A failed
  // ASSERT in here leaves only this helper: the failure is recorded, but the calling test runs on.
  void Start() {
    game.reset();
    GameOptions options;
    options.engine.dataFolder = (root / "game").string();
    options.server = "http://127.0.0.1:" + std::to_string(server->WebPort());
    game.emplace(options);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
    ASSERT_TRUE(game->Until([] { return NetworkManager::Instance()->IsLoggedIn(); })) << game->Failure();
    game->Wait(0.5f);
  }
  /// Through the sign-in pop-up and the social network's sign-in when the player has no account yet.
  void EnterContest() {
    ASSERT_TRUE(game->Press("ZorlContestJoin")) << game->Failure();
    game->Wait(0.5f);
    // The pop-up comes only for a player without an account. After a restart on the same data the
    // contest may open at once, and this step is then passed over.
    if (game->CanPress("Social")) {
      ASSERT_TRUE(game->Press("Social") && game->Press("SignInOk")) << game->Failure();
    }
    ASSERT_TRUE(game->UntilScreen(UIScreenID::ZorlContest)) << game->Failure();
    // The text belongs to the task rows, so its arrival shows that the server's tasks are on the
    // screen; pop-ups are looked for after that.
    ASSERT_TRUE(game->UntilText("Points: ", 20)) << game->Failure();
    // The e-mail prompt is tried first, since the rules may come up only once it has been closed.
    // Either may be missing, which is no failure.
    for (const char* popUp : {"EmailClose", "RulesOk"})
      if (game->CanPress(popUp)) {
        ASSERT_TRUE(game->Press(popUp)) << game->Failure();
      }
  }
  /// The rows of the leaderboard that are shown, and which of them stands out.
  std::vector<std::pair<std::string, bool>> ShownRows() const {
    std::vector<std::pair<std::string, bool>> rows;
    // The search also finds rows that are switched off, so these are left out by hand; otherwise
    // names that nobody can see would count as shown.
    for (const LeaderboardPlayerItem* row : scenes::FindAll<LeaderboardPlayerItem>())
      if (row->Object().IsActive()) rows.emplace_back(row->playerData.name, row->IsHighlighted());
    return rows;
  }

  /// Of this process alone, since other checkouts may run the same test at the same time.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      fmt::format("taviq-contest-panels-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(),
                  getpid());
  // Atomic because the server may read it from another thread while the test assigns to it. It is
  // declared before the server, and so outlives it.
  std::atomic<std::time_t> now = kWeekTenEnd - 2 * server::kDaySeconds - 3 * 3600 - 40;
  std::optional<CompanionServer> server;
  std::optional<Driver> game;
};

TEST_F(ContestPanelsTest, TheBoardsHighlightThePlayerAndANewWeekShowsLastWeeksWinnersAndStartsAfresh) {
  Start();
  EXPECT_FALSE(game->Shows("A NEW CONTEST WEEK"));  // a first week has no end to tell of
  EnterContest();
  ASSERT_TRUE(game->Press("Claim")) << game->Failure();
  game->Wait(0.5f);
  EXPECT_FALSE(game->CanPress("Claim"));
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  // Copied, as are the task's id and the points below: the manager belongs to this run of the
  // game, and the checks after the restart fetch it afresh.
  const std::string me = contest.userData.name;
  ASSERT_FALSE(me.empty());
  // Every task of the week, for their points: more than any computer user's, so that the player tops the board.
  ASSERT_FALSE(contest.totalTasks.empty());
  const int task = contest.totalTasks.front().taskId;
  int points = 0;
  for (const ZorlContestManager::ContestTaskData& done : contest.totalTasks) {
    // One at a time: the answers of one request name all go to the callbacks waiting when the first comes.
    std::optional<bool> added;
    // The callback writes to a local of this pass, so the pass may not end before the answer has
    // come. The optional tells an answer still on its way from a refusal.
    contest.AddCompletedTask(done.taskId, done.reward, [&](bool ok) { added = ok; });
    ASSERT_TRUE(game->Until([&] { return added.has_value(); }) && *added) << done.taskId;
    // Adds up what the server should show for the player among last week's winners. The daily
    // reward claimed above is left out of the sum.
    points += done.reward;
  }

  ASSERT_TRUE(game->Press("LeaderBoardsORREwards")) << game->Failure();
  ASSERT_TRUE(game->UntilText(me)) << game->Failure();
  // The player's own row has to stand out while that of another does not, so a board that
  // highlights every row fails as well.
  EXPECT_THAT(ShownRows(), testing::Contains(std::pair{me, true}));
  EXPECT_THAT(ShownRows(), testing::Contains(std::pair{std::string("Kiran Vashti"), false}));
  EXPECT_TRUE(game->Shows("Rs 14500"));              // the prizes of the ten places
  EXPECT_FALSE(game->CanPress("LastWeeksWinners"));  // no week has ended yet
  ASSERT_TRUE(game->Press("NearBoard")) << game->Failure();
  EXPECT_THAT(ShownRows(), testing::Contains(std::pair{me, true}));

  ASSERT_TRUE(game->Press("ZorlContestTerms") && game->UntilScreen(UIScreenID::ZorlContestTermsAndInfo));
  EXPECT_TRUE(game->Shows("TERMS OF THE WEEKLY CONTEST"));
  // Terms and information share one screen ID, so reaching the screen proves little; the text of
  // the other page must also be absent.
  EXPECT_FALSE(game->Shows("HOW THE CONTEST WORKS"));
  ASSERT_TRUE(game->Press("Close") && game->UntilScreen(UIScreenID::ZorlContest)) << game->Failure();
  game->Wait(1);
  if (game->CanPress("EmailClose")) {
    ASSERT_TRUE(game->Press("EmailClose"));  // it asks each time the screen comes back
  }
  ASSERT_TRUE(game->Press("ZorlContestInfo") && game->UntilScreen(UIScreenID::ZorlContestTermsAndInfo))
      << game->Failure();
  EXPECT_TRUE(game->Shows("HOW THE CONTEST WORKS"));
  EXPECT_FALSE(game->Shows("TERMS OF THE WEEKLY CONTEST"));

  // One hour into week 11. The server runs on through the change and has to close week 10 by
  // itself, while the game, started again, meets the new week with the saved data of the old one.
  now = kWeekTenEnd + 3600;
  Start();
  ASSERT_TRUE(game->UntilText("A NEW CONTEST WEEK")) << game->Failure();
  ASSERT_TRUE(game->Press("WeekEndClose")) << game->Failure();
  EnterContest();
  EXPECT_TRUE(game->Shows("Score: 0"));
  EXPECT_TRUE(game->Shows("Rank:  NA"));
  EXPECT_TRUE(game->CanPress("Claim"));  // another day, another reward
  EXPECT_TRUE(ZorlContestManager::Instance()->completedTasks.empty());
  // The first task was completed in week 10; that its button can be pressed again shows that the
  // completed tasks do not carry over.
  EXPECT_TRUE(game->CanPress("Task" + std::to_string(task)));
  ASSERT_TRUE(game->Press("LeaderBoardsORREwards")) << game->Failure();
  ASSERT_TRUE(game->Until([&] { return game->CanPress("LastWeeksWinners"); })) << game->Failure();
  ASSERT_TRUE(game->Press("LastWeeksWinners") && game->UntilScreen(UIScreenID::LastWeeksWinnerScreen));
  ASSERT_TRUE(game->UntilText(me)) << game->Failure();
  EXPECT_TRUE(game->Shows(std::to_string(points)));
  EXPECT_THAT(ShownRows(), testing::Contains(std::pair{me, true}));
  ASSERT_TRUE(game->Press("Close") && game->UntilScreen(UIScreenID::ZorlContest)) << game->Failure();
  // The clock has not moved since the notice was closed, so its absence must come from something
  // that was kept across the restart.
  Start();
  EXPECT_FALSE(game->Shows("A NEW CONTEST WEEK"));  // once a week
}

// The bonus for a share after a match task, the whole way: the task-end screen of a won match offers the share once the
// server has counted the match, the share goes to the social network, and the contest server counts the bonus that the
// screen then reports. A match counted already, or lost, offers none, and the screen shows only what was granted.
TEST_F(ContestPanelsTest, AShareAfterAWonMatchTaskEarnsOneBonusOfTheTasksReward) {
  Start();
  EnterContest();
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  const auto task =
      std::ranges::find(contest.totalTasks, ContestTaskType::Gameplay, &ZorlContestManager::ContestTaskData::type);
  ASSERT_NE(task, contest.totalTasks.end());
  // Asks the server for the player's awards instead of trusting the screen. Each award is an entry
  // of its own, so a match and its bonus add two. Without an answer the list is {-1}, which cannot
  // pass for a real one.
  const auto points = [&] {
    std::optional<std::vector<int>> pieces;
    contest.GetPlayerContestInfo([&](const std::vector<int>&, const std::vector<int>& read, int) { pieces = read; });
    EXPECT_TRUE(game->Until([&] { return pieces.has_value(); })) << game->Failure();
    return pieces.value_or(std::vector<int>{-1});
  };
  // Puts the game in the state that a finished task match leaves behind, without playing one.
  // Everything is set before the screen opens, because the verdict is drawn from it.
  const auto end = [&](bool won) {
    // Static because the series manager keeps a pointer to it after this lambda has returned; each
    // call then overwrites the status of the same object.
    static Challenge match;
    match.challengeStatus = won ? ChallengeStatus::Completed : ChallengeStatus::Failed;
    SeriesModeManager::Instance()->currentSeriesChallenges = &match;
    contest.currentTask = *task;
    contest.isPlayingContestTask = true;
    OpenScreen(UIScreenID::TaskEndScreen);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::TaskEndScreen)) << game->Failure();
  };
  // What the server holds already is the starting point. Each award the test expects is added to
  // this list, and the whole list is compared, so an award too many fails just as a missing one
  // does.
  std::vector<int> earned = points();
  const std::string reward = std::to_string(task->reward);

  end(true);
  ASSERT_TRUE(game->Until([&] { return game->CanPress("Share"); })) << game->Failure();
  earned.push_back(task->reward);
  ASSERT_TRUE(game->Press("Share")) << game->Failure();
  game->Wait(0.5f);
  if (game->CanPress("SignInOk")) {  // signed in to the contest through the games service alone, at first
    ASSERT_TRUE(game->Press("SignInOk")) << game->Failure();
  }
  // The match and its bonus together: a task worth 50 must read 100 here.
  ASSERT_TRUE(game->UntilText("Points Earned : " + std::to_string(2 * task->reward))) << game->Failure();
  EXPECT_FALSE(game->CanPress("Share")) << "one bonus for one match";
  earned.push_back(task->reward);
  EXPECT_EQ(points(), earned);
  ASSERT_TRUE(game->Press("Menu") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();

  // The first round wins the same task again, which the server has already counted; the second
  // loses it. Neither may add to the points nor offer a share.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "counted already" : "lost");
    end(won);
    ASSERT_TRUE(game->UntilText("Points Earned : 0")) << game->Failure();
    // Gives a late answer the time to change the text or bring up the button, so that the checks
    // below see the final state.
    game->Wait(1);
    EXPECT_TRUE(game->Shows("Points Earned : 0"));
    EXPECT_FALSE(game->CanPress("Share"));
    ASSERT_TRUE(game->Press("Menu") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  }
  std::optional<bool> forged;
  // The server granted the one bonus for the one counted match above, so it has to refuse this one
  // although the request has the same form.
  contest.AddCompletedTask(-1, task->reward, [&](bool ok) { forged = ok; });  // as the screen reports a bonus
  ASSERT_TRUE(game->Until([&] { return forged.has_value(); })) << game->Failure();
  EXPECT_FALSE(*forged) << "a bonus for a second share that was never made";
  EXPECT_EQ(points(), earned);

  // The share task: its lost match leaves nothing to share; a won one is finished by the share, and counted once.
  const auto share =
      std::ranges::find(contest.totalTasks, ContestTaskType::SocialShare, &ZorlContestManager::ContestTaskData::type);
  ASSERT_NE(share, contest.totalTasks.end());
  // The loss comes first, because the win finishes the task and leaves nothing to try again.
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "share task won" : "share task lost");
    static Challenge match;
    match.challengeStatus = won ? ChallengeStatus::Completed : ChallengeStatus::Failed;
    SeriesModeManager::Instance()->currentSeriesChallenges = &match;
    contest.currentTask = *share;
    contest.isPlayingContestTask = true;
    OpenScreen(UIScreenID::TaskEndScreen);
    ASSERT_TRUE(game->UntilScreen(UIScreenID::TaskEndScreen)) << game->Failure();
    // Each text is compared with the verdict in both rounds, so it has to be absent in the one as
    // surely as it is present in the other.
    EXPECT_EQ(game->Shows("SHARE TO FINISH"), won);
    EXPECT_EQ(game->Shows("TASK FAILED"), !won);
    EXPECT_EQ(game->CanPress("Share"), won);
    if (won) {
      ASSERT_TRUE(game->Press("Share")) << game->Failure();
      ASSERT_TRUE(game->UntilText("TASK COMPLETE")) << game->Failure();
      ASSERT_TRUE(game->UntilText("Points Earned : " + std::to_string(share->reward))) << game->Failure();
      EXPECT_FALSE(game->CanPress("Share"));
      // One entry for the task itself. Had the share also earned a bonus, the server's list would
      // be one longer in the last comparison.
      earned.push_back(share->reward);
    }
    ASSERT_TRUE(game->Press("Menu") && game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  }
  EXPECT_EQ(points(), earned) << "the share task's points, and no bonus for its share";
  SeriesModeManager::Instance()->currentSeriesChallenges = nullptr;
}

TEST_F(ContestPanelsTest, TheSignInPopUpArmedOftenSignsInOnceStoresTheIdAndOpensTheContestWhoseRulesShowOnce) {
  const struct {
    const char* button;
    const char* storedKey;
  } cases[] = {{"GamesService", SignIn::kGamesServiceIdKey}, {"Social", SignIn::kSocialIdKey}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Only the game's folder goes. The game starts as a fresh install while the server keeps what
    // it has, and its folder, from one pass to the next.
    std::filesystem::remove_all(root / "game");
    Start();
    // A fresh install may come up signed in to the games service. The button in the options then
    // signs the player out, and the restart is what brings the game up as a guest.
    if (IsSignedInToGames()) {  // then the next start is a guest's
      ASSERT_TRUE(game->Press("Options") && game->UntilScreen(UIScreenID::Options)) << game->Failure();
      game->Wait(1);
      ASSERT_TRUE(game->Press("G_SignIn")) << game->Failure();
      game->Wait(0.5f);
      ASSERT_FALSE(IsSignedInToGames());
      Start();
    }
    ASSERT_TRUE(NetworkManager::Instance()->isGuest);
    // Opened three times and closed twice, so the button has been armed three times when it is
    // pressed. Were the handlers to add up, one press would sign in more than once.
    for (int opening = 0; opening < 3; ++opening) {
      ASSERT_TRUE(game->Press("ZorlContestJoin")) << game->Failure();
      ASSERT_TRUE(game->CanPress(c.button)) << game->Failure();
      if (opening < 2) {
        ASSERT_TRUE(game->Press("Close")) << game->Failure();
      }
    }
    int changes = 0;
    UIScreenID shown = game->Screen();
    game->afterFrame = [&] { changes += std::exchange(shown, game->Screen()) != shown; };
    ASSERT_TRUE(game->Press(c.button)) << game->Failure();
    if (std::string_view(c.button) == "Social") {
      ASSERT_TRUE(game->Press("SignInOk")) << game->Failure();
    }
    ASSERT_TRUE(game->UntilScreen(UIScreenID::ZorlContest)) << game->Failure();
    // A second sign-in would show only after the first has opened the contest, so the screens are
    // watched a little longer.
    game->Wait(1);
    // The hook holds references to locals of this pass and must be gone before they are.
    game->afterFrame = {};
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(NetworkManager::Instance()->isGuest);
    EXPECT_FALSE(SaveManager::GetString(c.storedKey).empty());
    // The social network gives the player a picture, which the contest screen fetches.
    const std::string& picture = ZorlContestManager::Instance()->userData.imageUrl;
    if (std::string_view(c.button) == "Social") {
      EXPECT_FALSE(picture.empty());
      // Until the download arrives the screen shows the layout's picture, art/tiles/contest; any
      // other texture is taken for the player's own.
      const ContestUIScreen& screen = *scenes::FindFirst<ContestUIScreen>();
      EXPECT_TRUE(game->Until([&] { return screen.playerProfilePic->texture != Texture::Load("art/tiles/contest"); }))
          << game->Failure();
    }
    ASSERT_TRUE(game->UntilText("Points: ", 20)) << game->Failure();
    if (game->CanPress("EmailClose")) {
      ASSERT_TRUE(game->Press("EmailClose"));
    }
    ASSERT_TRUE(game->CanPress("RulesOk"));
    ASSERT_TRUE(game->Press("RulesOk")) << game->Failure();
    // Started again so that the dismissal of the rules has to come from the saved data and not
    // from the memory of the running game.
    Start();
    EnterContest();
    EXPECT_FALSE(game->Shows("HOW TO WIN"));
    EXPECT_EQ(SaveManager::GetInt(MegaContestRules::kDismissedKey), 1);
  }
}

TEST_F(ContestPanelsTest, PrizeLabelsPastTheEndOfThePrizeListAreLeftEmpty) {
  Start();
  const int errors = log::Count(log::Level::Error);
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  // Only the prize labels are linked here. ShowContestFigures has to manage without the board's
  // other texts, and the error count at the end tells whether it did.
  ContestLeaderboardUI& board = SceneObject::Create("Board").Add<ContestLeaderboardUI>();
  std::vector<ui::Text*> labels;
  for (int i = 0; i < 3; ++i) {
    labels.push_back(&SceneObject::Create("Reward" + std::to_string(i)).Add<ui::Text>());
    // Stands for a text left by the layout. A label that is merely skipped would keep it, and so
    // differ from one that was emptied.
    labels.back()->SetText("layout");
    board.rewardTexts.push_back(labels.back());
  }
  // Two prizes for three labels: indexes 0 and 1 are filled, and index 2 lies past the end of the
  // list.
  contest.prizeMoney = {5000, 3000};
  contest.participantCount = 7;
  contest.totalPrizeMoney = 8000;
  board.ShowContestFigures();
  EXPECT_EQ(labels[0]->GetText(), "5000");
  EXPECT_EQ(labels[1]->GetText(), "3000");
  EXPECT_EQ(labels[2]->GetText(), "");
  EXPECT_EQ(log::Count(log::Level::Error), errors);
}

TEST_F(ContestPanelsTest, ARowShowsItsPictureWhenShownAndKeepsTheDrawnOneWhenTheDownloadFails) {
  Start();
  // The rows hang under the menu because it is on screen: a row that is switched on is then truly
  // shown, and so starts its download.
  SceneObject& list = scenes::FindFirst<MainMenu>()->Object();
  const auto row = [&](const std::string& picture, bool shown) {
    SceneObject& made = content::LeaderboardRow().Build(list);
    // Set before the data arrives, so that the hidden row is already hidden when it learns its
    // picture's address.
    made.SetActive(shown);
    LeaderboardPlayerItem& item = *made.Get<LeaderboardPlayerItem>();
    item.UpdateData({7, "Dana Quell", picture, -1, 0, 0});
    return &item;
  };
  const int warnings = log::Count(log::Level::Warn);
  const int errors = log::Count(log::Level::Error);
  LeaderboardPlayerItem* missing = row(ContentLink("taviq/GameData/ContestRewards/none.png"), true);
  LeaderboardPlayerItem* hidden = row(ContentLink("taviq/GameData/ContestRewards/gold_bat.svg"), false);
  // Taken before any frame has run, so these are the pictures drawn with the layout and not
  // downloaded ones.
  const TexturePtr drawn = missing->profileImage->texture, drawnHidden = hidden->profileImage->texture;
  ASSERT_TRUE(drawn && drawnHidden);
  game->Wait(2);
  EXPECT_EQ(missing->profileImage->texture, drawn);
  // Exactly one warning: the missing file is reported once, and the hidden row has tried nothing
  // that could fail.
  EXPECT_EQ(log::Count(log::Level::Warn), warnings + 1);
  EXPECT_EQ(hidden->profileImage->texture, drawnHidden);  // nothing is fetched for a row that is not shown
  // Showing the row has to start the download that was held back, although its data was set long
  // before.
  hidden->Object().SetActive(true);
  ASSERT_TRUE(game->Until([&] { return hidden->profileImage->texture != drawnHidden; })) << game->Failure();
  EXPECT_EQ(log::Count(log::Level::Error), errors);
  EXPECT_EQ(missing->rank->GetText(), "NA");
  EXPECT_EQ(missing->reward->GetText(), "Rs 0");
}

TEST_F(ContestPanelsTest, TheLaunchPanelSkipsOrSignsInToTheSocialNetworkAndTheMatchMakerAndThenMakesWay) {
  Start();
  SceneObject& menu = scenes::FindFirst<MainMenu>()->Object();
  // Builds a new panel for each round, because one that has done its work switches itself off.
  const auto panel = [&] {
    using namespace content;
    return &Shade("SocialLaunch", {Row({SecondaryButton("SkipBtn", "SKIP"), PrimaryButton("Social", "SIGN IN")})})
                .With<SocialLaunchScreen>()
                .Build(menu);
  };
  SceneObject* skipped = panel();
  // Kept to show that skipping leaves the match maker just as it was.
  const MatchMaker::MMState before = MatchMaker::Instance()->currentState;
  ASSERT_TRUE(game->Press("SkipBtn")) << game->Failure();
  EXPECT_FALSE(skipped->ActiveSelf());
  EXPECT_EQ(MatchMaker::Instance()->currentState, before);

  SceneObject* signingIn = panel();
  ASSERT_TRUE(game->Press("Social")) << game->Failure();
  EXPECT_TRUE(signingIn->ActiveSelf());  // it waits for the network's answer
  ASSERT_TRUE(game->Press("SignInOk")) << game->Failure();
  // The panel may close only when the sign-in has been answered, so the checks of both services
  // come after this.
  ASSERT_TRUE(game->Until([&] { return !signingIn->ActiveSelf(); })) << game->Failure();
  EXPECT_TRUE(OmbrelSocial::Instance()->IsLoggedIn());
  // The match maker's login goes straight on to registering the player.
  EXPECT_THAT(MatchMaker::Instance()->currentState,
              testing::AnyOf(MatchMaker::MMState::MMREGISTER, MatchMaker::MMState::MMQUICKREGISTER));
}

}  // namespace
}  // namespace taviq

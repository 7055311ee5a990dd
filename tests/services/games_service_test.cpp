#include <gmock/gmock.h>

#include "contests/ombrel_social.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "services/local/local_games_service.h"
#include "services/ombrel_analytics.h"
#include "services/ombrel_games.h"
#include "services/ombrel_push.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

class GamesServiceTest : public testing::Test {
 protected:
  GamesServiceTest() { game.Wait(0.2f); }

  static OmbrelGames& Games() { return *OmbrelGames::Instance(); }
  void Show(Routine screen) {
    Games().StartRoutine(std::move(screen));
    game.Wait(0.2f);
  }
  static void ReportAWin(int wins) {
    PluginController::CallAchivementID(AchievementNames::First_win);
    PluginController::CallAchivementID(AchievementNames::Immortality, true);
    PluginController::CallLeaderBoardID(LeaderboardNames::Wins, wins);
  }

  Driver game;
};

TEST_F(GamesServiceTest, ReportsCountOnlyWhileSignedInAndShowOnTheServicesScreens) {
  ReportAWin(77);
  Show(Games().ShowAchievements());
  EXPECT_TRUE(Games().IsLoggedIn() && game.Shows("First Win"));
  EXPECT_FALSE(game.Shows("UNLOCKED"));
  game.Back();

  ReportAWin(42);
  ReportAWin(41);
  Show(Games().ShowAchievements());
  EXPECT_TRUE(game.Shows("UNLOCKED") && game.Shows("10%"));
  ASSERT_TRUE(game.Press("GamesBack")) << game.Failure();
  Show(Games().ShowLeaderBoards());
  EXPECT_TRUE(game.Shows("42"));
  EXPECT_FALSE(Games().IsEmailRetrived() || Games().IsEmailRetrived());
}

// Signed in on the social network, the player is known to the service by that account's name, on each of its pages;
// before, by the device's own.
TEST_F(GamesServiceTest, ThePagesNameThePlayerAsHisSocialAccountDoes) {
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  Show(Games().ShowAchievements());
  EXPECT_TRUE(game.Shows(local_games::DisplayName())) << game.Failure();
  ASSERT_TRUE(game.Press("GamesBack")) << game.Failure();

  std::optional<bool> signedIn;
  OmbrelSocial::Instance()->CallSocialLogin([&](bool ok) { signedIn = ok; });
  game.Wait(0.5f);
  ASSERT_TRUE(game.Press("DisplayName")) << game.Failure();
  game.Type("Asha Rao");
  ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return signedIn.has_value(); }));
  ASSERT_TRUE(*signedIn);
  for (Routine (OmbrelGames::*page)() : {&OmbrelGames::ShowAchievements, &OmbrelGames::ShowLeaderBoards}) {
    Show((Games().*page)());
    EXPECT_TRUE(game.Shows("Asha Rao")) << game.Failure();
    EXPECT_FALSE(game.Shows(local_games::DisplayName())) << game.Failure();
    ASSERT_TRUE(game.Press("GamesBack")) << game.Failure();
  }
}

TEST_F(GamesServiceTest, ADeclinedSignInEndsTheWaitForTheScreen) {
  local_games::SetDeclines(true);
  Show(Games().ShowLeaderBoards());
  local_games::SetDeclines(false);
  Games().Activate();
  game.Wait(0.2f);
  EXPECT_TRUE(Games().IsLoggedIn());
  EXPECT_FALSE(game.Shows("LEADERBOARDS"));
}

TEST_F(GamesServiceTest, TheIdDocumentsNameEveryEnumeratorAndBadRecordsAreSkipped) {
  const auto names = [](const std::vector<local_games::Entry>& entries) {
    std::vector<std::string> all;
    for (const local_games::Entry& entry : entries) all.push_back(entry.name);
    return all;
  };
  EXPECT_EQ(names(local_games::LoadEntries(local_games::kAchievementsResource)), TableOf<AchievementNames>().names);
  EXPECT_EQ(names(local_games::LoadEntries(local_games::kLeaderboardsResource)), TableOf<LeaderboardNames>().names);
  EXPECT_THAT(names(local_games::ParseEntries(R"([[0, "A", "a"], [0, "B"], 7, [0, "A", "again"], [0, "C", "c"]])")),
              testing::ElementsAre("A", "C"));
}

TEST_F(GamesServiceTest, EventsGoToAFileAndMessagesComeFromOne) {
  OmbrelAnalytics::Instance()->analyticsKey = "SECRET";
  OmbrelAnalytics::Instance()->StartAnalyticsSession();
  OmbrelAnalytics::Log("Toss", {{"choice", "bat"}});
  const std::string events = files::Read(OmbrelAnalytics::kEventsFile).value_or("");
  EXPECT_THAT(events, testing::HasSubstr(R"("name":"Toss","parameters":{"choice":"bat"})"));
  EXPECT_THAT(events, testing::Not(testing::HasSubstr("SECRET")));

  log::SetLevel(log::Level::Info);
  files::Write(OmbrelPush::kInboxFile, R"({"topic": "PushTaviq", "from": "club"})"
                                       "\nrubbish\n"
                                       R"({"topic": "Other", "from": "stranger"})");
  testing::internal::CaptureStderr();
  game.Wait(11);
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_THAT(logged, testing::AllOf(testing::HasSubstr("from club"), testing::Not(testing::HasSubstr("stranger"))));
}

}  // namespace
}  // namespace taviq

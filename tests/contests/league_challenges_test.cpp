#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "data/save_manager.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/series/series_mode_manager.h"

namespace taviq {
namespace {

// The served league opens a challenge every 48 hours of its clock, which runs 10.5 hours ahead of the server's:
// at this moment the running one (id 3) opened 46.5 hours ago, less a few seconds, so that 1.5 hours are left
// whenever the game reads the server's clock in its first seconds.
constexpr int64_t kWindow = 48 * 3600;
constexpr int64_t kLeagueAhead = 10 * 3600 + 1800;
constexpr int64_t kServerNow = 11'000 * kWindow + 46 * 3600 + 1800 - kLeagueAhead - 20;

class LeagueChallengesTest : public testing::Test {
 protected:
  LeagueChallengesTest() {
    std::filesystem::remove_all(root);
    options.engine.dataFolder = root;
    options.engine.unixTime = kServerNow;
  }
  ~LeagueChallengesTest() override {
    game.reset();
    std::filesystem::remove_all(root);
  }

  bool PopUpShown() const { return game->CanPress("yesBtn"); }

  const std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      fmt::format("taviq-league-{}-{}", testing::UnitTest::GetInstance()->current_test_info()->name(), getpid());
  GameOptions options;
  std::optional<Driver> game;
};

TEST_F(LeagueChallengesTest, TheScreenTellsEachWindowAndOnlyTheRunningChallengeStarts) {
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  ASSERT_TRUE(game->Press("ZorlChallengeBtn")) << game->Failure();
  ASSERT_TRUE(game->UntilScreen(UIScreenID::ZorlLiveChallenge)) << game->Failure();
  // The first opening asks for the server's clock; the rows read it once it has come.
  ASSERT_TRUE(game->Until([&] {
    if (game->Shows("END'S : ")) return true;
    game->Press("Back");
    game->UntilScreen(UIScreenID::MainMenu, 2);
    game->Press("ZorlChallengeBtn");
    game->UntilScreen(UIScreenID::ZorlLiveChallenge, 2);
    return false;
  })) << game->Failure();
  EXPECT_TRUE(game->Shows("END'S : 1.5 hours"));
  EXPECT_TRUE(game->Shows("COMING SOON"));
  EXPECT_TRUE(game->Shows("CHALLENGE EXPIRED"));
  EXPECT_TRUE(game->Shows("REWARD : "));
  for (const char* closed : {"1", "2", "4", "8"}) EXPECT_FALSE(game->CanPress(closed)) << closed;
  ASSERT_TRUE(game->Press("3")) << game->Failure();
  ASSERT_TRUE(game->Until([] { return scenes::Current() != "Menu"; })) << game->Failure();
  EXPECT_EQ(SeriesModeManager::Instance()->currentSeries.seriesName, SeriesName::ZorlChallenge);
  EXPECT_EQ(SeriesModeManager::Instance()->SeriesModeCurrentIndex(), 2);
  // Read again, as the menu's pop-up does after a download: the challenge played last is forgotten, not left pointing
  // into the list that went.
  SeriesModeManager& series = *SeriesModeManager::Instance();
  ASSERT_NE(series.currentSeriesChallenges, nullptr);
  series.RefreshLeague();
  EXPECT_EQ(series.currentSeriesChallenges, nullptr);
  EXPECT_FALSE(series.GetSeriesChallengeList(SeriesName::ZorlChallenge).empty());
}

TEST_F(LeagueChallengesTest, TheMenuOffersTheFirstOpenChallengeOncePerNewOneButNotAtTheFirstStart) {
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  game->Wait(5);
  EXPECT_FALSE(PopUpShown()) << "a first start is not covered";
  EXPECT_EQ(CustomChallengeSaveSystem::Instance()->GetZorlLatestChallengeID(), 8);

  // The league has published challenges since this installation last heard of it.
  CustomChallengeSaveSystem::Instance()->SetZorlLatestChallengeID(5);
  game.reset();
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  ASSERT_TRUE(game->Until([&] { return PopUpShown(); }, 10)) << game->Failure();
  EXPECT_TRUE(game->Shows("A NEW LEAGUE CHALLENGE"));
  EXPECT_EQ(CustomChallengeSaveSystem::Instance()->GetZorlLatestChallengeID(), 8);
  ASSERT_TRUE(game->Press("yesBtn")) << game->Failure();
  ASSERT_TRUE(game->Until([] { return scenes::Current() != "Menu"; })) << game->Failure();
  EXPECT_EQ(SeriesModeManager::Instance()->currentSeries.seriesName, SeriesName::ZorlChallenge);
  EXPECT_EQ(SeriesModeManager::Instance()->SeriesModeCurrentIndex(), 2);

  // Announced once: the next start shows nothing.
  game.reset();
  game.emplace(options);
  ASSERT_TRUE(game->UntilScreen(UIScreenID::MainMenu)) << game->Failure();
  game->Wait(5);
  EXPECT_FALSE(PopUpShown());
}

}  // namespace
}  // namespace taviq

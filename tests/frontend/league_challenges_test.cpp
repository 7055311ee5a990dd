#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/game_consts.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/series/series_mode_manager.h"

namespace taviq {
namespace {

using Screen = UIScreenID;

// 12:00 UTC on 1 January 2027, 22:30 on the league's clock: 46.5 hours into the league window that began at the
// start of 31 December on that clock.
constexpr int64_t kServerNow = 1'798'804'800;

/// A fresh installation with the server that the game starts for itself, on a clock that stands at `kServerNow`.
class LeagueChallengesTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  int errorsBefore = log::Count(log::Level::Error);
  Driver game{{.engine = {.unixTime = kServerNow}, .edition = {}, .server = {}, .offline = false, .firstScene = {}}};
};

TEST_F(LeagueChallengesTest, TheServedWindowsShowAsPastOpenAndComingAndOnlyTheOpenOneStarts) {
  ASSERT_TRUE(game.UntilScreen(Screen::MainMenu)) << game.Failure();
  ASSERT_TRUE(game.Press("spBtnCricket")) << game.Failure();
  game.Wait(1);
  ASSERT_TRUE(game.Press("ZorlChallengeBtn")) << game.Failure();
  ASSERT_TRUE(game.UntilScreen(Screen::ZorlLiveChallenge)) << game.Failure();
  game.Wait(1);
  EXPECT_TRUE(game.Shows("CHALLENGE EXPIRED"));
  EXPECT_TRUE(game.Shows("END'S : 1.5 hours"));
  EXPECT_TRUE(game.Shows("COMING SOON"));
  EXPECT_TRUE(game.Shows("REWARD : 100"));
  EXPECT_TRUE(game.Shot("/tmp/league.png"));
  for (const char* locked : {"1", "2", "4", "8"}) EXPECT_FALSE(game.CanPress(locked)) << locked;
  ASSERT_TRUE(game.Press("3")) << game.Failure();
  ASSERT_TRUE(game.Until([] { return scenes::Current() != SceneNames::kMainMenu; })) << game.Failure();
  EXPECT_EQ(SeriesModeManager::Instance()->currentSeries.seriesName, SeriesName::ZorlChallenge);
  EXPECT_EQ(SeriesModeManager::Instance()->SeriesModeCurrentIndex(), 2);
}

}  // namespace
}  // namespace taviq

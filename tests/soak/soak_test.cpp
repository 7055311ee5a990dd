#include <gmock/gmock.h>

#include "drive/monkey.h"
#include "engine/core/ranges.h"
#include "soak/kills.h"
#include "soak/matches.h"

// The short forms of what ./soak runs.
namespace taviq {
namespace {

template <class Enum>
std::string NameOf(const testing::TestParamInfo<Enum>& info) {
  return EnumName(info.param);
}

using Monkey = testing::TestWithParam<GameType>;

TEST_P(Monkey, BreaksNothing) {
  const uint64_t seed = ToInt(GetParam()) + 1;
  Driver game({.engine = {.seed = seed}, .edition = EnumName(GetParam())});
  const std::optional<MonkeyReport> report = RunMonkey(game, 600, seed);
  ASSERT_TRUE(report) << game.Failure();
  EXPECT_GE(Count(report->screens), 4);
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::ValuesIn(EnumValues<GameType>()), NameOf<GameType>);

TEST(Soak, MatchFollowsMatchInSteadyMemory) {
  Driver game;
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  const auto megabytes = PlayQuickMatches(game, 4);
  ASSERT_TRUE(megabytes) << game.Failure();
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back
  EXPECT_LT(megabytes->back(), (*megabytes)[1] * 1.1);
#endif
}

TEST(Soak, ATestMatchReachesItsResult) {
  Driver game;
  EXPECT_TRUE(game.UntilScreen(UIScreenID::MainMenu) && PlayTestMatch(game, 10)) << game.Failure();
}

using Kills = testing::TestWithParam<ActivityKind>;

TEST_P(Kills, LoseNothing) { EXPECT_TRUE(SurvivesKills(GetParam(), 3, 1)); }

INSTANTIATE_TEST_SUITE_P(Soak, Kills, testing::ValuesIn(EnumValues<ActivityKind>()), NameOf<ActivityKind>);

}  // namespace
}  // namespace taviq

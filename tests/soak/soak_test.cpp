#include <gmock/gmock.h>

#include "drive/monkey.h"
#include "engine/core/ranges.h"
#include "soak/errands.h"
#include "soak/kills.h"
#include "soak/matches.h"

// The short forms of what ./soak runs.
namespace taviq {
namespace {

template <class Enum>
std::string NameOf(const testing::TestParamInfo<Enum>& info) {
  return EnumName(info.param);
}

/// With no server and a fixed date, a seed always gives the same run.
GameOptions Repeatable(GameType edition = GameType::Taviq) {
  return {.engine = {.unixTime = errands::kTrialTime}, .edition = EnumName(edition), .offline = true};
}

using Monkey = testing::TestWithParam<GameType>;

TEST_P(Monkey, BreaksNothing) {
  Driver game(Repeatable(GetParam()));
  const std::optional<MonkeyReport> report = RunMonkey(game, 600, ToInt(GetParam()));
  ASSERT_TRUE(report) << game.Failure();
  EXPECT_GE(Count(report->screens), 4);
}

INSTANTIATE_TEST_SUITE_P(Soak, Monkey, testing::ValuesIn(EnumValues<GameType>()), NameOf<GameType>);

TEST(Soak, MatchFollowsMatchInSteadyMemory) {
  Driver game(Repeatable());
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  const auto megabytes = PlayQuickMatches(game, 4);
  ASSERT_TRUE(megabytes) << game.Failure();
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back
  EXPECT_LT(megabytes->back(), (*megabytes)[1] * 1.1);
#endif
}

TEST(Soak, ATestMatchReachesItsResult) {
  Driver game(Repeatable());
  EXPECT_TRUE(game.UntilScreen(UIScreenID::MainMenu) && PlayTestMatch(game, 10)) << game.Failure();
}

using Kills = testing::TestWithParam<ActivityKind>;

TEST_P(Kills, LoseNothing) { EXPECT_TRUE(SurvivesKills(GetParam(), KillAt::EndOfFrame, 2, 1)); }

INSTANTIATE_TEST_SUITE_P(Soak, Kills, testing::ValuesIn(EnumValues<ActivityKind>()), NameOf<ActivityKind>);

}  // namespace
}  // namespace taviq

#include <gmock/gmock.h>
#include <malloc.h>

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
  // What is in use, not what is resident: over so few matches one long replay moves that more than a leak would.
  const auto bytesInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
  ASSERT_TRUE(PlayQuickMatches(game, 2)) << game.Failure();
  const double settled = bytesInUse();
  ASSERT_TRUE(PlayQuickMatches(game, 2)) << game.Failure();
  EXPECT_LE(bytesInUse(), settled * 1.1);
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

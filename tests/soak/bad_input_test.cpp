#include <gmock/gmock.h>

#include <regex>

#include "fuzz/fuzzer.h"

namespace taviq {
namespace {

TEST(BadInput, EveryReaderSurvivesAShortFuzzing) {
  for (const FuzzTarget& target : FuzzTargets()) {
    if (!target.Reaches(FuzzDepth::Reader)) continue;
    const FuzzReport report = Fuzz(target, {.inputs = 100});
    EXPECT_EQ(report.inputs, 100) << target.name;
    EXPECT_THAT(report.findings, testing::IsEmpty()) << target.name;
  }
}

/// A sound input with one thing changed, which once did harm.
struct Finding {
  const char* name;
  const char* target;
  const char* sound;  ///< A regular expression for the first place to change; null for the whole.
  const char* harmful;
  FuzzDepth depth = FuzzDepth::Game;
};

const Finding kFindings[] = {
    {"UnknownSide", "daily-challenges", R"("Team1":"\w+")", R"("Team1":"Nobody")"},
    {"EndlessChallenge", "daily-challenges", R"("OL":\d+)", R"("OL":2147483647)"},
    {"NoOvers", "league-challenges", R"("OL":\d+)", R"("OL":-5)"},
    {"NoSuperSixesSide", "super-sixes", R"("Team1":"\w+")", R"("Team1":"")"},
    {"OneManEleven", "id-lists", nullptr, "2_2_2_2_2_2_2_2_2_2_2_2_2_2_2"},
    {"EndlessCup", "tournament", R"(O#3)", "O#2147483647"},
};

using BadInputOnce = testing::TestWithParam<Finding>;

TEST_P(BadInputOnce, DoesNoHarmNow) {
  const Finding& finding = GetParam();
  const auto target = std::ranges::find(FuzzTargets(), finding.target, &FuzzTarget::name);
  const std::string sample = SamplesOf(*target).front();
  const std::string input = !finding.sound ? finding.harmful
                                           : std::regex_replace(sample, std::regex(finding.sound), finding.harmful,
                                                                std::regex_constants::format_first_only);
  ASSERT_NE(input, sample);
  EXPECT_TRUE(Survives(*target, finding.depth, input));
}

INSTANTIATE_TEST_SUITE_P(Findings, BadInputOnce, testing::ValuesIn(kFindings),
                         [](const auto& finding) { return finding.param.name; });

}  // namespace
}  // namespace taviq

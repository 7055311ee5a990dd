#include <gmock/gmock.h>

#include "engine/core/text.h"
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

}  // namespace
}  // namespace taviq

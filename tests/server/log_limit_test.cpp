#include "server/log_limit.h"

#include <gtest/gtest.h>

namespace taviq {
namespace {

using server::LogLimit;
using namespace std::chrono_literals;

// A flood of one kind writes a line at once, then one a while, which counts those left out; other kinds go their way.
TEST(LogLimit, AKindIsWrittenOnceAWhileWithTheCountOfThoseLeftOut) {
  const auto start = std::chrono::steady_clock::now();
  const auto at = [&](double seconds) {
    return start +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  };
  EXPECT_EQ(LogLimit::Due("flood", at(0)), 0u);
  for (int i = 1; i <= 1000; ++i) EXPECT_FALSE(LogLimit::Due("flood", at(i * 0.009))) << i;
  EXPECT_EQ(LogLimit::Due("another", at(5)), 0u) << "another kind is not held back by the first";
  EXPECT_EQ(LogLimit::Due("flood", at(LogLimit::kLogSeconds)), 1000u);
  EXPECT_FALSE(LogLimit::Due("flood", at(LogLimit::kLogSeconds + 1)));
  EXPECT_EQ(LogLimit::Due("flood", at(3 * LogLimit::kLogSeconds)), 1u);
  EXPECT_EQ(LogLimit::Due("flood", at(5 * LogLimit::kLogSeconds)), 0u) << "a quiet while starts afresh";
  EXPECT_EQ(LogLimit::Meanwhile(0), "");
  EXPECT_EQ(LogLimit::Meanwhile(1000), " (and 1000 more like it since the last)");
}

}  // namespace
}  // namespace taviq

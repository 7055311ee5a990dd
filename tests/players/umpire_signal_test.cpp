/*
 * Feeds ball verdicts to SignalFor and compares the extras gesture, score gesture and weight it
 * returns.
 */
#include "players/umpire/umpire_signal.h"

#include <gtest/gtest.h>

namespace taviq {
namespace {

TEST(UmpireSignal, HasAGestureForEachThingThatHappened) {
  using enum ExtrasAction;
  using enum ScoreAction;
  // Expected values read extras, score, weight. A high no-ball is signalled as a wide, a no-ball
  // hit for four weighs 3 where a six alone weighs 1, and a stumping in a batting lesson gets no
  // gesture and weight 0.
  const std::pair<BallVerdict, UmpireSignal> cases[] = {
      {{.batsmanRuns = 3}, {Valid, NONE, 0}},
      {{.batsmanRuns = 6}, {Valid, Six, 1}},
      {{.ballType = BallType::Wide}, {Wide, NONE, 1}},
      {{.ballType = BallType::HighNoBall}, {Wide, NONE, 1}},
      {{.ballType = BallType::LegNoBall, .batsmanRuns = 4}, {LineNoball, Four, 3}},
      {{.wicket = WicketType::Runout, .wereStumpsBroken = true}, {Valid, OUT, 1}},
      {{.wereStumpsBroken = true}, {Valid, NOTOUT, 1}},
      {{.wicket = WicketType::Stumped, .wereStumpsBroken = true, .isBattingLesson = true}, {Valid, NONE, 0}},
  };
  for (const auto& [ball, expected] : cases) {
    const UmpireSignal signal = SignalFor(ball);
    EXPECT_EQ(signal.extras, expected.extras);
    EXPECT_EQ(signal.score, expected.score);
    EXPECT_EQ(signal.weight, expected.weight);
  }
}

}  // namespace
}  // namespace taviq

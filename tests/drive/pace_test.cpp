#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "drive/driver.h"
#include "engine/core/time.h"

namespace taviq {
namespace {

double WallSecondsToWait(Driver& game, float seconds) {
  const auto start = std::chrono::steady_clock::now();
  game.Wait(seconds);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Pace, HoldsTheSimulatedClockToAMultipleOfTheWallClock) {
  Driver paced({.engine = {.pace = 10}, .offline = true});
  paced.Wait(0.5f);
  const float before = time::RealNow();
  EXPECT_GE(WallSecondsToWait(paced, 3), 0.29);
  EXPECT_NEAR(time::RealNow() - before, 3, 0.02f) << "the game still sees three seconds go by";
}

// Two installations measure silence each on its own clock: one that was held up must not then race through the time
// that it missed, or it would give up on its opponent at a fraction of the limit.
TEST(Pace, AfterAStallGoesOnAtItsPaceWithoutMakingUpTheTime) {
  Driver paced({.engine = {.pace = 10}, .offline = true});
  paced.Wait(0.5f);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_GE(WallSecondsToWait(paced, 3), 0.29) << "the six seconds that it missed are not made up";
}

}  // namespace
}  // namespace taviq

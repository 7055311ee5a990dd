#include <gtest/gtest.h>

#include <chrono>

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

}  // namespace
}  // namespace taviq

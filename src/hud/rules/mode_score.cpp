/*
 * Keeps the running and best score of a mode, and turns seconds left into a clock signal.
 */
#include "hud/rules/mode_score.h"

#include <fmt/format.h>

#include <algorithm>

namespace taviq {
namespace {

constexpr int kWicketPenalty = 4;
constexpr int kSixCoins = 2;
constexpr int kFourCoins = 1;

}  // namespace

int ModeScore::AddBall(int runs, bool isWicket, int multiplier) {
  score += runs * multiplier;
  if (isWicket) {
    ++wickets;
    // The penalty comes after the runs and before the best score: 10 plus a six with a wicket
    // gives 12, and 12 is what counts as best.
    score = std::max(0, score - kWicketPenalty);
  }
  best = std::max(best, score);

  if (runs >= 6) {
    ++sixes;
    return kSixCoins;
  }
  if (runs >= 4) {
    ++fours;
    return kFourCoins;
  }
  return 0;
}

void ModeScore::AddBonus(int points) {
  score += points;
  best = std::max(best, score);
}

ClockTick TickAt(int secondsLeft) {
  // The value 9 lies in neither range and gives Unchanged, as does 15 or more.
  if (secondsLeft >= 10 && secondsLeft <= 14) return ClockTick::Slow;
  if (secondsLeft >= 1 && secondsLeft <= 8) return ClockTick::Fast;
  return secondsLeft == 0 ? ClockTick::TimeUp : ClockTick::Unchanged;
}

std::string CounterText(int count, int target) { return fmt::format("{:02}/{:02}", count, target); }

}  // namespace taviq

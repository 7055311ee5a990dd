#pragma once

#include <string>

namespace taviq {

/// The score of the timer and dominator modes, where a wicket costs points and the innings goes on.
struct ModeScore {
  /// Counts one ball and returns the coins that it is worth: 2 for a six, 1 for a four.
  int AddBall(int runs, bool isWicket, int multiplier);
  void AddBonus(int points);

  int score = 0;
  int best = 0;
  int wickets = 0;
  int sixes = 0;
  int fours = 0;
};

enum class ClockTick { Unchanged, Slow, Fast, TimeUp };

/// What the clock sounds like with so many whole seconds left.
ClockTick TickAt(int secondsLeft);

/// A count over its target, as "03/10".
std::string CounterText(int count, int target);

}  // namespace taviq

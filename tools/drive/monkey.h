#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace taviq {

class Driver;

/// How far a monkey got.
struct MonkeyReport {
  std::string ToJson() const;

  std::set<std::string> screens;
  std::set<std::string> modes;  ///< In which it played.
  int deliveries = 0;           ///< That it played properly.
};

/// Presses, swipes, types and uses the back key at random for `seconds`, but never confirms the exit. It favours the
/// controls that it has pressed least, and in a match it now and then plays some balls properly, so as to get to what
/// comes after them. It fails on a logged error, on a match that cannot be played on, and when nothing that it does
/// changes the screen any more.
std::optional<MonkeyReport> RunMonkey(Driver& driver, float seconds, uint64_t seed);

}  // namespace taviq

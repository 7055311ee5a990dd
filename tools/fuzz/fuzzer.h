#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/targets.h"

namespace taviq {

struct FuzzOptions {
  FuzzDepth depth = FuzzDepth::Reader;
  /// It stops at whichever of the two comes first.
  int seconds = INT_MAX;
  int inputs = INT_MAX;
  uint64_t seed = 1;
};

struct FuzzReport {
  int inputs = 0;
  int kept = 0;  ///< Those that took new branches, and were bred from.
  int branches = 0;
  std::vector<std::string> findings;  ///< The inputs that did harm.
};

// These run their games in child processes; the caller must not have one of its own.
std::vector<std::string> SamplesOf(const FuzzTarget& target, FuzzDepth depth = FuzzDepth::Game);
/// Breeds inputs from the target's samples.
FuzzReport Fuzz(const FuzzTarget& target, const FuzzOptions& options);
/// Tries each input, such as a finding or a corpus that another fuzzer kept, and counts their branches together.
FuzzReport Retry(const FuzzTarget& target, FuzzDepth depth, const std::vector<std::string>& inputs);
/// Tries one input, such as a finding.
bool Survives(const FuzzTarget& target, FuzzDepth depth, const std::string& input);

}  // namespace taviq

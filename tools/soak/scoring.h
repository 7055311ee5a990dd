#pragma once

#include <cstdint>
#include <vector>

#include "framework/enums.h"

// Whole matches of each format, played from the menu by the expert and the novice on both difficulties, with a count
// of how the user scores against the computer's bowling: his boundaries and run rate, how he is out, the computer's
// wides and no-balls, the threes run by either side, and where the computer's deliveries pass him.
namespace taviq {

enum class ScoringFormat { Quick, Twenty, Test };

struct ScoringOptions {
  int matches = 10;  ///< Of each format, skill and difficulty.
  int jobs = 4;      ///< Games played at once, each in a process of its own.
  int testOversPerDay = 20;
  uint64_t seed = 1;
  std::vector<ScoringFormat> formats = {ScoringFormat::Quick, ScoringFormat::Twenty, ScoringFormat::Test};
};

/// Prints the figures, and false when a match stalls or the figures are not those of cricket.
bool MeasureScoring(const ScoringOptions& options);

}  // namespace taviq

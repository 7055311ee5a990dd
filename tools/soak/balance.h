#pragma once

#include <cstdint>
#include <vector>

#include "drive/hands.h"
#include "framework/enums.h"

// Whole matches of each format, played from the menu by the expert and the novice on both difficulties, with the
// figures of real cricket for both sides: how the computer bats (balls a wicket, run rates by phase, innings all out
// and their length, its dismissals and strokes) and how the user scores against its bowling (boundaries, how he is
// out, its wides and no-balls, the threes run by either side, and where its deliveries pass him).
namespace taviq {

TAVIQ_ENUM(MatchFormat, quick, twenty, test);

struct BalanceOptions {
  int matches = 10;  ///< Of each format, skill and difficulty.
  int jobs = 4;      ///< Games played at once, each in a process of its own.
  int testOversPerDay = 20;
  uint64_t seed = 1;
  std::vector<MatchFormat> formats = {MatchFormat::quick, MatchFormat::twenty, MatchFormat::test};
  std::vector<Skill> skills = {Skill::expert, Skill::novice};
  std::vector<GameDiffulty> levels = {GameDiffulty::Easy, GameDiffulty::Hard};
};

/// Prints the figures, and false when a match stalls or the figures are not those of cricket.
bool MeasureBalance(const BalanceOptions& options);

}  // namespace taviq

#pragma once

#include <cstdint>
#include <string>

#include "drive/hands.h"
#include "framework/enums.h"

// How the computer bats over many matches of one kind, against one user, for the figures of real cricket.
namespace taviq {

TAVIQ_ENUM(MatchFormat, quick, twenty, test);

struct BalanceOptions {
  MatchFormat kind = MatchFormat::twenty;
  Skill skill = Skill::expert;
  GameDiffulty level = GameDiffulty::Easy;
  int matches = 10;
  uint64_t seed = 1;
};

/// Plays the matches from the main menu and prints the computer's batting (and the user's, in short): balls a
/// wicket, the run rate by phase of the innings, innings all out, innings length and the mix of dismissals. False
/// when a match stalls or the game logs an error.
bool PlayForBalance(const BalanceOptions& options);

}  // namespace taviq

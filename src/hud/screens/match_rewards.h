#pragma once

#include <string>

#include "framework/enums.h"
#include "hud/rules/result_page.h"

namespace taviq {

/// What a finished match is worth, in coins.
struct MatchReward {
  int toClaim = 0;
  int paid = 0;         ///< Added already, in the modes that have no claim.
  std::string details;  ///< The parts of a super-sixes reward.
};

/// How the match went for the player, by the rules of its mode.
Verdict MatchVerdict();
bool IsPremierLeagueChallenge();
/// The runs of the player's side, whether it batted first or last.
int UserInningsTotal();

/// Records a win in the mode's progress and pays what needs no claim. Call it once for a match.
MatchReward SettleMatch(GameCompleteType type, Verdict verdict);

}  // namespace taviq

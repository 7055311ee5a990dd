#pragma once

#include "framework/enums.h"

namespace taviq {

struct TeamMatchResult {
  bool operator==(const TeamMatchResult&) const = default;

  Nation team = Nation::None;
  int score = 0;
  int wicketsFelt = 0;  ///< wickets lost
  int ballPlayed = 0;
  bool isChasing = false;
};

/// A tournament match's result. Which side of a tie is called the winner is up to whoever reports it.
struct MatchResult {
  void SetWinnerDetails(Nation team, int score, int wicketsFelt, int ballPlayed, bool isChasing) {
    winnerTeam = {team, score, wicketsFelt, ballPlayed, isChasing};
  }
  void SetLooserDetails(Nation team, int score, int wicketsFelt, int ballPlayed, bool isChasing) {
    looserTeam = {team, score, wicketsFelt, ballPlayed, isChasing};
  }
  bool IsTie() const { return winnerTeam.score == looserTeam.score; }
  bool operator==(const MatchResult&) const = default;

  TeamMatchResult winnerTeam;
  TeamMatchResult looserTeam;
};

}  // namespace taviq

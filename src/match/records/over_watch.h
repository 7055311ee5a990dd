#pragma once

#include <string>

#include "framework/enums.h"

namespace taviq {

class BallData;

// A part that a ball's record lacks reads as no wicket and no runs.
WicketType WicketOf(const BallData& ball);
int BatRunsOf(const BallData& ball);
bool IsBoundary(const BallData& ball);

/// A delivery as the over strip shows it: "0", "2lb", "1Wd", "5N", "W". Empty for a ball that was never scored.
std::string OverText(const BallData& ball);

/// Watches the over in progress for the feats that earn an achievement.
class OverWatch {
 public:
  /// True for the ball that completes a hat-trick by the user. Any other ball in between breaks the sequence.
  bool Add(const BallData& ball, bool isUserBowling);
  void StartOver();

  bool IsWicketMaiden() const { return runs == 0 && hasBowlersWicket; }
  bool IsSixSixes() const { return sixesCount >= 6; }

  int wickets = 0;       ///< In a row, modulo 3, whoever bowls.
  int wicketsCount = 0;  ///< In a row in this over, by the user.
  int sixesCount = 0;

 private:
  int runs = 0;
  bool hasBowlersWicket = false;
};

}  // namespace taviq

#pragma once

#include <span>
#include <string>

namespace taviq {

enum class MatchFact { None, CurrentRunRate, RequiredRunRate, RunsAndBallsInfo, CurrAndReqRunRate, ProjectedScore };

/// Where an innings stands. The rates need at least one ball bowled and, in a chase, one to come.
struct InningsPosition {
  int BallsLeft() const;
  float CurrentRunRate() const;
  float RequiredRunRate() const;
  int ProjectedScore() const;

  std::string battingSide;
  int score = 0;
  int balls = 0;  ///< bowled so far
  int overs = 0;  ///< of the whole innings
  int target = 0;
};

/// The facts worth telling in the first innings or in the chase.
std::span<const MatchFact> FactsOfInnings(bool isChase);
std::string DescribeFact(MatchFact fact, const InningsPosition& innings);

}  // namespace taviq

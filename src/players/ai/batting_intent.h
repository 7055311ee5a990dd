#pragma once

// How much a computer batsman risks on a ball, from where his innings stands, and what he means to do with it.

namespace taviq {

/// Where an innings stands before a ball.
struct InningsSituation {
  int inningsBalls = 0;  ///< The innings' allotment of legal balls; 0 when it has none, as in a test match.
  int ballsLeft = 0;     ///< Of that allotment.
  int wicketsInHand = 10;
  int runsToWin = 0;  ///< In a chase; 0 otherwise.
};

/// 0 to 1: from a test batsman seeing the ball through to the last ball of a close chase. The shorter the innings the
/// more he risks, the more so as its overs run out; he holds back while the wickets in hand would not last the overs
/// left at a wicket every few overs, and a chase asks of him what its rate asks.
float Aggression(const InningsSituation& innings);

/// kMostCaution to 1: the share of his aggression that he keeps for the wickets in hand. The last three are the
/// bowlers', who cannot bat out the overs; with fewer of the batsmen's wickets left than the balls left would cost and
/// one to spare, he holds back, and defends more of the balls at the stumps. 1 in a test, which has no overs to last.
float Caution(const InningsSituation& innings);

/// 0 to 1: how closely a batsman guards his wicket as one of the tail, from his batting rating and his side's
/// `caution`. Nothing for a batsman who can bat, all for a bowler who cannot while his side holds back the most; the
/// more of it, the more of the balls at the stumps he defends, the more surely he keeps them out, and the less he
/// risks.
float TailGuard(float rating, float caution);
/// His aggression, and his chance of defending a ball at the stumps, once on his `guard`. With none he defends the
/// share of them that his side's `caution` holds back.
float GuardedAggression(float aggression, float guard);
float StraightBlockChance(float caution, float guard);

enum class StrokeKind { Block, Ground, Loft };

/// Chances, 0 to 1, of lofting the ball and of blocking it; every other ball is played along the ground. A batsman who
/// holds back still goes after a ball that would miss the stumps: he lofts it with the chance `looseBall` once it is
/// on its way, the more the more he means to score (a test batsman one in twenty, a twenty-over one one in seven),
/// and one playing himself in keeps most of them on the ground. One who attacks everything has nothing more to give
/// it.
struct StrokeOdds {
  float loft = 0;
  float block = 0;
  float looseBall = 0;
};

StrokeOdds OddsFor(float aggression);

/// The share, 0 to 1, of his rating's misses that this stroke keeps: a block is rarely beaten, a slog often. (The
/// harder level makes him a better timer of the ball through the difficulty table.) A tail-ender on his guard plays
/// his block late and straight, and is beaten by it the less.
float MissShare(StrokeKind stroke, float aggression, float guard = 0);

/// The share, 0 to 1, of his strokes played late at a ball that would hit the stumps that it beats altogether: a slog
/// across the line that is late is through him before the bat comes down, the more so the harder he swings; a stroke
/// down the line still gets bat on it.
float LateMissShare(StrokeKind stroke, float aggression);

}  // namespace taviq

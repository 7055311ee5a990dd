/*
 * Judges dismissals and close calls, and turns what happened on a ball into the scorer's entry.
 * Each result depends on the arguments alone. IsLegBefore leaves the question of the wicket to
 * HitsTheStumps.
 */
#include "delivery/rules/outcome.h"

namespace taviq {

bool IsLegBefore(const LbwAppeal& appeal) {
  constexpr float kHalfWidth = 0.2f;  // The wicket, with the ball's own size added.
  // An empty `pitchX`, a hit on the full, can never count as pitched outside leg.
  const bool pitchedOutsideLeg = appeal.pitchX && (appeal.isLeftHanded ? *appeal.pitchX < appeal.stumpsX - kHalfWidth
                                                                       : *appeal.pitchX > appeal.stumpsX + kHalfWidth);
  return !pitchedOutsideLeg && HitsTheStumps(appeal.ballAtStumps, appeal.stumpsX);
}

bool HitsTheStumps(Vec3 ballAtStumps, float stumpsX) {
  constexpr float kHalfWidth = 0.2f, kHeight = 0.8f;  // The wicket, with the ball's own size added.
  return ballAtStumps.y <= kHeight && stumpsX - kHalfWidth < ballAtStumps.x && ballAtStumps.x < stumpsX + kHalfWidth;
}

bool IsCloseCall(std::optional<float> metresFromCrease, float timeBroken, float timeMadeGround) {
  constexpr float kCloseMetres = 3, kCloseSeconds = 1.15f;
  return metresFromCrease && *metresFromCrease < kCloseMetres && timeBroken - timeMadeGround < kCloseSeconds;
}

BallScore ScoreBall(const BallFacts& facts) {
  const bool isValid = facts.ballType == BallType::Valid;
  const bool isWide = facts.ballType == BallType::Wide;
  BallScore score{.wicket = facts.wicket, .byes = facts.byes, .extras = isValid ? 0 : 1};
  // On a ball that is neither valid nor wide only a run-out stands. This comes before the runs are
  // settled, so a cancelled wicket does not cost them.
  if (!isValid && !isWide && score.wicket != WicketType::Runout) score.wicket = WicketType::None;

  const bool runsStand = score.wicket == WicketType::None || score.wicket == WicketType::Runout;
  const int runs = runsStand ? facts.runs : 0;
  if (facts.metBat && !isWide) {
    score.batsmanRuns = runs;
    return score;
  }
  // A wide with 2 runs makes 1 + 2 = 3 extras and nothing for the batsman.
  score.extras += runs;
  if (isValid && runs > 0 && score.byes == ByesType::None) score.byes = ByesType::Bye;
  return score;
}

}  // namespace taviq

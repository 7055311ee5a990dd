/*
 * Decides after a counted ball whether an attempt goes on, and if not, how it ends. The
 * challenge's kind and the game mode pick one of three rule sets, which read the challenge's
 * counters and goals without changing them. Failures are tested before successes, so a ball that
 * does both fails. `Finish` leaves the result to the challenge's own conditions, while `Win` and
 * `Fail` settle it here.
 */
#include "modes/challenges/ball_verdict.h"

#include "modes/challenges/challenge.h"

namespace taviq {
namespace {

using enum BallVerdict;

BallVerdict FinishWhenOversEnd(const Challenge& challenge) { return challenge.IsBallsCompleted() ? Finish : CarryOn; }

BallVerdict FinishAtLevel(const Challenge& challenge, int starLevel) {
  // Reaching the level ends the attempt early; otherwise it lasts until the overs run out.
  return challenge.IsAchieved(starLevel) ? Finish : FinishWhenOversEnd(challenge);
}

BallVerdict JudgeFriendBall(const Challenge& challenge) {
  const ChallengeStatus status = challenge.GetMultiplayerChallegeStatus();
  // `None` means that neither the target nor the end of the innings has been reached.
  if (status == ChallengeStatus::None) return CarryOn;
  return status == ChallengeStatus::Completed ? Win : Fail;
}

BallVerdict JudgeClassicBall(const Challenge& challenge) {
  const ChallengeProgressTracker& count = challenge.challengeProgressTracker;
  const ChallengeConditions& goal = challenge.primaryConditions;
  // A negative limit means that dots are not limited. With 3 allowed, the 4th fails.
  const bool tooManyDots = goal.dotBalls >= 0 && count.dotBalls > goal.dotBalls;
  switch (challenge.challengeType) {
    case ChallengeType::CompleteOvers:
      return tooManyDots ? Fail : FinishWhenOversEnd(challenge);
    case ChallengeType::HoldToWicket:
      return tooManyDots || count.noOfWickets > 0 ? Fail : FinishWhenOversEnd(challenge);
    case ChallengeType::ScoreRuns:
    case ChallengeType::TakeWickets:
    case ChallengeType::PlayerWickets:
      return FinishAtLevel(challenge, 1);
    case ChallengeType::ScoreRunsNoBoundaries:
      return count.GetBoundaries() > 0 ? Fail : FinishAtLevel(challenge, 3);
    case ChallengeType::CompleteOversOrThreeStars:
    case ChallengeType::Keeping:
      return FinishAtLevel(challenge, 3);
    case ChallengeType::RestrictScore:
      // Staying under the target cannot be settled before the innings ends, so no ball finishes
      // this type. With a target of 50, 49 runs carry on and the 50th fails.
      return count.runsScored >= goal.targetScore ? Fail : CarryOn;
    default:
      return CarryOn;
  }
}

BallVerdict JudgeBoundaryHunt(const Challenge& challenge, GameMode mode) {
  const ChallengeProgressTracker& count = challenge.challengeProgressTracker;
  const int dotsAllowed = challenge.primaryConditions.dotBalls;
  if (mode != GameMode::Dominator) return count.isSpecialPlayerOut ? Fail : FinishAtLevel(challenge, 1);
  // Here dots are spent like lives, so reaching the limit is enough: with 3 allowed, the 3rd
  // already brings the offer, unlike in `JudgeClassicBall`.
  const bool isOutOfLives = count.isSpecialPlayerOut || (dotsAllowed >= 0 && count.dotBalls >= dotsAllowed);
  return isOutOfLives ? OfferRevive : FinishAtLevel(challenge, 1);
}

BallVerdict JudgeStoryBall(const Challenge& challenge, GameMode mode) {
  const ChallengeProgressTracker& count = challenge.challengeProgressTracker;
  // Wickets that had fallen before the attempt do not count against it: starting at 3 down, the
  // count must go to 4.
  const bool hasLostWicket = count.noOfWickets > challenge.Situation().wicketsFallen;
  switch (challenge.challengeType) {
    case ChallengeType::ScoreRuns:
    case ChallengeType::TakeWickets:
    case ChallengeType::PlayerWickets:
      return FinishAtLevel(challenge, 1);
    case ChallengeType::ScoreBoundaries:
    case ChallengeType::ScoreSixes:
    case ChallengeType::ScoreFours:
    case ChallengeType::ScoreFoursAndSixes:
      return JudgeBoundaryHunt(challenge, mode);
    case ChallengeType::HoldToWicket:
      return hasLostWicket ? Fail : FinishWhenOversEnd(challenge);
    case ChallengeType::ScoreRunsNoWicket:
      return hasLostWicket ? Fail : FinishAtLevel(challenge, 1);
    case ChallengeType::PlayerScore:
      return count.isSpecialPlayerOut ? Fail : FinishAtLevel(challenge, 1);
    default:
      return CarryOn;
  }
}

}  // namespace

BallVerdict JudgeBall(const Challenge& challenge, GameMode mode) {
  if (challenge.kind != ChallengeKind::Classic) return JudgeStoryBall(challenge, mode);
  return mode == GameMode::MultiPlayerChallenge ? JudgeFriendBall(challenge) : JudgeClassicBall(challenge);
}

}  // namespace taviq

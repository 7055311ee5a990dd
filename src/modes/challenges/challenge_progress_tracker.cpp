/*
 * Keeps the running totals against which a challenge is judged. Reset() loads the starting
 * situation, and while listening is on, completed balls add to it. isTriggeredEvent then signals
 * that there is something new to judge.
 */
#include "modes/challenges/challenge_progress_tracker.h"

#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/records/game_session.h"

namespace taviq {

void ChallengeProgressTracker::Reset(const MatchData& situation) {
  ballsBowled = situation.oversBowled * kBallsPerOver;
  runsScored = situation.teamScore;
  noOfWickets = situation.wicketsFallen;
  specificPlayerScored = situation.taviqScore;
  dotBalls = noOfFours = noOfSixes = noOfKeeperCatches = specificPlayerWickets = 0;
  isSpecialPlayerOut = isTriggeredEvent = false;
}

void ChallengeProgressTracker::StartListnening() {
  events::AddListener(this, &ChallengeProgressTracker::OnBallCompleted);
}

void ChallengeProgressTracker::StopListnening() {
  events::RemoveListener(this, &ChallengeProgressTracker::OnBallCompleted);
}

void ChallengeProgressTracker::OnBallCompleted(const BallCompleted& event) {
  const GameManager& game = *GameManager::Instance();
  const BallData& ball = event.ballData;
  if (game.isTutorialActive || !ball.scoreInfo) return;

  const int batsmanRuns = ball.scoreInfo->playerScored;
  runsScored += ball.scoreInfo->TotalScore();
  if (ball.scoreInfo->TotalScore() <= 0) ++dotBalls;
  if (ball.ballType == BallType::Valid) ++ballsBowled;
  // The featured player is credited with playerScored alone, while the team total above takes
  // TotalScore().
  if (ball.battingInfo && ball.battingInfo->batsmanID == specificPlayer) specificPlayerScored += batsmanRuns;
  if (ball.bowlingInfo && ball.bowlingInfo->isKeeperCaught) ++noOfKeeperCatches;

  // The wicket record names the striker on every ball, unless his partner is run out.
  const BallData::WicketData wicket = ball.wicketInfo.value_or(BallData::WicketData{});
  const bool onlyFeaturedCounts = game.gameMode == GameMode::Story || game.gameMode == GameMode::DailyChallenge;
  if (!onlyFeaturedCounts || wicket.batsmanID == specificPlayer) {
    // Six or more counts as a six but a four must be exactly 4, so 5 adds to neither.
    if (batsmanRuns >= 6) ++noOfSixes;
    if (batsmanRuns == 4) ++noOfFours;
  }
  if (wicket.wicketType != WicketType::None) {
    ++noOfWickets;
    // Written afresh at every wicket, so a later wicket of another batsman clears it; balls
    // without a wicket leave it alone.
    isSpecialPlayerOut = wicket.batsmanID == specificPlayer;
    if (wicket.bowlerID == specificPlayer) ++specificPlayerWickets;
  }
  // Raised last, when the totals already include this ball.
  isTriggeredEvent = true;
}

}  // namespace taviq

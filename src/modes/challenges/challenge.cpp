/*
 * Runs one attempt at a challenge from its start to a single final result, and answers what its
 * goals and counters mean. `StartChallenge` resets the counters and makes them listen;
 * `UpdateProgress` then consumes each counted event, updates the HUD and acts on the verdict of
 * `JudgeBall`. `FinishChallenge` closes an attempt from outside when the innings ends. Both lead
 * to `StopChallenge`, which acts only while the status is `InProgress`, so the first result
 * stands. `IsAchieved` is the shared test behind the ticks, the verdicts and the stars.
 */
#include "modes/challenges/challenge.h"

#include <algorithm>

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "match/records/game_session.h"
#include "match/session_manager.h"
#include "modes/challenges/ball_verdict.h"
#include "modes/challenges/challenge_save_system.h"

namespace taviq {
namespace {

bool IsShownInHindi(const std::string& translation) {
  // A missing translation falls back to the default text instead of showing nothing.
  return GameManager::Instance()->GameTextLanguage() == Language::Hindi && !translation.empty();
}

/// Whether the HUD's counters follow this story-style challenge ball by ball.
bool HasLiveCounters(const Challenge& challenge) {
  using enum ChallengeType;
  const ChallengeConditions& goal = challenge.primaryConditions;
  // A player's score alone needs no counters; they follow only when fours, sixes or a milestone
  // are part of the goal.
  if (challenge.challengeType == PlayerScore)
    return goal.fours > 0 || goal.sixes > 0 || challenge.Situation().mileStone >= 1;
  constexpr ChallengeType kCounted[] = {ScoreBoundaries,    ScoreSixes,        ScoreFours,
                                        ScoreFoursAndSixes, ScoreRunsNoWicket, PlayerWickets};
  return Includes(kCounted, challenge.challengeType);
}

}  // namespace

void Challenge::Init() {
  name = std::to_string(challengeID) + "_" + EnumName(challengeType);
  if (IsStoryChallenge()) challengeProgressTracker.specificPlayer = GameManager::Instance()->taviqPlayerID;
  // Comes second so that a task's own player replaces the default one when both conditions hold.
  if (IsDailyTaskMode() || IsSeriesTaskMode()) challengeProgressTracker.specificPlayer = GetSpecificPlayerId();
}

void Challenge::StartChallenge() {
  // Has to come first, since it clears the status and stops the listening that the next lines set
  // up.
  ResetChallenge();
  challengeStatus = ChallengeStatus::InProgress;
  challengeProgressTracker.StartListnening();
  // A challenge without an overs limit still gets a match of one over.
  GameManager::Instance()->numberOfOvers = std::max(primaryConditions.oversLimit, 1);
  UpdateBoundaries();
  if (SessionManager* score = SessionManager::Instance(); score && kind != ChallengeKind::Classic) score->RefreshHUD();
}

void Challenge::UpdateProgress() {
  const GameManager& game = *GameManager::Instance();
  if (challengeStatus != ChallengeStatus::InProgress || game.isTutorialActive) return;
  // Taking the flag down as it is read makes each event count once, however often this is called.
  // The earlier return leaves it raised.
  if (!std::exchange(challengeProgressTracker.isTriggeredEvent, false)) return;

  if (kind == ChallengeKind::Classic)
    TickStars();
  else if (HasLiveCounters(*this))
    UpdateBoundaries();

  HUD* hud = HUD::Instance();
  switch (JudgeBall(*this, game.gameMode)) {
    case BallVerdict::CarryOn:
      break;
    case BallVerdict::Finish:
      // While the revive window is open the attempt is not concluded, since the player may still
      // continue it.
      if (!hud || !hud->IsDominatorReviveActive()) Conclude();
      break;
    case BallVerdict::Fail:
      return StopChallenge(ChallengeStatus::Failed);
    case BallVerdict::Win:
      return StopChallenge(ChallengeStatus::Completed);
    case BallVerdict::OfferRevive:
      if (hud) hud->EnableDominatorReviveWindow(true);
  }
}

void Challenge::FinishChallenge() {
  if (challengeStatus != ChallengeStatus::InProgress) return;
  // The innings ends in the frame in which its last ball is counted, before that ball has been judged.
  if (challengeProgressTracker.isTriggeredEvent && JudgeBall(*this, CurrentMode()) == BallVerdict::Fail)
    return StopChallenge(ChallengeStatus::Failed);
  // Any pending verdict other than `Fail`, an offer of a revival included, is settled by the
  // conditions, as there are no more balls to play.
  Conclude();
}

void Challenge::Conclude() {
  // The first level is required even when the conditions of a higher one hold.
  if (!IsAchieved(1)) return StopChallenge(ChallengeStatus::Failed);
  if (kind == ChallengeKind::Classic) {
    challengeProgressTracker.stars = IsAchieved(3) ? 3 : IsAchieved(2) ? 2 : 1;
    // Stars are stored and saved before `StopChallenge` queues the completion event, so its
    // handlers find the final number. A `Win` verdict bypasses this method and saves none.
    ChallengeSaveSystem::Instance()->SaveChallenge(challengeID, challengeProgressTracker.stars);
  }
  StopChallenge(ChallengeStatus::Completed);
}

void Challenge::StopChallenge(ChallengeStatus status) {
  // Keeps a second ending, such as the innings closing after a failed ball, from changing the
  // result or queueing another event.
  if (challengeStatus != ChallengeStatus::InProgress) return;
  challengeStatus = status;
  challengeProgressTracker.StopListnening();
  events::Queue(MatchCompletedEvent{});
}

void Challenge::ResetChallenge() {
  challengeStatus = ChallengeStatus::None;
  challengeProgressTracker.StopListnening();
  challengeProgressTracker.Reset(Situation());
  achievedStars.clear();
}

void Challenge::TickStars() {
  HUD* hud = HUD::Instance();
  if (hud && challengeType == ChallengeType::ScoreBoundaries) hud->UpdatingCHallengeInfo();
  // Each star is recorded before the next is asked for, or the loop would never end. One ball that
  // meets all three levels ticks 3, 2 and 1 in turn, and then -1 stops it.
  for (int star = GetStarAchieved(); star > 0; star = GetStarAchieved()) {
    achievedStars.push_back(star);
    if (hud) hud->EnableTickMark(star);
  }
}

void Challenge::UpdateBoundaries() const {
  HUD* hud = HUD::Instance();
  if (!hud) return;
  const ChallengeProgressTracker& count = challengeProgressTracker;
  const ChallengeConditions& goal = primaryConditions;
  const MatchData start = Situation();

  int runs = -1, runsTarget = -1;
  if (HasStoryGoal() && challengeType == ChallengeType::ScoreRunsNoWicket) {
    // Both numbers are relative to the start: from 120 with a target of 150, a score of 132 shows
    // as 12 of 30.
    runs = count.runsScored - start.teamScore;
    runsTarget = goal.targetScore - start.teamScore;
  } else if (HasStoryGoal() && start.mileStone >= 1) {
    // Counts up to the milestone from wherever the player began. With a milestone of 50 and 20
    // runs needed, 8 scored give 50 + 8 - 20 = 38 of 50.
    runs = start.mileStone + count.specificPlayerScored - goal.playerScore;
    runsTarget = start.mileStone;
  }
  hud->ShowBoundaries(count.noOfSixes, goal.sixes, count.noOfFours, goal.fours, runs, runsTarget,
                      count.specificPlayerWickets, goal.wickets, count.GetBoundaries(), goal.boundaries);
}

bool Challenge::IsAchieved(int starLevel) const {
  const ChallengeProgressTracker& count = challengeProgressTracker;
  const ChallengeConditions& goal = starLevel == 1   ? primaryConditions
                                    : starLevel == 2 ? twoStarConditions
                                                     : threeStarConditions;
  // It takes at least one condition that applies, and none that fails.
  bool anyApplies = false, allHold = true;
  // A condition that does not apply can neither pass nor fail the level. Negative goals are
  // unused, but 0 applies: as a minimum it is met at once, and as a maximum it allows none.
  const auto require = [&](bool applies, bool holds) {
    anyApplies |= applies;
    allHold &= holds || !applies;
  };
  const auto atLeast = [&](int wanted, int have) { require(wanted >= 0, have >= wanted); };
  const auto atMost = [&](int allowed, int have) { require(allowed >= 0, have <= allowed); };

  if (starLevel == 1) {
    require(challengeType == ChallengeType::CompleteOvers, IsBallsCompleted());
    // Applies only once it is decided. Before a wicket falls or the overs end it adds nothing, so
    // it cannot make the level count as achieved too early.
    if (HasStoryGoal() && challengeType == ChallengeType::HoldToWicket) {
      const bool hasLostWicket = count.noOfWickets > Situation().wicketsFallen;
      require(hasLostWicket || IsBallsCompleted(), !hasLostWicket);
    }
  } else {
    // For the higher stars the overs are a deadline: the rest of the goal must be met within that
    // many balls.
    atMost(goal.oversLimit * kBallsPerOver, count.ballsBowled);
  }

  // The same number is a ceiling for some types and a floor for others. Outside story goals, a
  // target of 40 in a `TakeWickets` challenge means at most 40 runs conceded; with a story goal
  // only `RestrictScore` reads it that way.
  const bool targetIsLimit = HasStoryGoal() ? challengeType == ChallengeType::RestrictScore : !IsBattingChallenge();
  if (targetIsLimit)
    atMost(goal.targetScore, count.runsScored);
  else
    atLeast(goal.targetScore, count.runsScored);
  atMost(goal.dotBalls, count.dotBalls);
  atLeast(goal.fours, count.noOfFours);
  atLeast(goal.sixes, count.noOfSixes);
  atLeast(goal.boundaries, count.GetBoundaries());
  atLeast(goal.wickets,
          challengeType == ChallengeType::PlayerWickets ? count.specificPlayerWickets : count.noOfWickets);
  atLeast(goal.keeperCatches, count.noOfKeeperCatches);
  atLeast(goal.playerScore, count.specificPlayerScored);
  return anyApplies && allHold;
}

int Challenge::GetStarAchieved() const {
  // A goal that can still be lost by a later ball gets no tick on the way.
  const bool firstStarCanBeLost = challengeType == ChallengeType::HoldToWicket ||
                                  challengeType == ChallengeType::RestrictScore || primaryConditions.dotBalls >= 0;
  for (int star = 3; star >= (firstStarCanBeLost ? 2 : 1); --star)
    if (!Includes(achievedStars, star) && IsAchieved(star)) return star;
  return -1;
}

// Without an overs limit the balls count as completed from the start, so callers get true before
// any ball is bowled.
bool Challenge::IsBallsCompleted() const { return primaryConditions.oversLimit <= 0 || GetRemainingBalls() <= 0; }

bool Challenge::IsChallengeFinished() const {
  return challengeStatus == ChallengeStatus::Completed || challengeStatus == ChallengeStatus::Failed;
}

int Challenge::GetCurrentBoundaries() const {
  if (challengeType == ChallengeType::ScoreSixes) return challengeProgressTracker.noOfSixes;
  if (challengeType == ChallengeType::ScoreFours) return challengeProgressTracker.noOfFours;
  return challengeType == ChallengeType::ScoreBoundaries ? challengeProgressTracker.GetBoundaries() : 0;
}

int Challenge::GetRemainingBalls() const {
  // Goes negative when more balls are counted than the limit allows, hence the comparison with `<=
  // 0` above.
  return primaryConditions.oversLimit * kBallsPerOver - challengeProgressTracker.ballsBowled;
}

int Challenge::GetRemainigRuns(bool ofFeaturedPlayer) const {
  const int remaining = primaryConditions.playerScore - challengeProgressTracker.specificPlayerScored;
  return ofFeaturedPlayer ? std::max(remaining, 0) : 0;
}

std::string Challenge::GetRemainingTaskInString() const {
  if (challengeType != ChallengeType::PlayerScore) return {};
  return Replace(Locale::kRunsInfo, "{0}", std::to_string(GetRemainigRuns(true)));
}

ChallengeStatus Challenge::GetMultiplayerChallegeStatus() const {
  const bool isChase = challengeType == ChallengeType::ScoreRuns;
  const bool isReached = challengeProgressTracker.runsScored >= primaryConditions.targetScore;
  const bool isInningsOver = IsBallsCompleted() || challengeProgressTracker.noOfWickets >= kWicketsPerInnings;
  if (!isChase && challengeType != ChallengeType::RestrictScore) return ChallengeStatus::None;
  if (!isReached && !isInningsOver) return ChallengeStatus::None;
  // A chase succeeds by reaching the target and a defence by not reaching it, so equal flags mean
  // success. With a target of 50, a chase at 50 completes, a defence that ends on 49 completes,
  // and a defence that lets in the 50th fails.
  return isReached == isChase ? ChallengeStatus::Completed : ChallengeStatus::Failed;
}

bool Challenge::IsBattingChallenge() const {
  using enum ChallengeType;
  constexpr ChallengeType kNotBatting[] = {None, TakeWickets, RestrictScore, Keeping, PlayerWickets};
  // Types outside the list count as batting, so a new bowling or fielding type has to be added to
  // it.
  return !Includes(kNotBatting, challengeType);
}

bool Challenge::IsTestMatch() const { return primaryConditions.oversLimit > kLongestOneDayOvers; }

// Without match data the attempt starts from zeros, and differences from the start equal the plain
// counts.
MatchData Challenge::Situation() const { return matchData.value_or(MatchData{0, 0, 0, 0, 0, 0}); }

int Challenge::GetTotalReward(int stars) const {
  constexpr int kFactors[] = {0, 1, 2, 6};
  // The factor is looked up by stars: a reward of 50 pays 50, 100 or 300 coins for one, two or
  // three. No stars, or a number outside the table, pays nothing.
  return HasIndex(kFactors, stars) ? kFactors[stars] * primaryConditions.coinReward : 0;
}

int Challenge::GetSpecificIDS(int index) const { return HasIndex(playerOrderList, index) ? playerOrderList[index] : 0; }

int Challenge::GetSpecificPlayerId() const {
  // `TakeWickets` gives 0 even when players are listed, the same value that `GetSpecificIDS` gives
  // for a missing entry.
  return challengeType == ChallengeType::TakeWickets ? 0 : GetSpecificIDS(0);
}

// Both choices are members, so the returned reference lasts as long as the challenge and its text
// are unchanged.
const std::string& Challenge::GetStory() const { return IsShownInHindi(storyHindi) ? storyHindi : story; }
const std::string& Challenge::GetStoryTitle() const {
  return IsShownInHindi(storyTitleHindi) ? storyTitleHindi : storyTitle;
}
const std::string& Challenge::GetStoryGameplay() const {
  return IsShownInHindi(storyGameplayHindi) ? storyGameplayHindi : storyGameplay;
}

}  // namespace taviq

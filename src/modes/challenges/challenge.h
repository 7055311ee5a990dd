#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/enums.h"
#include "modes/challenges/challenge_conditions.h"
#include "modes/challenges/challenge_progress_tracker.h"

namespace taviq {

/// The kind of list that a challenge belongs to, which decides how it is read and judged.
enum class ChallengeKind { Classic, Story, Daily, Series, Dominator };

/// A goal to reach in one innings: the record of every goal-based mode, and its current attempt. Its list owns it and
/// calls UpdateProgress() every frame while it is played. It must not move while it is in progress.
class Challenge {
 public:
  using ChallengeConditions = taviq::ChallengeConditions;
  using MatchData = taviq::MatchData;

  /// A dominator challenge's overs limit is its time in seconds. This one means that it has no clock.
  static constexpr int kUntimed = 7200;

  explicit Challenge(ChallengeKind kind = ChallengeKind::Classic) : kind(kind) {}

  /// Names the challenge and picks its featured player, once the record is filled.
  void Init();

  // An attempt. Its first verdict is final and ends the match.
  void StartChallenge();
  /// Judges the ball that was last counted, if it has not been judged.
  void UpdateProgress();
  /// The innings is over: Completed with one star's conditions met, else Failed.
  void FinishChallenge();
  void StopChallenge(ChallengeStatus status);
  void StopCurrentChallenge() { StopChallenge(ChallengeStatus::Failed); }
  void ResetChallenge();

  // How the attempt stands.
  /// Whether the conditions of that star level (1 to 3) hold. A level does not include the ones below.
  bool IsAchieved(int starLevel) const;
  /// The next star to tick during play, or -1.
  int GetStarAchieved() const;
  bool IsBallsCompleted() const;
  bool IsChallengeFinished() const;
  int GetCurrentBoundaries() const;
  int GetRemainingBalls() const;
  /// Runs that the featured player still needs; 0 without `ofFeaturedPlayer`.
  int GetRemainigRuns(bool ofFeaturedPlayer) const;
  std::string GetRemainingTaskInString() const;
  /// The verdict of a friend's challenge; None while it is open.
  ChallengeStatus GetMultiplayerChallegeStatus() const;

  // What the record says.
  bool IsStoryChallenge() const { return kind == ChallengeKind::Story; }
  bool IsDailyTaskMode() const { return kind == ChallengeKind::Daily; }
  bool IsSeriesTaskMode() const { return kind == ChallengeKind::Series; }
  bool IsDominatorTaskMode() const { return kind == ChallengeKind::Dominator; }
  bool IsBattingChallenge() const;
  bool IsTestMatch() const;
  /// The match situation; all 0 for a record without one.
  MatchData Situation() const;
  /// 1, 2 or 6 times the coins per star.
  int GetTotalReward(int stars) const;
  int GetAchievedReward() const { return GetTotalReward(challengeProgressTracker.stars); }
  /// The id at that place of the batting order, or 0.
  int GetSpecificIDS(int index) const;
  int GetSpecificPlayerId() const;
  // In the game's text language, where the record has it.
  const std::string& GetStory() const;
  const std::string& GetStoryTitle() const;
  const std::string& GetStoryGameplay() const;

  ChallengeKind kind;
  std::string name;
  int challengeID = 0;
  ChallengeType challengeType = ChallengeType::None;
  std::string description;
  std::string storyTitle;
  std::string storyTitleHindi;
  std::string story;
  std::string storyHindi;
  std::string storyGameplay;
  std::string storyGameplayHindi;
  StoryModeNations playerNation = StoryModeNations::None;
  StoryModeNations opponentNation = StoryModeNations::None;
  std::vector<int> playerOrderList;  ///< the batting order, or the featured bowler
  bool locked = false;
  std::string challengeDate;
  std::string rewardType;
  std::string rewardItem;
  std::string rewardDisplayName;
  std::string rewardDesc;
  ChallengeConditions primaryConditions;
  ChallengeConditions twoStarConditions;
  ChallengeConditions threeStarConditions;
  std::optional<MatchData> matchData;

  ChallengeProgressTracker challengeProgressTracker;
  ChallengeStatus challengeStatus = ChallengeStatus::None;
  std::vector<int> achievedStars;  ///< the levels ticked on the HUD in this attempt

 private:
  /// The story, the series and the daily tasks share their rules.
  bool HasStoryGoal() const { return IsStoryChallenge() || IsSeriesTaskMode() || IsDailyTaskMode(); }
  void Conclude();
  void TickStars();
  void UpdateBoundaries() const;
};

}  // namespace taviq

#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "framework/enums.h"

namespace taviq {

struct BallCompleted;

/// A negative number is no condition.
struct SuperSixesChallengeConditions {
  int targetDistance = -1;     ///< metres from the batsman, before the first bounce
  int chances = -1;            ///< legal balls
  int noOftimeToAchieve = -1;  ///< hits that must go that far
};

/// One rung of the super-sixes ladder, and its current attempt. It must not move while it is in progress.
class SuperSixesChallenge : public Tracked {
 public:
  static SuperSixesChallenge FromJson(const Json& record);

  // An attempt. Its first verdict is final and ends the match.
  void StartChallenge();
  /// Every frame: follows the hit, updates the HUD and takes the verdict.
  void UpdateProgress();
  /// The innings is over: Completed if achieved, else Failed.
  void FinishChallenge();
  void StopChallenge(ChallengeStatus status);
  void Resetchallenge();

  void OnBallCompleted(const BallCompleted& event);
  /// The hit has landed, `dist` from the batsman.
  void OnBallHitTheGround();

  bool IsAchieved() const;
  bool IsChallengeFinished() const;
  int RemainingChances() const { return challengeConditions.chances + earnChance - missedCount; }

  int challengeID = 0;
  std::string storyTitle;
  std::string storyGameplay;
  StoryModeNations playerNation = StoryModeNations::None;
  StoryModeNations opponentNation = StoryModeNations::None;
  SuperSixesChallengeConditions challengeConditions;
  std::string rewardType;
  std::string rewardItem;  ///< coins
  std::string bonusType;
  std::string bonusItem;  ///< coins for a win with the first ball
  int recommendedBatID = -1;
  bool isSixesChallenge = true;  ///< false for one made from a contest task

  ChallengeStatus challengeStatus = ChallengeStatus::None;
  float dist = 0;       ///< metres from the batsman to the current hit; frozen when it lands
  int missedCount = 0;  ///< legal balls used
  int earnChance = 0;   ///< extra chances earned in this attempt

 private:
  void ClearAttempt();
  void ShowChallengeOnHud();
  void TrackHit();
  void Judge();
  bool HasChancesLeft() const;

  int longHits = 0;  ///< hits of this attempt that reached the target
  bool ballHitGround = false;
  bool challengeTextSet = false;
  bool commentryPlayed = false;
  std::optional<float> secondsToWin;  ///< runs down once the deciding hit has landed
};

}  // namespace taviq

#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "framework/core/singleton.h"
#include "modes/super_sixes/super_sixes_challenge.h"

namespace taviq {

class Challenge;

/// A ladder of hitting challenges in the ice stadium: send the ball a given distance within a few balls.
class SuperSixesModeManager : public SingleTon<SuperSixesModeManager> {
 public:
  /// The next challenge to play; the number of challenges once all are won.
  int CurrentChallengeindex() const;
  void SetCurrentChallengeindex(int index);
  /// The challenge that StartSuperSixesMode() would play. Null with an empty list.
  SuperSixesChallenge* GetCurrentChallenge();

  void StartSuperSixesMode();
  void StartSuperSixerModeAsAContestChallenge(const Challenge& task);

  // Of `currentChallenge`; 0 or false without one.
  float GetCurrentChallengeTargetDistance() const;
  float GetCurrentChallengePresentDistance() const;
  int GetTotalChance() const;
  int GetRemainingChance() const;
  /// It was won with the first ball.
  bool IsBonusAvalilable() const;

  /// Grants one extra chance, unless three are still unused or five have been granted.
  void OnWatchingVideoAd(bool isWatched);

  // Of the struck ball in flight; false without one.
  bool WillBallCrossTarget() const;
  /// Whether it will land farther than this from the middle of the ground.
  bool WillBallCrossASpecificDistance(float metres) const;
  bool HasBallCrossedaSpecificDistance(float metresFromBatsman) const;

  /// Raised by the struck ball, once a hit, as it lands.
  Signal<> hitSixerBallHitTheGround;

  std::vector<SuperSixesChallenge> superSixesChallenges;
  SuperSixesChallenge* currentChallenge = nullptr;
  int earnChances = 0;  ///< extra chances that no ball has used yet

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Start(SuperSixesChallenge& challenge);
  void OnBallHitTheGround();

  std::optional<SuperSixesChallenge> contestChallenge;
};

}  // namespace taviq

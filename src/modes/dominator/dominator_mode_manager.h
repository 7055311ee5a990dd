#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "modes/challenges/challenge.h"

namespace taviq {

/// Batting challenges against the clock or against an allowance of dot balls.
class DominatorModeManager : public SingleTon<DominatorModeManager> {
 public:
  static constexpr int kRightHandedBatsman = 7;   ///< player id
  static constexpr int kLeftHandedBatsman = 226;  ///< player id

  /// Plays one of `dominatorChallengeList` in a random stadium.
  void StartDominatorMode(Challenge* challenge);
  /// The continue: 20 more seconds or, without a clock, one more dot ball. When it was not earned (the video failed)
  /// the offer shows again.
  void SaveChallenge(bool isEarned);

  std::vector<Challenge> dominatorChallengeList;
  Challenge* currentChallenge = nullptr;
  int battingStyle = kRightHandedBatsman;  ///< the id of the player who bats
  std::string socialProfilePic;            ///< picture path; empty until the player has signed in

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace taviq

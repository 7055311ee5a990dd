#pragma once

#include "framework/core/singleton.h"

namespace taviq {

/// Carries a bet between two friends from the menu into the match and back.
class ChallengeFriendsManager : public SingleTon<ChallengeFriendsManager> {
 public:
  struct ChallengeData {
    int targetScore = 0;  ///< What the challenger made.
    int targetOvers = 0;
  };

  ChallengeData currentChallenge;

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
};

}  // namespace taviq

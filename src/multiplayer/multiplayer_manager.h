#pragma once

#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

/// Challenges that travel as requests on the social network.
class MultiplayerManager : public SingleTon<MultiplayerManager> {
 public:
  /// Dropped, since the player is signed out.
  void ChallengeFriend(MultiplayerChallengeType /*type*/, int /*score*/, int /*overs*/) {}

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
};

}  // namespace taviq

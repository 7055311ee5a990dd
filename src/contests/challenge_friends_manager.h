#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"
#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

/// A friend challenge as this user sees it; shown by its name. `Sending` lives only on the device, while the
/// challenger's own match is played.
TAVIQ_ENUM(FriendChallengeStatus, None, Lost, Pending, Rejected, Won, Sending);
/// The tabs of the friend-challenge inbox.
TAVIQ_ENUM(FriendInboxType, None, Sent, Received, Friends);

/// The inbox of friend challenges.
class ChallengeInboxManager : public Component {
 public:
  /// One coin-bet challenge between two contest users; copied, never shared.
  struct ChallengeData {
    ChallengeData() = default;
    ChallengeData(int32_t challengeId, int32_t opponentId, std::string opponentName, int32_t betValue,
                  int32_t targetScore, int32_t targetOvers, FriendChallengeStatus status, Nation teamA, Nation teamB,
                  bool isSentChallenge)
        : challengeId(challengeId),
          opponentName(std::move(opponentName)),
          opponentId(opponentId),
          betValue(betValue),
          teamA(teamA),
          teamB(teamB),
          targetScore(targetScore),
          targetOvers(targetOvers),
          status(status),
          isSentChallenge(isSentChallenge) {}

    int32_t challengeId = 0;
    std::string opponentName;
    int32_t opponentId = 0;
    int32_t betValue = 0;         ///< Coins that each side stakes.
    Nation teamA = Nation::None;  ///< The batting side, the challenger's choice.
    Nation teamB = Nation::None;  ///< The other side, drawn at random.
    int32_t targetScore = 0;      ///< The challenger's runs: the opponent's target.
    int32_t targetOvers = 0;
    FriendChallengeStatus status = FriendChallengeStatus::None;
    bool isSentChallenge = false;  ///< Sent by this user, rather than received.
    std::string opponentImageUrl;  ///< The opponent's picture on the social network; empty for none.
    bool rewardClaimed = false;    ///< The server has paid its sender's claim already.
  };
};

/// Carries the challenge being made or played from the menu into the match and back.
class ChallengeFriendsManager : public SingleTon<ChallengeFriendsManager> {
 public:
  using ChallengeStatus = FriendChallengeStatus;
  using InboxType = FriendInboxType;

  ChallengeInboxManager::ChallengeData currentChallenge;
  int32_t opponentId = 0;  ///< Chosen for a new challenge.

 private:
  void OnCreate() override {
    SetDoNotDestroyOnLoad(true);
    currentChallenge = {};
  }
};

}  // namespace taviq

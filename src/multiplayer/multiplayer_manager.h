#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/enums.h"
#include "multiplayer/multiplayer_request.h"

namespace taviq {

struct SocialResult;

/// Challenges that travel between friends as app requests of the social network: sent after an innings, listed on the
/// challenge screen, and played from there.
class MultiplayerManager : public SingleTon<MultiplayerManager> {
 public:
  /// Lets the player pick the friends to send the challenge to.
  void ChallengeFriend(MultiplayerChallengeType type, int score, int overs);
  /// Fetches the pending requests of this game; the screen shows them when they come.
  void GetPendingRequests();
  /// Deletes that request from the social network; the list keeps it, so that the rows keep their names.
  void DeleteRequest(int index);
  /// Plays the request's challenge, and deletes the request.
  void AcceptRequest(int index);
  const std::vector<MultiplayerRequest>& AvailableRequests() const { return availableRequests; }
  /// The requests of this game in a reply; the others, and those without a challenge, are left out.
  static std::vector<MultiplayerRequest> ReadRequests(const std::string& raw, const std::string& appId);

  std::vector<MultiplayerRequest> availableRequests;
  /// The challenge being played, which the challenge manager points at while the match lasts.
  std::unique_ptr<Challenge> playing;

 private:
  void OnCreate() override;
  void OnRequests(const SocialResult& result);
};

}  // namespace taviq

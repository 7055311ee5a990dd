#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "framework/core/singleton.h"

namespace taviq {

/// Finds online opponents. The player is not registered with the service, so there are no invitations and no opponent.
class MatchMaker : public SingleTon<MatchMaker> {
 public:
  struct UserDetails {
    std::string serverId;
    std::string displayName;
  };

  /// Whether the computer stands in for the opponent.
  bool IsBot() const { return false; }
  /// Starts polling for invitations, once the player is registered.
  void PingServer() {}
  void ResetPreviousInvitations() { receivedDetails.clear(); }
  void RespondToRequest(const std::string& opponentId, bool /*accept*/) {
    std::erase_if(receivedDetails, [&](const UserDetails& sender) { return sender.serverId == opponentId; });
  }

  UserDetails userDetails;
  std::vector<UserDetails> receivedDetails;  ///< Those who have sent an invitation.
  TexturePtr profilePic;

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
};

}  // namespace taviq

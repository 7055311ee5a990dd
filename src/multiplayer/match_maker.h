#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "framework/core/singleton.h"

namespace taviq {

class BotClient;

/// Finds online opponents. The player is not registered with the service, so there are no invitations and no opponent
/// but the computer, when a match is started against it.
class MatchMaker : public SingleTon<MatchMaker> {
 public:
  struct UserDetails {
    std::string serverId;
    std::string displayName;
    std::string socialId;
  };

  MatchMaker();
  ~MatchMaker() override;

  /// Whether the computer stands in for the opponent.
  bool IsBot() const;
  /// Hands a protocol message for the computer opponent to it.
  void RaiseBotMessage(const std::string& message, const std::string& data, int index);
  /// Withdraws the invitations that the player has sent.
  void ClearRequests() {}
  /// Starts polling for invitations, once the player is registered.
  void PingServer() {}
  void ResetPreviousInvitations() { receivedDetails.clear(); }
  void RespondToRequest(const std::string& opponentId, bool /*accept*/) {
    std::erase_if(receivedDetails, [&](const UserDetails& sender) { return sender.serverId == opponentId; });
  }

  UserDetails userDetails;
  std::vector<UserDetails> receivedDetails;  ///< Those who have sent an invitation.
  std::optional<UserDetails> opponentdetails;
  TexturePtr profilePic;
  std::unique_ptr<BotClient> botClient;

 private:
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
  void OnFrame() override;
};

}  // namespace taviq

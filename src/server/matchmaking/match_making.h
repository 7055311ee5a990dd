#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/matchmaking/match_board.h"
#include "server/presence/presence.h"

namespace taviq::server {

class Store;

/// The rules of the match-making service: who is online and free, invitations, their answers and the pairings they
/// make. Accounts are in the store, presence in the presence, invitations and pairings on the board. Every caller is an
/// id that the requests checked against the registering address. Safe on any thread.
class MatchMaking {
 public:
  /// A caller that has neither polled for this long nor kept a game-server connection is offline, and invitations
  /// that it sent expire.
  static constexpr double kSilenceSeconds = 30;

  struct Registration {
    std::string deviceId;
    std::string displayName;
    std::string socialId;
    std::string picture;  ///< Empty keeps the stored one.
    std::string privateIp;
    int port = 8080;
  };

  struct Listed {
    int32_t id;
    std::string displayName;
    std::string picture;
    std::string socialId;
  };

  using Status = InvitationStatus;

  struct InvitationEntry {
    int32_t otherId;
    std::string displayName;
    std::string publicIp;
    std::string privateIp;
    int port;
    Status status;
  };
  struct Invitations {
    std::vector<InvitationEntry> received;  ///< Open and refused, oldest first.
    std::vector<InvitationEntry> sent;      ///< Open, accepted and refused, oldest first.
  };

  /// What an answer comes to; the codes of a failure are those that the game reads.
  enum class Answer { Done = 0, Occupied = 1, Failed = 2 };

  MatchMaking(Store& store, Presence& presence, MatchBoard& board);

  /// The device's id, the same at every registration. A registration ends the device's pairing and withdraws what it
  /// sent; the account is stored before this returns.
  int32_t Register(const Registration& registration, const std::string& address);
  /// Online users who are free, newest registration first, never the caller. No social ids: everybody; otherwise only
  /// those whose social id is among them.
  std::vector<Listed> List(int32_t caller, const std::optional<std::vector<std::string>>& socialIds);
  /// False when the host is the caller, offline, or either is playing somebody else.
  bool Invite(int32_t caller, int32_t host);
  Invitations InvitationsOf(int32_t caller);
  /// The caller answers the invitation that `client` sent it; both accepts of a crossed pair succeed.
  Answer Respond(int32_t caller, int32_t client, bool accept);
  /// The end of a pairing, as a match ends: the pairing goes, and so do the caller's sent and accepted invitations.
  void ClearSent(int32_t caller);
  void Logout(int32_t caller);
  /// The game-server connection went: the pairing ends.
  void Disconnected(int32_t id);

  std::optional<int32_t> PartnerOf(int32_t id);

 private:
  using Online = MatchState::Online;
  using Invitation = MatchState::Invitation;

  /// What presence says of the ids that one change may ask about, asked at once.
  using Sight = std::map<int32_t, Presence::Activity>;
  /// The ends of every invitation, `also`, and with `everyone` every registered id.
  Sight Look(const MatchState& state, std::vector<int32_t> also, bool everyone = false) const;
  static bool Polls(const Sight& sight, int32_t id);
  static bool IsAbout(const MatchState& state, const Sight& sight, int32_t id);
  static void Expire(MatchState& state, const Sight& sight);
  static void EndPairing(MatchState& state, int32_t id);
  /// Forgets what `id` sent or was sent, withdrawn or not.
  static void ForgetInvitationsOf(MatchState& state, int32_t id, bool sentOnly);
  static InvitationEntry EntryFor(const MatchState& state, int32_t other, Status status);

  Store& store;
  Presence& presence;
  MatchBoard& board;
};

}  // namespace taviq::server

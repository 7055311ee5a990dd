#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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
  /// An invitation that nobody answered or changed for this long goes, and so does a withdrawn one.
  static constexpr double kInvitationSeconds = 10 * 60;
  /// The most players that one list holds: "everybody" is those most recently about.
  static constexpr size_t kMostListed = 100;
  /// The most social ids of friends that one list looks for; the game asks for 50 friends.
  static constexpr size_t kMostFriendIds = 200;
  /// A picture text is a 32 by 32 picture: 5.5 KB in the game's format. A larger one is neither taken nor listed.
  static constexpr size_t kMostPictureBytes = 8 * 1024;
  /// The most open invitations that one player holds: past them a newcomer's is refused until one lapses or is
  /// answered, so that a player aimed at with invented users pays for no more than these at each poll.
  static constexpr size_t kMostReceived = 32;
  /// The partners that a player's board remembers, the latest: their invitations take the place of a stranger's when
  /// his are at the most.
  static constexpr size_t kMostPlayedKept = 32;
  /// The most invitations that one change tidies away beyond those it came for, so that no request pays for many.
  static constexpr size_t kMostTidiedAtOnce = 16;

  struct Registration {
    std::string deviceId;
    std::string displayName;
    std::string socialId;
    std::string picture;  ///< Empty keeps the stored one.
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
  /// Online users who are free, never the caller, at most `kMostListed`, those seen most recently first. No social
  /// ids: everybody; otherwise only those whose social id is among them.
  std::vector<Listed> List(int32_t caller, const std::optional<std::vector<std::string>>& socialIds);
  /// False when the host is the caller, offline, or either is playing somebody else; when the host refused the
  /// caller less than `kInvitationSeconds` ago; or when the host holds `kMostReceived` open invitations and the caller
  /// has never played him (one who has takes the place of the oldest from somebody who has not).
  bool Invite(int32_t caller, int32_t host);
  /// Reads the caller's own invitations and asks presence of those they name, and nothing else.
  Invitations InvitationsOf(int32_t caller);
  /// A poll: InvitationsOf the caller, once presence says that the id is the address's, which marks it seen; none when
  /// it is not.
  std::optional<Invitations> Poll(int32_t caller, std::string_view address);

  /// What a poll reads: the caller's user, and what presence says of the caller and of those its invitations name
  /// (nothing when they name nobody).
  struct PollRead {
    MatchUser user;
    std::map<int32_t, Presence::Activity> sight;
  };
  /// Reads a poll at once, as Poll would from presence and the board in turn: none when the id is not the address's,
  /// and marks it seen when it is. Set before the first request.
  using PollReader = std::function<std::optional<PollRead>(int32_t id, std::string_view address)>;
  void ReadPollsWith(PollReader reader) { pollReader = std::move(reader); }
  /// What a poll read that nobody waited for came to: whether it reached the board at all, and then what a
  /// PollReader would have answered.
  struct LaterRead {
    bool reached = false;
    std::optional<PollRead> read;
  };
  /// What a poll shows the caller, from what it read.
  Invitations Shown(int32_t caller, const PollRead& read) const {
    return InvitationsFrom(caller, read.user, read.sight);
  }
  /// The caller answers the invitation that `client` sent it; both accepts of a crossed pair succeed.
  Answer Respond(int32_t caller, int32_t client, bool accept);
  /// The end of a pairing, as a match ends: the pairing goes, and so do the caller's sent and accepted invitations.
  void ClearSent(int32_t caller);
  void Logout(int32_t caller);
  /// The game-server connection went: the pairing ends.
  void Disconnected(int32_t id);

  std::optional<int32_t> PartnerOf(int32_t id);
  /// Whom `id` may play: the partner and the others of its open and accepted invitations, from its own record alone.
  std::vector<int32_t> MayPlay(int32_t id);

  /// Called, on the caller's thread, for each end of an invitation or a pairing that is made, with the other end,
  /// while that other end holds a game-server connection: `to` may play `about`. Set before the first request.
  using Introduction = std::function<void(int32_t to, int32_t about)>;
  void OnMayPlay(Introduction introduce) { introduction = std::move(introduce); }

 private:
  using Users = MatchBoard::Users;
  using Invitation = MatchUser::Invitation;

  /// What presence says of the ids that one request asks about.
  using Sight = std::map<int32_t, Presence::Activity>;
  /// The invitations of `caller`, whose user is `me`, as the game is shown them.
  Invitations InvitationsFrom(int32_t caller, const MatchUser& me, const Sight& sight) const;
  Sight Look(std::vector<int32_t> ids) const;
  static bool Polls(const Sight& sight, int32_t id);
  static bool IsAbout(const Sight& sight, int32_t id);
  /// Whether the invitation from `from` to `to` has had its time; `user` is either end.
  bool HasLapsed(const Invitation& invitation, int32_t from, int32_t to, const MatchUser& sender, const Sight& sight,
                 double now) const;
  /// Drops the user's lapsed invitations at both ends, at most `kMostTidiedAtOnce` of them.
  void Tidy(Users& users, int32_t id) const;
  static void EndPairing(Users& users, int32_t id);
  /// The user's open invitations received, which count against kMostReceived.
  static size_t Open(const MatchUser& user);
  /// Withdraws the oldest open invitation to `host` from somebody he never played, when `caller` has played him.
  static bool MakeRoom(Users& users, int32_t host, int32_t caller, double now);
  static void Remember(MatchUser& user, int32_t partner, double now);
  /// Forgets what `id` sent, or was sent too, at both ends.
  static void ForgetInvitationsOf(Users& users, int32_t id, bool sentOnly);
  /// Sets the invitation from `from` to `to` at both ends.
  static void SetInvitation(Users& users, int32_t from, int32_t to, Status status, double now);
  /// Introduces each of the two to the other that holds a game-server connection, by what `sight` saw of them.
  void Introduce(const Sight& sight, int32_t one, int32_t two) const;

  Store& store;
  Presence& presence;
  MatchBoard& board;
  Introduction introduction;
  PollReader pollReader;
};

}  // namespace taviq::server

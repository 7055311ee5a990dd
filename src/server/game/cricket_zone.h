#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/game/worker.h"
#include "server/game/zone.h"

namespace taviq::server {
class Presence;
class Relay;
}  // namespace taviq::server

namespace taviq::server::game {

/// What may reach one user of the match zone by private messages, beside his match.
struct MailLimits {
  /// Longer than any frame of a match, whose longest, a team sheet, is well under a kilobyte.
  size_t mostMatchFrameBytes = 4096;
  /// For each user, of chat and all but his match's frames: a few lines a second, more than anyone types.
  double chatBytesPerSecond = 2048;
  double chatBurstBytes = 8192;
  /// How long one that a user wrote to stays his correspondent.
  double correspondentSeconds = 60;
};

/// The match zone: a login is a user id that the match-making service issued to the connection's address; one room,
/// "Game"; private messages between its users are relayed as they are, with the sender set by the server and the text
/// made fit to show (`ShowableText`), which leaves every frame of a match as it was; "CM_PING" is answered. A user's
/// last connection going frees its pairing.
///
/// The room is everybody, but what a user's list of it holds is those he may play: the users he invited or was invited
/// by, and his partner. A join is answered with those of them connected now, and they hear of him; whoever invites
/// or pairs two users later tells each of the other (`Introduce`), and a user who goes is heard of by those who knew
/// of him. So a join, a leave and a login cost the same in a room of ten and of fifty thousand, and a game looks its
/// opponent up by name in its list of the room, as it always has.
///
/// Anyone in the room may write to anyone, so what reaches one user is bounded too. A message from someone he wrote
/// to lately, of a match frame's size and no chat line, goes to him as it comes: his match. Chat lines, long texts
/// and messages from others share a budget of his own (`MailLimits`), whoever sends them, and are dropped past it or
/// while his link is backlogged, ahead of his match's frames.
///
/// Presence may be a Redis far away, which may stall: the zone asks and tells it on threads of its own, never on the
/// game server's threads nor under the lock that relayed frames share, so that a wait for it holds up the logins and
/// leaves that need it and no match in play.
class CricketZone : public Zone {
 public:
  static constexpr const char* kName = "CricketZone";
  static constexpr const char* kRoom = "Game";
  static constexpr const char* kPing = "CM_PING";
  /// How the game's chat lines begin.
  static constexpr std::string_view kChatPrefix = "PMSG#";

  /// The ids that a user may play: those whom his invitations name, and his partner. Asked on a worker of the zone's.
  using MayPlay = std::function<std::vector<int32_t>(int32_t id)>;
  /// The most of them that one join names.
  static constexpr size_t kMostPeers = 64;

  CricketZone(Presence& presence, Relay& relay, MailLimits mail = {}, MayPlay mayPlay = {});

  /// Tells `to`, wherever he is connected, that `about` is in the room: he may play him now.
  static void Introduce(const Relay& relay, int32_t to, int32_t about);

  const std::string& Name() const override { return name; }
  void Login(Connection& connection, const std::string& userName, const std::string& password,
             const net::Object& params) override;
  void Request(Connection& connection, net::Message message, const net::Object& body) override;
  void Left(Connection& connection) override;
  /// Takes the zone's users off the relay, which may outlive the zone, and waits for the deliveries that were under
  /// way: once it returns, the relay calls nothing of the zone.
  void Stop() override;

 private:
  /// What reaches one user: whom he wrote to lately, and what is left of his budget for the rest. Shared with his
  /// route on the relay, which delivers on any thread.
  class Inbox {
   public:
    explicit Inbox(const MailLimits& limits) : limits(limits), tokens(limits.chatBurstBytes) {}
    void Wrote(int32_t to);
    /// Whether a message from `from` is one of his match's, which goes to him at once.
    bool IsCorrespondence(int32_t from, const std::string& text);
    /// Takes `bytes` from the budget for the rest, if it holds them.
    bool Admit(size_t bytes);

   private:
    struct Written {
      int32_t to = -1;
      std::chrono::steady_clock::time_point at;
    };
    const MailLimits limits;
    std::mutex mutex;
    std::array<Written, 4> written{};  ///< The latest, by time.
    double tokens;
    std::chrono::steady_clock::time_point refilledAt = std::chrono::steady_clock::now();
  };

  /// Whom a user's list of the room holds. Shared with his route on the relay, which tells him of them on any thread.
  struct Peers {
    std::mutex mutex;
    std::set<int32_t> ids;
    bool listed = false;  ///< His join is answered: he hears of each change at once.
  };

  struct Member {
    Connection* connection = nullptr;
    std::shared_ptr<Inbox> inbox;
    std::shared_ptr<Peers> peers;
    bool inRoom = false;  ///< Its join is answered: frames may reach it and come from it.
  };

  /// The rest of a login, on the connection's strand, once presence has said whether the id is the address's: none
  /// when it is not.
  void Admit(Connection& connection, const std::string& userName, std::optional<int32_t> id);
  /// Whether `connection` is its user's own and in the room; takes `mutex`.
  bool IsInRoom(const Connection& connection);
  /// The member that `connection` is, unless another connection of its user has taken over. Under `mutex`.
  Member* MemberOf(const Connection& connection);
  void JoinRoom(Connection& connection, const std::string& room);
  /// The answer to a join, on the connection's strand, with those it may play who are connected now.
  void Joined(Connection& connection, const std::vector<int32_t>& peers);
  void Forward(Connection& connection, const net::Object& body);
  /// Under `mutex`, held alone: the member is out of the room, and the ids to tell of it, outside the lock, by
  /// `TellLeft`.
  std::vector<int32_t> LeaveRoom(Member& member);
  void TellLeft(const std::vector<int32_t>& peers, int32_t id) const;

  const std::string name = kName;
  const MailLimits mail;
  const MayPlay mayPlay;
  Presence& presence;
  server::Relay& relay;
  /// Shared by the relay of frames, which only reads; held alone by whatever changes who is in.
  std::shared_mutex mutex;
  std::unordered_map<int32_t, Member> users;  ///< Logged in, by id.

  // Last, so that their jobs end before what they use goes.
  /// Asks presence whether a login's id was issued to its address, and the match maker whom a joiner may play.
  Worker issuing;
  /// Tells presence of each login and leave, posted under `mutex` so that it hears of them in the order they happened
  /// here: a takeover's and the earlier connection's end.
  Worker connecting;
};

}  // namespace taviq::server::game

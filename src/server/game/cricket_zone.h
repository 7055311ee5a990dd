#pragma once

#include <array>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/game/room_list.h"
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
/// "Game", tells its users who enters and leaves; private messages between its users are relayed as they are, with
/// the sender set by the server; "CM_PING" is answered. A user's last connection going frees its pairing.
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

  CricketZone(Presence& presence, Relay& relay, MailLimits mail = {});

  const std::string& Name() const override { return name; }
  void Login(Connection& connection, const std::string& userName, const std::string& password,
             const net::Object& params) override;
  void Request(Connection& connection, net::Message message, const net::Object& body) override;
  void Left(Connection& connection) override;
  void Start(const asio::any_io_executor& executor) override;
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

  struct Member {
    Connection* connection = nullptr;
    std::shared_ptr<Inbox> inbox;
    uint64_t seat = 0;    ///< Its place in the room's order once it asked to join; 0 while outside.
    bool inRoom = false;  ///< Its join is applied: frames may reach it and come from it.
  };
  /// A change to the room, applied in the order that the changes were made.
  struct Change {
    enum class Kind { Enter, Rejoin, Leave } kind;
    uint64_t seat;
    std::shared_ptr<Connection> connection;  ///< The one entering or joining again.
    int32_t id;
    std::string name;
  };
  /// Someone in the room, as the room's changes see it.
  struct Seat {
    std::shared_ptr<Connection> connection;
    int32_t id;
    std::string name;
    size_t noticesFrom = 0;  ///< In the notices of the changes being applied, the first one for this seat.
  };

  /// The rest of a login, on the connection's strand, once presence has said whether the id is the address's: none
  /// when it is not.
  void Admit(Connection& connection, const std::string& userName, std::optional<int32_t> id);
  /// Whether `connection` is its user's own and in the room; takes `mutex`.
  bool IsInRoom(const Connection& connection);
  /// The member that `connection` is, unless another connection of its user has taken over. Under `mutex`.
  Member* MemberOf(const Connection& connection);
  void JoinRoom(Connection& connection, const std::string& room);
  void Forward(Connection& connection, const net::Object& body);
  /// Under `mutex`, held alone.
  void LeaveRoom(Member& member);
  /// Has the changes made so far applied soon; never under `mutex`.
  void ApplyChanges();
  void Apply(std::vector<Change>& changes);

  const std::string name = kName;
  const MailLimits mail;
  Presence& presence;
  server::Relay& relay;
  /// Shared by the relay of frames, which only reads; held alone by whatever changes who is in.
  std::shared_mutex mutex;
  std::unordered_map<int32_t, Member> users;  ///< Logged in, by id.
  uint64_t seatsGiven = 0;

  // A crowded room's comings and goings cost a notice to everybody in it. They are applied on a strand of their own,
  // away from `mutex`, at most once a `kRoomChangeSeconds`, and each batch's notices go out to each user in one piece.
  std::mutex changesMutex;
  std::vector<Change> changes;                     ///< Under `changesMutex`, in the order they were made under `mutex`.
  std::unique_ptr<asio::steady_timer> applyTimer;  ///< On the room's strand; set under `changesMutex`.
  bool applyDue = false;                           ///< Under `changesMutex`.
  std::chrono::steady_clock::time_point appliedAt;  ///< Under `changesMutex`.
  std::map<uint64_t, Seat> room;  ///< By seat, so in the order they joined; on the room's strand only.
  RoomList list{kRoom};           ///< The same users in the same order, as a join is answered; on the room's strand.
  bool listStale = false;         ///< Someone left since `list` was made; on the room's strand.

  // Last, so that their jobs end before what they use goes.
  Worker issuing;  ///< Asks presence whether a login's id was issued to its address.
  /// Tells presence of each login and leave, posted under `mutex` so that it hears of them in the order they happened
  /// here: a takeover's and the earlier connection's end.
  Worker connecting;
};

}  // namespace taviq::server::game

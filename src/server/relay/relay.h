#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace taviq::server {

/// Routes private messages between the users of the game server, wherever each is connected. Each goes out with its
/// sender as the server knows it, never as the message claims, and the messages of one sender reach one addressee in
/// the order they were sent. It also tells one user, wherever he is connected, of another who entered or left a room:
/// a room's users hear only of those they may play, never of everybody in it.
class Relay {
 public:
  /// Hands a message to its addressee's connection: sender's id and name, text. Called on any thread.
  using Deliver = std::function<void(int32_t, const std::string&, const std::string&)>;
  struct Member {
    int32_t id;
    std::string name;
    bool operator==(const Member&) const = default;
  };
  /// Tells a connection that a user entered a room (true) or left it. Called on any thread.
  using Hear = std::function<void(const std::string& room, const Member& member, bool entered)>;

  virtual ~Relay() = default;

  /// `id` now receives through `deliver` and `hear`, in place of any earlier connection; `connection` names it for
  /// Detach.
  virtual void Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear = {}) = 0;
  /// Only the connection that is attached detaches. Once it returns, no callback of `id` runs, nor will, so that what
  /// they use may go; it must not be called under a lock that those callbacks take.
  virtual void Detach(int32_t id, uint64_t connection) = 0;
  /// False when the message is known to reach nobody: no connection of that id here and, across processes, none that
  /// the relay can hand it to. A message for another process is handed on without waiting for it to arrive, and is
  /// dropped there when nobody holds the id.
  virtual bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const = 0;
  /// Send, without waiting to hear whether anybody took it: what a game-server thread relays, which goes on to the
  /// next frame at once.
  virtual void Forward(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
    Send(from, fromName, to, text);
  }

  /// Tells `to` through its `hear`, wherever it is attached, that `member` entered the room or left it; nothing when
  /// nobody of that id is attached. It does not wait for another process to hear it, and one sender's notices to one
  /// addressee keep their order, also among his messages.
  virtual void Tell(int32_t to, const std::string& room, const Member& member, bool entered) const = 0;
};

}  // namespace taviq::server

#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace taviq::server {

/// Routes private messages between the users of the game server, wherever each is connected. Each goes out with its
/// sender as the server knows it, never as the message claims, and the messages of one sender reach one addressee in
/// the order they were sent.
class Relay {
 public:
  /// Hands a message to its addressee's connection: sender's id and name, text.
  using Deliver = std::function<void(int32_t, const std::string&, const std::string&)>;

  virtual ~Relay() = default;

  /// `id` now receives through `deliver`, in place of any earlier connection; `connection` names it for Detach.
  virtual void Attach(int32_t id, uint64_t connection, Deliver deliver) = 0;
  /// Only the connection that is attached detaches.
  virtual void Detach(int32_t id, uint64_t connection) = 0;
  /// False when nobody of that id is attached anywhere.
  virtual bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const = 0;
};

}  // namespace taviq::server

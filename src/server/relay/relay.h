#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace taviq::server {

/// Routes private messages between the users of the game server. Each goes out with its sender as the server knows
/// it, never as the message claims, and the messages of one sender reach one addressee in the order they were sent.
class Relay {
 public:
  /// Hands a message to its addressee's connection: sender's id and name, text.
  using Deliver = std::function<void(int32_t, const std::string&, const std::string&)>;

  /// `id` now receives through `deliver`, in place of any earlier connection; `connection` names it for Detach.
  void Attach(int32_t id, uint64_t connection, Deliver deliver);
  /// Only the connection that is attached detaches.
  void Detach(int32_t id, uint64_t connection);
  /// False when nobody of that id is attached.
  bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const;

 private:
  struct Route {
    uint64_t connection;
    Deliver deliver;
  };
  mutable std::mutex mutex;
  std::map<int32_t, Route> routes;
};

}  // namespace taviq::server

#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/relay/relay.h"

namespace taviq::server {

/// The relay within one server process: a message or a room's notice goes straight to the addressee's connection.
/// Callbacks run outside its lock, on the caller's thread.
class LocalRelay : public Relay {
 public:
  void Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear = {}) override;
  /// Returns once no callback of `id` runs any more, one already under way included, so that what the callbacks use
  /// may go. It must not be called under a lock that those callbacks take.
  void Detach(int32_t id, uint64_t connection) override;
  bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const override;
  void Tell(int32_t to, const std::string& room, const Member& member, bool entered) const override {
    Told(to, room, member, entered);
  }
  /// Tell, and whether `to` is attached here.
  bool Told(int32_t to, const std::string& room, const Member& member, bool entered) const;
  /// Whether `id` is attached here.
  bool Holds(int32_t id) const;

 private:
  struct Route {
    uint64_t connection;
    Deliver deliver;
    Hear hear;
  };
  /// Counts a callback of `id` as running from its construction, under `mutex`, to its end.
  class Running;

  mutable std::mutex mutex;
  mutable std::condition_variable ended;  ///< A callback ended.
  std::map<int32_t, Route> routes;
  /// Callbacks that run now, by the id that they were attached for; an earlier connection's of that id count too.
  mutable std::unordered_map<int32_t, int> running;
};

}  // namespace taviq::server

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/relay/relay.h"

namespace taviq::server {

/// The relay within one server process: a message goes straight to the addressee's connection, and no other process
/// has rooms.
class LocalRelay : public Relay {
 public:
  void Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear = {}) override;
  void Detach(int32_t id, uint64_t connection) override;
  bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const override;
  void Entered(const std::string&, const Member&) override {}
  void Left(const std::string&, const Member&) override {}
  std::vector<Member> Elsewhere(const std::string&) const override { return {}; }

  /// Tells every attached user but `member` that `member` entered a room of another process, or left it.
  void HearElsewhere(const std::string& room, const Member& member, bool entered) const;

 private:
  struct Route {
    uint64_t connection;
    Deliver deliver;
    Hear hear;
  };
  mutable std::mutex mutex;
  std::map<int32_t, Route> routes;
};

}  // namespace taviq::server

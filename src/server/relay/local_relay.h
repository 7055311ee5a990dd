#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "server/relay/relay.h"

namespace taviq::server {

/// The relay within one server process: a message goes straight to the addressee's connection.
class LocalRelay : public Relay {
 public:
  void Attach(int32_t id, uint64_t connection, Deliver deliver) override;
  void Detach(int32_t id, uint64_t connection) override;
  bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const override;

 private:
  struct Route {
    uint64_t connection;
    Deliver deliver;
  };
  mutable std::mutex mutex;
  std::map<int32_t, Route> routes;
};

}  // namespace taviq::server

#include "server/relay/local_relay.h"

namespace taviq::server {

void LocalRelay::Attach(int32_t id, uint64_t connection, Deliver deliver, Hear) {
  const std::lock_guard lock(mutex);
  routes[id] = Route{connection, std::move(deliver)};
}

void LocalRelay::Detach(int32_t id, uint64_t connection) {
  const std::lock_guard lock(mutex);
  if (const auto found = routes.find(id); found != routes.end() && found->second.connection == connection)
    routes.erase(found);
}

bool LocalRelay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  Deliver deliver;
  {
    const std::lock_guard lock(mutex);
    const auto found = routes.find(to);
    if (found == routes.end()) return false;
    deliver = found->second.deliver;
  }
  deliver(from, fromName, text);
  return true;
}

}  // namespace taviq::server

/*
 * Keeps one callback per user id under a mutex: attaching replaces it, detaching erases it, and
 * sending copies it out to call it with the lock released.
 */
#include "server/relay/relay.h"

namespace taviq::server {

void Relay::Attach(int32_t id, uint64_t connection, Deliver deliver) {
  const std::lock_guard lock(mutex);
  routes[id] = Route{connection, std::move(deliver)};
}

void Relay::Detach(int32_t id, uint64_t connection) {
  const std::lock_guard lock(mutex);
  // A late Detach from a replaced connection finds another number here and leaves the newer route.
  if (const auto found = routes.find(id); found != routes.end() && found->second.connection == connection)
    routes.erase(found);
}

bool Relay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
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

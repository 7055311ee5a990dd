#include "server/relay/local_relay.h"

namespace taviq::server {

void LocalRelay::Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear) {
  const std::lock_guard lock(mutex);
  routes[id] = Route{connection, std::move(deliver), std::move(hear)};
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

void LocalRelay::HearElsewhere(const std::string& room, const Member& member, bool entered) const {
  std::vector<Hear> listeners;
  {
    const std::lock_guard lock(mutex);
    for (const auto& [user, route] : routes)
      if (route.hear && user != member.id) listeners.push_back(route.hear);
  }
  for (const Hear& hear : listeners) hear(room, member, entered);
}

}  // namespace taviq::server

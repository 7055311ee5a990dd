/*
 * Keeps holders in a map by id and, beside it, a list of ids ordered by their last sighting, both
 * guarded by one mutex. Register creates a holder; the other calls that take an id ignore one
 * without a holder, or answer false or nothing for it. A holder's time and its place in the list
 * are set and dropped together.
 */
#include "server/presence/local_presence.h"

#include <chrono>
#include <utility>

namespace taviq::server {

LocalPresence::LocalPresence(Clock clock)
    : clock(clock ? std::move(clock) : [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {}

// The caller holds the mutex. A set time means that the id is already listed, so its node moves to
// the front and the stored iterator stays valid: 3, 5, then 3 again leaves 3, 5.
void LocalPresence::MarkSeen(int32_t id, Holder& holder) {
  if (holder.seenAt)
    recentlySeen.splice(recentlySeen.begin(), recentlySeen, holder.recent);
  else
    holder.recent = recentlySeen.insert(recentlySeen.begin(), id);
  holder.seenAt = clock();
}

void LocalPresence::Register(int32_t id, std::string address) {
  const std::lock_guard lock(mutex);
  Holder& holder = holders[id];
  holder.address = std::move(address);
  MarkSeen(id, holder);
}

bool LocalPresence::IsIssuedTo(int32_t id, std::string_view address) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  return found != holders.end() && found->second.address == address;
}

void LocalPresence::Seen(int32_t id) {
  const std::lock_guard lock(mutex);
  if (const auto found = holders.find(id); found != holders.end()) MarkSeen(id, found->second);
}

std::optional<double> LocalPresence::SecondsSinceSeen(int32_t id) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  if (found == holders.end() || !found->second.seenAt) return std::nullopt;
  return clock() - *found->second.seenAt;
}

void LocalPresence::Forget(int32_t id) {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  if (found == holders.end() || !found->second.seenAt) return;
  // The iterator is good only while the time is set, so both go together; the address stays, and
  // the id remains issued to it.
  recentlySeen.erase(found->second.recent);
  found->second.seenAt.reset();
}

std::vector<int32_t> LocalPresence::MostRecentlySeen(size_t count) const {
  const std::lock_guard lock(mutex);
  std::vector<int32_t> ids;
  for (auto id = recentlySeen.begin(); id != recentlySeen.end() && ids.size() < count; ++id) ids.push_back(*id);
  return ids;
}

void LocalPresence::SetConnected(int32_t id, bool connected) {
  std::vector<std::function<void(int32_t)>> listeners;
  {
    const std::lock_guard lock(mutex);
    const auto found = holders.find(id);
    if (found == holders.end()) return;
    const bool was = std::exchange(found->second.connected, connected);
    if (!was || connected) return;
    listeners = disconnectListeners;
  }
  // Runs on a copy with the mutex released, since a listener that calls back in would otherwise
  // deadlock.
  for (const auto& listener : listeners) listener(id);
}

bool LocalPresence::IsConnected(int32_t id) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  return found != holders.end() && found->second.connected;
}

void LocalPresence::OnDisconnect(std::function<void(int32_t)> listener) {
  const std::lock_guard lock(mutex);
  disconnectListeners.push_back(std::move(listener));
}

}  // namespace taviq::server

/*
 * Reads user ids from text, brings addresses to one form, and keeps each registered id's address,
 * last sighting and connection in a map under one mutex. Register makes the entry that the other
 * calls look up; without one they change nothing and answer false or nothing.
 */
#include "server/presence/presence.h"

#include <charconv>
#include <chrono>
#include <utility>

namespace taviq::server {

std::optional<int32_t> ParseUserId(std::string_view text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // Printing the number back turns away second spellings: "007" reads as 7 but prints as "7".
  // Empty text, "12a", "0" and "2147483648", which overflows, are refused as well.
  if (error != std::errc() || end != text.data() + text.size() || id <= 0 || std::to_string(id) != text)
    return std::nullopt;
  return id;
}

std::string NormalAddress(std::string_view address) {
  constexpr std::string_view kMappedV4 = "::ffff:";
  if (address.starts_with(kMappedV4) && address.find('.') != std::string_view::npos)
    address.remove_prefix(kMappedV4.size());
  return std::string(address);
}

Presence::Presence(Clock clock)
    : clock(clock ? std::move(clock) : [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {}

void Presence::Register(int32_t id, std::string address) {
  const std::lock_guard lock(mutex);
  // A known id keeps its connected flag; only its address and time are replaced.
  Holder& holder = holders[id];
  holder.address = std::move(address);
  holder.seenAt = clock();
}

bool Presence::IsIssuedTo(int32_t id, std::string_view address) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  return found != holders.end() && found->second.address == address;
}

void Presence::Seen(int32_t id) {
  const std::lock_guard lock(mutex);
  if (const auto found = holders.find(id); found != holders.end()) found->second.seenAt = clock();
}

std::optional<double> Presence::SecondsSinceSeen(int32_t id) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  if (found == holders.end() || !found->second.seenAt) return std::nullopt;
  return clock() - *found->second.seenAt;
}

void Presence::Forget(int32_t id) {
  const std::lock_guard lock(mutex);
  if (const auto found = holders.find(id); found != holders.end()) found->second.seenAt.reset();
}

void Presence::SetConnected(int32_t id, bool connected) {
  std::vector<std::function<void(int32_t)>> listeners;
  {
    const std::lock_guard lock(mutex);
    const auto found = holders.find(id);
    if (found == holders.end()) return;
    const bool was = std::exchange(found->second.connected, connected);
    // Only a change from connected to not connected goes on, so a repeated disconnect is not
    // announced twice.
    if (!was || connected) return;
    listeners = disconnectListeners;
  }
  // The mutex is free by now, so a listener may query or change presence itself.
  for (const auto& listener : listeners) listener(id);
}

bool Presence::IsConnected(int32_t id) const {
  const std::lock_guard lock(mutex);
  const auto found = holders.find(id);
  return found != holders.end() && found->second.connected;
}

void Presence::OnDisconnect(std::function<void(int32_t)> listener) {
  const std::lock_guard lock(mutex);
  disconnectListeners.push_back(std::move(listener));
}

}  // namespace taviq::server

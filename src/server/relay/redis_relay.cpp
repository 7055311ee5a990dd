#include "server/relay/redis_relay.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>

#include "server/presence/redis_presence.h"
#include "server/redis/redis_client.h"

namespace taviq::server {
namespace {

/// How long the listener waits for a message before it looks whether the relay ends.
constexpr std::chrono::milliseconds kListenSlice{100};

}  // namespace

std::string EncodeRelayed(int32_t to, int32_t from, const std::string& fromName, const std::string& text) {
  return fmt::format("{} {} {} ", to, from, fromName.size()) + fromName + text;
}

std::optional<Relayed> DecodeRelayed(const std::string& payload) {
  Relayed relayed;
  const char* at = payload.data();
  const char* const end = payload.data() + payload.size();
  const auto number = [&](auto& value) {
    const auto [past, error] = std::from_chars(at, end, value);
    if (error != std::errc() || past == end || *past != ' ') return false;
    at = past + 1;
    return true;
  };
  size_t nameBytes = 0;
  if (!number(relayed.to) || !number(relayed.from) || !number(nameBytes)) return std::nullopt;
  if (nameBytes > static_cast<size_t>(end - at)) return std::nullopt;
  relayed.fromName.assign(at, nameBytes);
  relayed.text.assign(at + nameBytes, end);
  return relayed;
}

std::string RedisRelay::ChannelOf(const std::string& process) { return "taviq:relay:" + process; }

RedisRelay::RedisRelay(redis::Client& redis, RedisPresence& presence)
    : redis(redis), presence(presence), subscriber(std::make_unique<redis::Subscriber>(redis.Host(), redis.Port())) {
  subscriber->Subscribe(ChannelOf(presence.Process()));
  listener = std::thread([this] { Listen(); });
}

RedisRelay::~RedisRelay() {
  ending = true;
  listener.join();
}

void RedisRelay::Attach(int32_t id, uint64_t connection, Deliver deliver) {
  const std::lock_guard lock(mutex);
  routes[id] = Route{connection, std::move(deliver)};
}

void RedisRelay::Detach(int32_t id, uint64_t connection) {
  const std::lock_guard lock(mutex);
  if (const auto found = routes.find(id); found != routes.end() && found->second.connection == connection)
    routes.erase(found);
}

bool RedisRelay::DeliverHere(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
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

bool RedisRelay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  if (DeliverHere(from, fromName, to, text)) return true;
  const std::optional<std::string> process = presence.ProcessOf(to);
  if (!process || *process == presence.Process()) return false;
  try {
    // Each publish is answered only once Redis has handed it to the subscribers, so one sender's messages keep their
    // order.
    const redis::Reply heard = redis.Command({"PUBLISH", ChannelOf(*process), EncodeRelayed(to, from, fromName, text)});
    return heard.kind == redis::Reply::Kind::Integer && heard.integer > 0;
  } catch (const redis::Error& error) {
    spdlog::warn("A message to {} cannot be relayed: {}", to, error.what());
    return false;
  }
}

void RedisRelay::Listen() {
  while (!ending) {
    const std::optional<redis::Message> message = subscriber->Receive(kListenSlice);
    if (!message) continue;
    const std::optional<Relayed> relayed = DecodeRelayed(message->payload);
    if (!relayed) {
      spdlog::warn("A relayed message on {} does not read", message->channel);
      continue;
    }
    DeliverHere(relayed->from, relayed->fromName, relayed->to, relayed->text);
  }
}

}  // namespace taviq::server

#include "server/relay/redis_relay.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>

#include "server/log_limit.h"
#include "server/presence/redis_presence.h"
#include "server/redis/packed_fields.h"
#include "server/redis/redis_client.h"

namespace taviq::server {
namespace {

/// How long the listener waits for a message before it looks whether the relay ends.
constexpr std::chrono::milliseconds kListenSlice{100};
/// How long a new relay waits for Redis to take its subscriptions, and how often it looks.
constexpr std::chrono::seconds kSubscribeWait{2};
constexpr std::chrono::milliseconds kSubscribeSlice{1};
constexpr const char* kRooms = "taviq:rooms";
/// Messages in one round trip, so that the answers held at once stay small.
constexpr size_t kMostInBatch = 1024;

std::string RoomKey(const std::string& room) { return "taviq:room:" + room; }

std::optional<int32_t> IdOf(std::string_view text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

/// Publishes to the process that holds the addressee's connection, in one round trip: -1 when nobody holds it, -2
/// when this process does, else how many subscribers heard it.
constexpr const char* kRelayScript = R"(
local holder = redis.call('GET', KEYS[1])
if not holder then return -1 end
if holder == ARGV[1] then return -2 end
return redis.call('PUBLISH', 'taviq:relay:' .. holder, ARGV[2]))";

/// Ends a membership only while it is still this process's.
constexpr const char* kLeaveScript = R"(
local held = redis.call('HGET', KEYS[1], ARGV[1])
if held and string.sub(held, 1, string.len(ARGV[2])) == ARGV[2] then redis.call('HDEL', KEYS[1], ARGV[1]) end
return 0)";

}  // namespace

std::string EncodeRelayed(const Relayed& relayed) {
  return redis::Pack({std::to_string(relayed.to), std::to_string(relayed.from), relayed.fromName, relayed.text});
}

std::optional<Relayed> DecodeRelayed(const std::string& payload) {
  const std::vector<std::string> fields = redis::Unpack(payload);
  if (fields.size() != 4) return std::nullopt;
  const std::optional<int32_t> to = IdOf(fields[0]), from = IdOf(fields[1]);
  if (!to || !from) return std::nullopt;
  return Relayed{*to, *from, fields[2], fields[3]};
}

std::string RedisRelay::ChannelOf(const std::string& process) { return "taviq:relay:" + process; }

RedisRelay::RedisRelay(redis::Client& redis, RedisPresence& presence)
    : redis(redis), presence(presence), subscriber(std::make_unique<redis::Subscriber>(redis.Host(), redis.Port())) {
  // Its own channel last: once Redis counts a subscriber of it, it has taken both, and nothing published from now on
  // is missed.
  subscriber->Subscribe(kRooms);
  subscriber->Subscribe(ChannelOf(presence.Process()));
  for (const auto giveUp = std::chrono::steady_clock::now() + kSubscribeWait;
       std::chrono::steady_clock::now() < giveUp;) {
    // Sends the subscriptions; what else comes before the listener starts is as if it had come before them.
    subscriber->Receive(kSubscribeSlice);
    const redis::Reply count = redis.Command({"PUBSUB", "NUMSUB", ChannelOf(presence.Process())});
    if (count.items.size() == 2 && count.items[1].integer > 0) break;
  }
  listener = std::thread([this] { Listen(); });
  publisher = std::thread([this] { Publish(); });
}

RedisRelay::~RedisRelay() {
  {
    const std::lock_guard lock(queueMutex);
    ending = true;
  }
  queued.notify_all();
  publisher.join();
  listener.join();
}

void RedisRelay::Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear) {
  here.Attach(id, connection, std::move(deliver), std::move(hear));
}

void RedisRelay::Detach(int32_t id, uint64_t connection) { here.Detach(id, connection); }

bool RedisRelay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  if (here.Send(from, fromName, to, text)) return true;
  // Finding the addressee's process and publishing to it are one script.
  Outgoing outgoing{.command = {"EVAL", kRelayScript, "1", RedisPresence::ConnectedKey(to), presence.Process(),
                                EncodeRelayed({to, from, fromName, text})}};
  outgoing.bytes = outgoing.command.back().size();
  {
    const std::lock_guard lock(queueMutex);
    if (queuedBytes + outgoing.bytes > kMostQueuedBytes) {
      ++dropped;
      return false;
    }
    queuedBytes += outgoing.bytes;
    queue.push_back(std::move(outgoing));
  }
  queued.notify_one();
  return true;
}

void RedisRelay::AwaitRedis() const {
  while (!ending) {
    try {
      if (redis.Command({"PING"}).kind == redis::Reply::Kind::Status) return;
    } catch (const redis::Error&) {
      std::this_thread::sleep_for(kListenSlice);  // gone, not stalled: it refuses at once
    }
  }
}

void RedisRelay::Publish() {
  std::unique_lock lock(queueMutex);
  for (;;) {
    queued.wait(lock, [this] { return ending || !queue.empty(); });
    if (ending) return;
    std::vector<Outgoing> batch;
    while (!queue.empty() && batch.size() < kMostInBatch) {
      queuedBytes -= queue.front().bytes;
      batch.push_back(std::move(queue.front()));
      queue.pop_front();
    }
    const size_t droppedMeanwhile = std::exchange(dropped, 0);
    lock.unlock();
    if (droppedMeanwhile > 0)
      spdlog::warn("{} messages to other servers were dropped while Redis was slow to take them", droppedMeanwhile);
    std::vector<redis::Args> commands;
    commands.reserve(batch.size());
    for (Outgoing& outgoing : batch) commands.push_back(std::move(outgoing.command));
    try {
      // On one connection and in order: each is published once Redis has run those before it.
      redis.Pipeline(commands);
    } catch (const redis::Error& error) {
      LogLimited(spdlog::level::warn, "{} messages cannot be relayed: {}", batch.size(), error.what());
      // A Redis that stalled may yet carry this batch out, once it goes on: nothing more goes until it answers again,
      // so that none of the next overtakes it. Meanwhile they wait in the queue.
      AwaitRedis();
    }
    lock.lock();
  }
}

void RedisRelay::Entered(const std::string& room, const Member& member) {
  try {
    // The process and the name, in one value that the leave script can read the process from.
    redis.Pipeline(
        {{"HSET", RoomKey(room), std::to_string(member.id), redis::Pack({presence.Process(), member.name})},
         {"PUBLISH", kRooms, redis::Pack({"1", presence.Process(), room, std::to_string(member.id), member.name})}});
  } catch (const redis::Error& error) {
    LogLimited(spdlog::level::warn, "The other servers cannot hear that {} entered {}: {}", member.id, room,
               error.what());
  }
}

void RedisRelay::Left(const std::string& room, const Member& member) {
  try {
    redis.Eval(kLeaveScript, {RoomKey(room)}, {std::to_string(member.id), redis::Pack({presence.Process()})});
    redis.Command(
        {"PUBLISH", kRooms, redis::Pack({"0", presence.Process(), room, std::to_string(member.id), member.name})});
  } catch (const redis::Error& error) {
    LogLimited(spdlog::level::warn, "The other servers cannot hear that {} left {}: {}", member.id, room, error.what());
  }
}

std::vector<Relay::Member> RedisRelay::Elsewhere(const std::string& room) const {
  std::vector<Member> members;
  try {
    const redis::Reply held = redis.Command({"HGETALL", RoomKey(room)});
    for (size_t i = 0; i + 1 < held.items.size(); i += 2) {
      const std::optional<int32_t> id = IdOf(held.items[i].text);
      const std::vector<std::string> fields = redis::Unpack(held.items[i + 1].text);
      if (!id || fields.size() != 2 || fields[0] == presence.Process()) continue;
      if (presence.ProcessOf(*id) == fields[0]) members.push_back({*id, fields[1]});
    }
  } catch (const redis::Error& error) {
    LogLimited(spdlog::level::warn, "The room {} cannot be read: {}", room, error.what());
  }
  return members;
}

void RedisRelay::HearRoom(const std::string& payload) const {
  const std::vector<std::string> fields = redis::Unpack(payload);
  const std::optional<int32_t> id = fields.size() == 5 ? IdOf(fields[3]) : std::nullopt;
  if (!id) return LogLimited(spdlog::level::warn, "A room event does not read");
  if (fields[1] == presence.Process()) return;  // its own, which its users heard of already
  here.HearElsewhere(fields[2], {*id, fields[4]}, fields[0] == "1");
}

void RedisRelay::Listen() {
  while (!ending) {
    const std::optional<redis::Message> message = subscriber->Receive(kListenSlice);
    if (!message) continue;
    if (message->channel == kRooms) {
      HearRoom(message->payload);
      continue;
    }
    const std::optional<Relayed> relayed = DecodeRelayed(message->payload);
    if (!relayed) {
      LogLimited(spdlog::level::warn, "A relayed message on {} does not read", message->channel);
      continue;
    }
    here.Send(relayed->from, relayed->fromName, relayed->to, relayed->text);
  }
}

}  // namespace taviq::server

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
/// Messages in one round trip, so that the answers held at once stay small.
constexpr size_t kMostInBatch = 1024;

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

/// What a notice's payload begins with: a relayed message has one field fewer.
constexpr const char* kNoticeMark = "room";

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

std::string EncodeRelayedNotice(const RelayedNotice& notice) {
  return redis::Pack({kNoticeMark, std::to_string(notice.to), notice.room, notice.entered ? "1" : "0",
                      std::to_string(notice.member.id), notice.member.name});
}

std::optional<RelayedNotice> DecodeRelayedNotice(const std::string& payload) {
  const std::vector<std::string> fields = redis::Unpack(payload);
  if (fields.size() != 6 || fields[0] != kNoticeMark || (fields[3] != "0" && fields[3] != "1")) return std::nullopt;
  const std::optional<int32_t> to = IdOf(fields[1]), id = IdOf(fields[4]);
  if (!to || !id) return std::nullopt;
  return RelayedNotice{*to, fields[2], fields[3] == "1", {*id, fields[5]}};
}

std::string RedisRelay::ChannelOf(const std::string& process) { return "taviq:relay:" + process; }

RedisRelay::RedisRelay(redis::Client& redis, RedisPresence& presence)
    : redis(redis), presence(presence), subscriber(std::make_unique<redis::Subscriber>(redis.Host(), redis.Port())) {
  // Once Redis counts a subscriber of its channel, nothing published to it from now on is missed.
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

RedisRelay::Outgoing RedisRelay::Outbound(int32_t from, const std::string& fromName, int32_t to,
                                          const std::string& text) const {
  // Finding the addressee's process and publishing to it are one script.
  Outgoing outgoing{.command = {"EVAL", kRelayScript, "1", RedisPresence::ConnectedKey(to), presence.Process(),
                                EncodeRelayed({to, from, fromName, text})}};
  outgoing.bytes = outgoing.command.back().size();
  return outgoing;
}

void RedisRelay::Forward(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  if (!here.Send(from, fromName, to, text)) Queue(Outbound(from, fromName, to, text));
}

bool RedisRelay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  // Whether the addressee is held anywhere is Redis's to find out: the sender waits for no answer.
  return here.Send(from, fromName, to, text) || Queue(Outbound(from, fromName, to, text));
}

void RedisRelay::Tell(int32_t to, const std::string& room, const Member& member, bool entered) const {
  if (here.Told(to, room, member, entered)) return;
  // Behind the sender's messages in the same queue, so that the addressee hears them in the order they were sent.
  Outgoing outgoing{.command = {"EVAL", kRelayScript, "1", RedisPresence::ConnectedKey(to), presence.Process(),
                                EncodeRelayedNotice({to, room, entered, member})}};
  outgoing.bytes = outgoing.command.back().size();
  Queue(std::move(outgoing));
}

bool RedisRelay::Queue(Outgoing outgoing) const {
  bool wake = false;
  {
    const std::lock_guard lock(queueMutex);
    if (queuedBytes + outgoing.bytes > kMostQueuedBytes) {
      ++dropped;
      return false;
    }
    queuedBytes += outgoing.bytes;
    queue.push_back(std::move(outgoing));
    // A publisher busy with a batch takes this one after it, unwoken.
    wake = publisherWaits;
  }
  if (wake) queued.notify_one();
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
    publisherWaits = true;
    queued.wait(lock, [this] { return ending || !queue.empty(); });
    publisherWaits = false;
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

void RedisRelay::Listen() {
  while (!ending) {
    const std::optional<redis::Message> message = subscriber->Receive(kListenSlice);
    if (!message) continue;
    if (const std::optional<RelayedNotice> notice = DecodeRelayedNotice(message->payload)) {
      here.Tell(notice->to, notice->room, notice->member, notice->entered);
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

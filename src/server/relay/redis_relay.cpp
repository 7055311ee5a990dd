#include "server/relay/redis_relay.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>
#include <string_view>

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

std::optional<int32_t> IdOf(std::string_view text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

/// What a batch's payload begins with: the mark "batch", packed, which the script below writes as it stands. A
/// notice's begins with `kNoticeMark`, and a relayed message's with an id.
constexpr std::string_view kBatchMark = "5 batch";
/// What a notice's payload begins with: a relayed message has one field fewer.
constexpr const char* kNoticeMark = "room";

/// Publishes a batch in one round trip. Of its n messages, KEYS[i] is the `connected:` key of the addressee of the
/// i-th, ARGV[1] this process, ARGV[i + 1] its payload and ARGV[n + i + 1] the index in KEYS of the `connected:` key
/// of the user whose leaving it tells, or 0. What the batch holds for each other process that holds an addressee goes
/// to it as one message: the batch mark, then those payloads packed in the order they came. A payload for nobody, or
/// for this process, which no longer holds him, goes nowhere; so does the news that a user left when another process
/// holds him by now, which has told or will tell of him itself, so that a user who leaves one process and comes back
/// on another at once is not heard of as gone after he came. Returns how many processes were published to.
constexpr const char* kBatchScript = R"(
local held, order, batches = {}, {}, {}
local function holder(key)
  local found = held[key]
  if found == nil then
    found = redis.call('GET', key)
    held[key] = found
  end
  return found
end
local n = (#ARGV - 1) / 2
for i = 1, n do
  local to = holder(KEYS[i])
  local gone = tonumber(ARGV[n + i + 1])
  local elsewhere = gone > 0 and holder(KEYS[gone])
  if to and to ~= ARGV[1] and not (elsewhere and elsewhere ~= ARGV[1]) then
    local batch = batches[to]
    if not batch then
      batch = {'5 batch'}
      batches[to] = batch
      order[#order + 1] = to
    end
    local payload = ARGV[i + 1]
    batch[#batch + 1] = #payload .. ' ' .. payload
  end
end
for _, to in ipairs(order) do
  redis.call('PUBLISH', 'taviq:relay:' .. to, table.concat(batches[to]))
end
return #order)";

std::optional<Relayed> RelayedOf(const std::vector<std::string>& fields) {
  if (fields.size() != 4) return std::nullopt;
  const std::optional<int32_t> to = IdOf(fields[0]), from = IdOf(fields[1]);
  if (!to || !from) return std::nullopt;
  return Relayed{*to, *from, fields[2], fields[3]};
}

std::optional<RelayedNotice> NoticeOf(const std::vector<std::string>& fields) {
  if (fields.size() != 6 || fields[0] != kNoticeMark || (fields[3] != "0" && fields[3] != "1")) return std::nullopt;
  const std::optional<int32_t> to = IdOf(fields[1]), id = IdOf(fields[4]);
  if (!to || !id) return std::nullopt;
  return RelayedNotice{*to, fields[2], fields[3] == "1", {*id, fields[5]}};
}

}  // namespace

std::string EncodeRelayed(const Relayed& relayed) {
  return redis::Pack({std::to_string(relayed.to), std::to_string(relayed.from), relayed.fromName, relayed.text});
}

std::optional<Relayed> DecodeRelayed(const std::string& payload) { return RelayedOf(redis::Unpack(payload)); }

std::string EncodeRelayedNotice(const RelayedNotice& notice) {
  return redis::Pack({kNoticeMark, std::to_string(notice.to), notice.room, notice.entered ? "1" : "0",
                      std::to_string(notice.member.id), notice.member.name});
}

std::optional<RelayedNotice> DecodeRelayedNotice(const std::string& payload) {
  return NoticeOf(redis::Unpack(payload));
}

std::vector<std::string> RelayedPayloads(const std::string& published) {
  // A process of the version before publishes each payload alone.
  if (!published.starts_with(kBatchMark)) return {published};
  std::vector<std::string> fields = redis::Unpack(published);
  fields.erase(fields.begin());
  return fields;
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
  // An empty batch, so that the first frame costs one round trip, and not one more to hand Redis the script.
  redis.Eval(kBatchScript, {}, {presence.Process()});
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

void RedisRelay::Forward(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  if (!here.Send(from, fromName, to, text)) Queue(to, EncodeRelayed({to, from, fromName, text}));
}

bool RedisRelay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  // Whether the addressee is held anywhere is Redis's to find out: the sender waits for no answer.
  return here.Send(from, fromName, to, text) || Queue(to, EncodeRelayed({to, from, fromName, text}));
}

void RedisRelay::Tell(int32_t to, const std::string& room, const Member& member, bool entered) const {
  if (here.Told(to, room, member, entered)) return;
  // Behind the sender's messages in the same queue, so that the addressee hears them in the order they were sent.
  Queue(to, EncodeRelayedNotice({to, room, entered, member}), entered ? 0 : member.id);
}

bool RedisRelay::BatchIsFull() const { return queue.size() >= kMostInBatch || queuedBytes >= kMostBatchBytes; }

bool RedisRelay::Queue(int32_t to, std::string payload, int32_t gone) const {
  bool wake = false;
  {
    const std::lock_guard lock(queueMutex);
    if (queuedBytes + payload.size() > kMostQueuedBytes) {
      ++dropped;
      return false;
    }
    queuedBytes += payload.size();
    queue.push_back({to, std::move(payload), gone});
    // A publisher that gathers a batch, or is busy with one, takes this one in the next, unwoken.
    wake = waiting == Waiting::AnyMessage || (waiting == Waiting::FullBatch && BatchIsFull());
    if (wake) waiting = Waiting::Nothing;  // once is enough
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
  std::chrono::steady_clock::time_point lastBatch;
  for (;;) {
    // What comes within kGather of the last batch goes in the next, unless it makes a whole batch sooner: meanwhile
    // nobody wakes the publisher. After that the first to come does.
    waiting = Waiting::FullBatch;
    queued.wait_until(lock, lastBatch + kGather, [this] { return ending || BatchIsFull(); });
    waiting = Waiting::AnyMessage;
    queued.wait(lock, [this] { return ending || !queue.empty(); });
    waiting = Waiting::Nothing;
    if (ending) return;
    lastBatch = std::chrono::steady_clock::now();
    std::vector<Outgoing> batch;
    size_t batchBytes = 0;
    while (!queue.empty() && batch.size() < kMostInBatch &&
           (batch.empty() || batchBytes + queue.front().payload.size() <= kMostBatchBytes)) {
      batchBytes += queue.front().payload.size();
      batch.push_back(std::move(queue.front()));
      queue.pop_front();
    }
    queuedBytes -= batchBytes;
    const size_t droppedMeanwhile = std::exchange(dropped, 0);
    lock.unlock();
    if (droppedMeanwhile > 0)
      spdlog::warn("{} messages to other servers were dropped while Redis was slow to take them", droppedMeanwhile);
    redis::Args keys, args{presence.Process()};
    for (Outgoing& outgoing : batch) {
      keys.push_back(RedisPresence::ConnectedKey(outgoing.to));
      args.push_back(std::move(outgoing.payload));
    }
    for (const Outgoing& outgoing : batch) {
      if (outgoing.gone == 0) {
        args.emplace_back("0");
        continue;
      }
      keys.push_back(RedisPresence::ConnectedKey(outgoing.gone));
      args.push_back(std::to_string(keys.size()));
    }
    try {
      // Each batch is published once Redis has run those before it, on whichever connection.
      const redis::Reply reply = redis.Eval(kBatchScript, keys, args);
      if (reply.IsError()) LogLimited(spdlog::level::warn, "Redis refused to relay messages: {}", reply.text);
    } catch (const redis::Error& error) {
      LogLimited(spdlog::level::warn, "{} messages cannot be relayed: {}", batch.size(), error.what());
      // A Redis that stalled may yet carry this batch out, once it goes on: nothing more goes until it answers again,
      // so that none of the next overtakes it. Meanwhile they wait in the queue.
      AwaitRedis();
    }
    lock.lock();
  }
}

void RedisRelay::Hand(const std::string& payload, const std::string& channel) {
  const std::vector<std::string> fields = redis::Unpack(payload);
  if (const std::optional<RelayedNotice> notice = NoticeOf(fields)) {
    // That he left another process, from before he came here: this process tells of him now.
    if (!notice->entered && here.Holds(notice->member.id)) return;
    here.Tell(notice->to, notice->room, notice->member, notice->entered);
  } else if (const std::optional<Relayed> relayed = RelayedOf(fields)) {
    here.Send(relayed->from, relayed->fromName, relayed->to, relayed->text);
  } else {
    LogLimited(spdlog::level::warn, "A relayed message on {} does not read", channel);
  }
}

void RedisRelay::Listen() {
  while (!ending) {
    const std::optional<redis::Message> message = subscriber->Receive(kListenSlice);
    if (!message) continue;
    for (const std::string& payload : RelayedPayloads(message->payload)) Hand(payload, message->channel);
  }
}

}  // namespace taviq::server

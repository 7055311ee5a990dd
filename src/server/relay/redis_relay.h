#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/relay/local_relay.h"
#include "server/relay/relay.h"

namespace taviq::server {

class RedisPresence;
namespace redis {
class Client;
class Subscriber;
}  // namespace redis

/// The relay between server processes that share a Redis. A message to a user of this process goes straight to its
/// connection; one to a user of another goes, by presence, to that process's channel `taviq:relay:PROCESS`, to which
/// each process keeps a subscriber connection of its own, and is delivered on that subscriber's thread.
///
/// A room's notice for one user goes the same way as a message to him, and nothing of a room is kept in Redis: a user
/// hears only of those he may play, and a process that died leaves nobody behind.
///
/// A notice that a user left the room goes nowhere once another process holds him, and is not handed on here when
/// this process does: that process tells of him from then on. So a user who leaves one process and logs in on another
/// at once is not heard of as gone after he was heard of as back, whichever of the two notices crosses first.
///
/// Messages that are published while a process's subscriber is away (Redis restarting) are lost, as on a dropped
/// link; the game tells that apart by its own silence limits.
///
/// A message for another process goes to Redis from one queue, on a thread of the relay's own, so that they keep the
/// order they were sent in. Its sender never waits for Redis: whether the addressee is held anywhere is Redis's to find
/// out, and a flood of messages to ids that nobody holds costs the game server's threads no round trip. What waits is
/// handed over in batches, at most one each `kGather`: one script finds each addressee's process and publishes what
/// the batch holds for that process as one message, in order. So a busy relay wakes its thread, goes to Redis and
/// wakes each listening process once for many frames, not once a frame. After a batch that got no answer nothing more
/// goes until Redis answers again, so that none overtakes what it may yet carry out. What waits past
/// `kMostQueuedBytes` is dropped.
class RedisRelay : public Relay {
 public:
  /// Throws redis::Error when the subscriber cannot reach Redis.
  RedisRelay(redis::Client& redis, RedisPresence& presence);
  ~RedisRelay() override;

  void Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear = {}) override;
  void Detach(int32_t id, uint64_t connection) override;
  bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const override;
  void Forward(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const override;
  void Tell(int32_t to, const std::string& room, const Member& member, bool entered) const override;

  static std::string ChannelOf(const std::string& process);

  /// Of messages for other processes waiting to go to Redis.
  static constexpr size_t kMostQueuedBytes = 8 * 1024 * 1024;
  /// The shortest time between two batches. What is sent meanwhile waits at most this long, beside the round trip.
  static constexpr std::chrono::microseconds kGather{2000};
  /// A batch holds at most so many messages, and after the first no more than so many bytes, so that what Redis
  /// publishes at once stays well inside what it lets a subscriber fall behind by.
  static constexpr size_t kMostInBatch = 1024;
  static constexpr size_t kMostBatchBytes = 1024 * 1024;

 private:
  /// A message or notice on its way to Redis.
  struct Outgoing {
    int32_t to = 0;
    std::string payload;
    int32_t gone = 0;  ///< Of a notice that he left the room.
  };
  /// What the publisher waits for, which tells a sender whether to wake it.
  enum class Waiting { Nothing, AnyMessage, FullBatch };
  /// Hands the queue to Redis in batches, until the relay ends.
  void Publish();
  /// Until Redis answers, or the relay ends.
  void AwaitRedis() const;
  /// Under `queueMutex`: what waits makes a whole batch.
  bool BatchIsFull() const;

  /// Queues `payload` for `to` unless the queue is full: false then. `gone`: of a notice that he left the room.
  bool Queue(int32_t to, std::string payload, int32_t gone = 0) const;
  /// Hands what comes through this process's channel to its users, until the relay ends.
  void Listen();
  /// Hands one relayed message or notice to its addressee here.
  void Hand(const std::string& payload, const std::string& channel);

  redis::Client& redis;
  RedisPresence& presence;
  std::unique_ptr<redis::Subscriber> subscriber;
  LocalRelay here;  ///< this process's own users
  std::atomic<bool> ending = false;
  std::thread listener;

  mutable std::mutex queueMutex;
  mutable std::condition_variable queued;
  mutable std::deque<Outgoing> queue;  ///< Under `queueMutex`, and the two below.
  mutable size_t queuedBytes = 0;
  mutable size_t dropped = 0;  ///< Since the publisher last said so.
  mutable Waiting waiting = Waiting::Nothing;
  std::thread publisher;
};

/// A relayed message as it crosses between processes: addressee, sender, the sender's name and the text, any bytes.
struct Relayed {
  int32_t to = 0;
  int32_t from = 0;
  std::string fromName;
  std::string text;
};
std::string EncodeRelayed(const Relayed& relayed);
/// None for a payload that does not read.
std::optional<Relayed> DecodeRelayed(const std::string& payload);

/// A room's notice as it crosses between processes: addressee, room, whether the member entered, the member.
struct RelayedNotice {
  int32_t to = 0;
  std::string room;
  bool entered = false;
  Relay::Member member;
};
std::string EncodeRelayedNotice(const RelayedNotice& notice);
/// None for a payload that is no notice, a relayed message among them.
std::optional<RelayedNotice> DecodeRelayedNotice(const std::string& payload);

/// The payloads, messages and notices, that one message on a process's channel carries: those of a batch, in the
/// order they were sent, or the one it is.
std::vector<std::string> RelayedPayloads(const std::string& published);

}  // namespace taviq::server

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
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
/// Rooms: `taviq:room:ROOM` hashes each member to its process and name, and every entry and exit goes to all
/// processes on `taviq:rooms`. A member counts only while presence holds its connection in the process that entered
/// it, so that a process that died leaves nobody behind.
///
/// Messages that are published while a process's subscriber is away (Redis restarting) are lost, as on a dropped
/// link; the game tells that apart by its own silence limits.
class RedisRelay : public Relay {
 public:
  /// Throws redis::Error when the subscriber cannot reach Redis.
  RedisRelay(redis::Client& redis, RedisPresence& presence);
  ~RedisRelay() override;

  void Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear = {}) override;
  void Detach(int32_t id, uint64_t connection) override;
  bool Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const override;
  void Entered(const std::string& room, const Member& member) override;
  void Left(const std::string& room, const Member& member) override;
  std::vector<Member> Elsewhere(const std::string& room) const override;

  static std::string ChannelOf(const std::string& process);

 private:
  /// Hands what comes through this process's channel and the rooms' to its users, until the relay ends.
  void Listen();
  void HearRoom(const std::string& payload) const;

  redis::Client& redis;
  RedisPresence& presence;
  std::unique_ptr<redis::Subscriber> subscriber;
  LocalRelay here;  ///< this process's own users
  std::atomic<bool> ending = false;
  std::thread listener;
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

}  // namespace taviq::server

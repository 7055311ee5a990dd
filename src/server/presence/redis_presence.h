#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/presence/presence.h"

namespace taviq::server {

namespace redis {
class Client;
struct Reply;
}  // namespace redis

/// Presence that several server processes share through Redis, as keys that expire by themselves:
/// - `taviq:issued:ID` holds the address that the id was issued to, for a day after its last request;
/// - `taviq:connected:ID` names the process that holds its game-server connection, and goes `kConnectionSeconds`
///   after that process last said so. Each process renews its own every `kRenewSeconds`, so that the users of a
///   process that died are soon not about;
/// - `taviq:recent` scores each id with the clock's time of its last request, and sheds those silent for
///   `kSeenSeconds` at the renewals. The polls that one process answers mark their ids seen together, in a batch
///   written every `kSeenBatchSeconds` (SeenSoon), and renew each id's issue at most every `kIssueRenewSeconds`.
/// When Redis cannot be reached, an id counts as unknown, unseen and not connected, until it is back.
class RedisPresence : public Presence {
 public:
  static constexpr int kIssuedSeconds = 24 * 60 * 60;
  static constexpr int kSeenSeconds = 10 * 60;
  static constexpr int kConnectionSeconds = 30;
  /// The key that names the process holding a user's connection, for as long as it holds it: the id after this.
  static constexpr const char* kConnectedPrefix = "taviq:connected:";
  static std::string ConnectedKey(int32_t id);
  /// The key that holds the address an id was issued to.
  static std::string IssuedKey(int32_t id);
  /// The sorted set of the ids seen, by the time they were last seen.
  static constexpr const char* kRecentKey = "taviq:recent";
  static constexpr double kRenewSeconds = 10;
  /// How often the ids marked by SeenSoon are written, with the time of each one's latest request.
  static constexpr double kSeenBatchSeconds = 1;
  /// How often a batch renews an id's issue, which lasts a day after its last request, within so long.
  static constexpr double kIssueRenewSeconds = 10 * 60;

  /// `process` names this process to the others, and is unique among them. The clock is in seconds that all processes
  /// share; empty takes the system's (seconds since 1970). Tests renew more often.
  /// The ids seen are written every `seenBatchSeconds`, or as often as the renewals when they come more often.
  RedisPresence(redis::Client& redis, std::string process, Clock clock = {}, double renewSeconds = kRenewSeconds,
                double seenBatchSeconds = kSeenBatchSeconds);
  ~RedisPresence() override;

  void Register(int32_t id, std::string address) override;
  bool IsIssuedTo(int32_t id, std::string_view address) const override;
  void Seen(int32_t id) override;
  /// In two round trips of plain commands.
  bool SeenFrom(int32_t id, std::string_view address) override;
  /// Marks an id that was checked against its address just now seen, by the next batch of this process. A request
  /// pays no write of its own.
  void SeenSoon(int32_t id);
  /// Writes the batch of the ids marked by SeenSoon now, as the renewals do every `kSeenBatchSeconds`; false when
  /// Redis could not be reached, and the batch is lost (each id is marked again at its next request).
  bool WriteSeen();
  std::optional<double> SecondsSinceSeen(int32_t id) const override;
  void Forget(int32_t id) override;

  void SetConnected(int32_t id, bool connected) override;
  bool IsConnected(int32_t id) const override;
  void OnDisconnect(std::function<void(int32_t)> listener) override;
  /// In two reads, however many the ids.
  std::vector<Activity> ActivityOf(const std::vector<int32_t>& ids) const override;
  std::vector<int32_t> MostRecentlySeen(size_t count) const override;

  double Now() const override { return clock(); }

  /// The process that holds the id's game-server connection; none when it has none.
  std::optional<std::string> ProcessOf(int32_t id) const;
  const std::string& Process() const { return process; }

 private:
  /// Renews the connections of this process until it ends.
  void Renew();
  /// Renews the keys of these connections of this process; throws redis::Error when Redis cannot be reached.
  void RenewConnections(const std::vector<int32_t>& ids);
  bool IsHere(int32_t id) const;
  std::optional<double> SecondsSince(const redis::Reply& seen) const;

  redis::Client& redis;
  const std::string process;
  Clock clock;
  const double renewSeconds;
  const double seenBatchSeconds;

  mutable std::mutex mutex;
  std::set<int32_t> connectedHere;
  std::vector<std::function<void(int32_t)>> disconnectListeners;
  bool ending = false;
  std::condition_variable wake;

  std::mutex seenMutex;
  /// Under `seenMutex`: the ids marked since the last batch, and when, in the order marked (an id may come often).
  std::vector<std::pair<int32_t, double>> seenSoon;
  std::mutex batchMutex;                   ///< One batch at a time, and what it keeps:
  std::map<int32_t, double> issueRenewed;  ///< When each id's issue was renewed last, for `kIssueRenewSeconds`.
  std::thread renewer;
};

}  // namespace taviq::server

#include "server/presence/redis_presence.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <charconv>
#include <chrono>
#include <span>

#include "server/log_limit.h"
#include "server/redis/redis_client.h"

namespace taviq::server {
namespace {

/// A request renews the id's issue and marks it seen, but only for an id that is issued.
constexpr const char* kSeenScript = R"(
if redis.call('EXPIRE', KEYS[1], ARGV[2]) == 1 then redis.call('ZADD', KEYS[2], ARGV[1], ARGV[3]) end
return 0)";

/// Ends a connection only while it is still this process's: a login elsewhere may have taken it over.
constexpr const char* kEndScript = R"(
if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('DEL', KEYS[1]) end
return 0)";

std::string Milliseconds(int seconds) { return std::to_string(seconds * 1000); }

/// Connections renewed in one read, so that no renewal holds Redis long.
constexpr size_t kRenewalsAtOnce = 512;

}  // namespace

RedisPresence::RedisPresence(redis::Client& redis, std::string process, Clock clock, double renewSeconds,
                             double seenBatchSeconds)
    : redis(redis),
      process(std::move(process)),
      clock(
          clock
              ? std::move(clock)
              : [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }),
      renewSeconds(renewSeconds),
      seenBatchSeconds(seenBatchSeconds) {
  renewer = std::thread([this] { Renew(); });
}

RedisPresence::~RedisPresence() {
  {
    const std::lock_guard lock(mutex);
    ending = true;
  }
  wake.notify_all();
  renewer.join();
  WriteSeen();
}

void RedisPresence::SeenSoon(int32_t id) {
  const double now = clock();
  const std::lock_guard lock(seenMutex);
  seenSoon.emplace_back(id, now);
}

bool RedisPresence::WriteSeen() {
  const std::lock_guard batching(batchMutex);
  std::vector<std::pair<int32_t, double>> marked;
  {
    const std::lock_guard lock(seenMutex);
    marked.swap(seenSoon);
  }
  if (marked.empty()) return true;
  std::map<int32_t, double> batch;
  for (const auto& [id, at] : marked) batch[id] = std::max(batch[id], at);
  const double now = clock();
  std::erase_if(issueRenewed, [&](const auto& renewed) { return now - renewed.second >= kIssueRenewSeconds; });
  std::vector<redis::Args> writes(1, {"ZADD", kRecentKey});
  for (const auto& [id, at] : batch) {
    writes.front().push_back(fmt::format("{:.3f}", at));
    writes.front().push_back(std::to_string(id));
    if (issueRenewed.emplace(id, now).second)
      writes.push_back({"EXPIRE", IssuedKey(id), std::to_string(kIssuedSeconds)});
  }
  try {
    redis.Pipeline(writes);
    return true;
  } catch (const redis::Error& error) {
    for (const auto& [id, at] : batch) issueRenewed.erase(id);
    LogLimited(spdlog::level::warn, "Presence cannot be written: {}", error.what());
    return false;
  }
}

void RedisPresence::Register(int32_t id, std::string address) {
  // The caller is answered with its id only once both are written.
  const std::string now = fmt::format("{:.3f}", clock());
  redis.Pipeline({{"SET", IssuedKey(id), std::move(address), "EX", std::to_string(kIssuedSeconds)},
                  {"ZADD", kRecentKey, now, std::to_string(id)}});
}

bool RedisPresence::IsIssuedTo(int32_t id, std::string_view address) const {
  try {
    const redis::Reply held = redis.Command({"GET", IssuedKey(id)});
    return held.kind == redis::Reply::Kind::Text && held.text == address;
  } catch (const redis::Error& error) {
    LogLimited(spdlog::level::warn, "Presence cannot be read: {}", error.what());
    return false;
  }
}

void RedisPresence::Seen(int32_t id) {
  redis.Eval(kSeenScript, {IssuedKey(id), kRecentKey},
             {fmt::format("{:.3f}", clock()), std::to_string(kIssuedSeconds), std::to_string(id)});
}

bool RedisPresence::SeenFrom(int32_t id, std::string_view address) {
  // Plain commands, the cheapest for Redis: every request of the service comes this way. The check and the marking
  // need not be one: a registration from elsewhere between them only marks the id seen.
  if (!IsIssuedTo(id, address)) return false;
  try {
    redis.Pipeline({{"EXPIRE", IssuedKey(id), std::to_string(kIssuedSeconds)},
                    {"ZADD", kRecentKey, fmt::format("{:.3f}", clock()), std::to_string(id)}});
  } catch (const redis::Error& error) {
    LogLimited(spdlog::level::warn, "Presence cannot be written: {}", error.what());
  }
  return true;
}

std::optional<double> RedisPresence::SecondsSinceSeen(int32_t id) const {
  return SecondsSince(redis.Command({"ZSCORE", kRecentKey, std::to_string(id)}));
}

std::optional<double> RedisPresence::SecondsSince(const redis::Reply& seen) const {
  double at = 0;
  if (seen.kind != redis::Reply::Kind::Text) return std::nullopt;
  const auto [end, error] = std::from_chars(seen.text.data(), seen.text.data() + seen.text.size(), at);
  if (error != std::errc()) return std::nullopt;
  return clock() - at;
}

std::vector<Presence::Activity> RedisPresence::ActivityOf(const std::vector<int32_t>& ids) const {
  if (ids.empty()) return {};
  redis::Args seen{"ZMSCORE", kRecentKey}, connected{"MGET"};
  for (const int32_t id : ids) {
    seen.push_back(std::to_string(id));
    connected.push_back(ConnectedKey(id));
  }
  const std::vector<redis::Reply> read = redis.Pipeline({seen, connected});
  std::vector<Activity> activity(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i < read[0].items.size()) activity[i].secondsSinceSeen = SecondsSince(read[0].items[i]);
    activity[i].connected = i < read[1].items.size() && read[1].items[i].kind == redis::Reply::Kind::Text;
  }
  return activity;
}

void RedisPresence::Forget(int32_t id) {
  {
    // A batch on its way may still mark it, as a request just before would have.
    const std::lock_guard lock(seenMutex);
    std::erase_if(seenSoon, [id](const auto& marked) { return marked.first == id; });
  }
  redis.Command({"ZREM", kRecentKey, std::to_string(id)});
}

std::vector<int32_t> RedisPresence::MostRecentlySeen(size_t count) const {
  if (count == 0) return {};
  const redis::Reply read = redis.Command({"ZREVRANGE", kRecentKey, "0", std::to_string(count - 1)});
  std::vector<int32_t> ids;
  for (const redis::Reply& member : read.items)
    if (const std::optional<int32_t> id = ParseUserId(member.text)) ids.push_back(*id);
  return ids;
}

void RedisPresence::SetConnected(int32_t id, bool connected) {
  std::vector<std::function<void(int32_t)>> listeners;
  {
    const std::lock_guard lock(mutex);
    const bool was = connectedHere.contains(id);
    if (connected) {
      connectedHere.insert(id);
    } else {
      connectedHere.erase(id);
      if (was) listeners = disconnectListeners;
    }
  }
  try {
    if (connected)
      redis.Command({"SET", ConnectedKey(id), process, "PX", Milliseconds(kConnectionSeconds)});
    else
      redis.Eval(kEndScript, {ConnectedKey(id)}, {process});
  } catch (const redis::Error& error) {
    // The key expires by itself, and the renewal writes it again once Redis is back.
    LogLimited(spdlog::level::warn, "Presence cannot be written: {}", error.what());
  }
  for (const auto& listener : listeners) listener(id);
}

std::string RedisPresence::ConnectedKey(int32_t id) { return fmt::format("{}{}", kConnectedPrefix, id); }

std::string RedisPresence::IssuedKey(int32_t id) { return fmt::format("taviq:issued:{}", id); }

bool RedisPresence::IsConnected(int32_t id) const { return ProcessOf(id).has_value(); }

std::optional<std::string> RedisPresence::ProcessOf(int32_t id) const {
  try {
    redis::Reply holder = redis.Command({"GET", ConnectedKey(id)});
    if (holder.kind != redis::Reply::Kind::Text) return std::nullopt;
    return std::move(holder.text);
  } catch (const redis::Error& error) {
    LogLimited(spdlog::level::warn, "Presence cannot be read: {}", error.what());
    return std::nullopt;
  }
}

bool RedisPresence::IsHere(int32_t id) const {
  const std::lock_guard lock(mutex);
  return connectedHere.contains(id);
}

void RedisPresence::RenewConnections(const std::vector<int32_t>& ids) {
  // In plain commands, which cost Redis far less than a script each. A key that names another process is left, for
  // a login elsewhere has taken it over; one taken over between the read and the renewal only lasts a little longer,
  // as its new process renews it anyway.
  for (size_t from = 0; from < ids.size(); from += kRenewalsAtOnce) {
    const std::span<const int32_t> some(ids.data() + from, std::min(kRenewalsAtOnce, ids.size() - from));
    redis::Args read{"MGET"};
    for (const int32_t id : some) read.push_back(ConnectedKey(id));
    const redis::Reply holders = redis.Command(std::move(read));
    if (holders.IsError()) throw redis::Error(holders.text);
    std::vector<redis::Args> renewals;
    for (size_t i = 0; i < some.size(); ++i) {
      const bool lost = i >= holders.items.size() || holders.items[i].IsNil();
      if (lost) {
        // After Redis lost its keys (a restart without them), the connections that are still here say so again; not
        // one that ended since the renewal began.
        if (!IsHere(some[i])) continue;
        renewals.push_back({"SET", ConnectedKey(some[i]), process, "PX", Milliseconds(kConnectionSeconds), "NX"});
      } else if (holders.items[i].text == process) {
        renewals.push_back({"PEXPIRE", ConnectedKey(some[i]), Milliseconds(kConnectionSeconds)});
      }
    }
    redis.Pipeline(renewals);
  }
}

void RedisPresence::OnDisconnect(std::function<void(int32_t)> listener) {
  const std::lock_guard lock(mutex);
  disconnectListeners.push_back(std::move(listener));
}

void RedisPresence::Renew() {
  using Steady = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(renewSeconds));
  const auto batchPeriod = std::chrono::duration_cast<Steady::duration>(
      std::chrono::duration<double>(std::min(renewSeconds, seenBatchSeconds)));
  auto renewAt = Steady::now() + period;
  std::unique_lock lock(mutex);
  while (!wake.wait_until(lock, std::min(renewAt, Steady::now() + batchPeriod), [this] { return ending; })) {
    lock.unlock();
    WriteSeen();
    lock.lock();
    if (Steady::now() < renewAt) continue;
    renewAt = Steady::now() + period;
    std::vector<int32_t> held(connectedHere.begin(), connectedHere.end());
    lock.unlock();
    try {
      // Those silent for longer than their seen keys last are not about: the list of the recently seen sheds them
      // here rather than on any request's way.
      redis.Command({"ZREMRANGEBYSCORE", kRecentKey, "-inf", fmt::format("({:.3f}", clock() - kSeenSeconds)});
      RenewConnections(held);
    } catch (const redis::Error& error) {
      LogLimited(spdlog::level::warn, "Presence cannot be renewed: {}", error.what());
    }
    lock.lock();
  }
}

}  // namespace taviq::server

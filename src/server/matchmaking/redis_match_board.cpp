#include "server/matchmaking/redis_match_board.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "server/redis/packed_fields.h"
#include "server/redis/redis_client.h"

namespace taviq::server {
namespace {

constexpr const char* kLock = "taviq:matchmaking:lock";
constexpr const char* kRegistered = "taviq:registered";
constexpr const char* kInvitations = "taviq:invitations";
constexpr const char* kWithdrawn = "taviq:withdrawn";
constexpr const char* kPairings = "taviq:pairings";
constexpr const char* kRegistrations = "taviq:registrations";
constexpr const char* kInvitationsMade = "taviq:invitations:made";
constexpr std::chrono::microseconds kLockRetry{500};

constexpr const char* kUnlockScript = R"(
if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('DEL', KEYS[1]) end
return 0)";

using Pair = std::pair<int32_t, int32_t>;

std::string PairText(Pair pair) { return fmt::format("{}:{}", pair.first, pair.second); }
std::string InvitationKey(Pair pair) { return "taviq:invitation:" + PairText(pair); }

template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Pair> PairOf(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto from = NumberOf<int32_t>(text.substr(0, colon)), to = NumberOf<int32_t>(text.substr(colon + 1));
  if (!from || !to) return std::nullopt;
  return Pair(*from, *to);
}

std::string PackOnline(const MatchState::Online& online) {
  return redis::Pack({online.displayName, online.socialId, online.publicIp, online.privateIp,
                      std::to_string(online.port), std::to_string(online.registeredOrder)});
}
std::optional<MatchState::Online> UnpackOnline(std::string_view packed) {
  const std::vector<std::string> fields = redis::Unpack(packed);
  if (fields.size() != 6) return std::nullopt;
  const auto port = NumberOf<int>(fields[4]);
  const auto order = NumberOf<uint64_t>(fields[5]);
  if (!port || !order) return std::nullopt;
  return MatchState::Online{fields[0], fields[1], "", fields[2], fields[3], *port, *order};
}

/// Field and value after field and value, as HGETALL answers.
template <typename Each>
void ForEachPair(const redis::Reply& reply, Each each) {
  for (size_t i = 0; i + 1 < reply.items.size(); i += 2) each(reply.items[i].text, reply.items[i + 1].text);
}

uint64_t CountOf(const redis::Reply& reply) {
  return reply.kind == redis::Reply::Kind::Text ? NumberOf<uint64_t>(reply.text).value_or(0) : 0;
}

std::string Token() {
  std::random_device device;
  return fmt::format("{:08x}{:08x}", device(), device());
}

/// The board's lock, for as long as the object lives.
class Held {
 public:
  explicit Held(redis::Client& redis) : redis(redis), token(Token()) {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(RedisMatchBoard::kLockMilliseconds);
    for (;;) {
      const redis::Reply taken =
          redis.Command({"SET", kLock, token, "NX", "PX", std::to_string(RedisMatchBoard::kLockMilliseconds)});
      if (taken.kind == redis::Reply::Kind::Status) return;
      if (std::chrono::steady_clock::now() > giveUp) throw redis::Error("the match maker's board stays locked");
      std::this_thread::sleep_for(kLockRetry);
    }
  }
  ~Held() {
    try {
      redis.Eval(kUnlockScript, {kLock}, {token});
    } catch (const redis::Error&) {
      // It lapses by itself.
    }
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  redis::Client& redis;
  const std::string token;
};

}  // namespace

struct RedisMatchBoard::Read {
  MatchState state;
  std::map<Pair, double> orders;    ///< Of the invitations, as `taviq:invitations` scores them.
  std::vector<std::string> lapsed;  ///< Invitations whose keys have gone.
  uint64_t invitationsMade = 0;
};

RedisMatchBoard::RedisMatchBoard(redis::Client& redis) : redis(redis) {}

RedisMatchBoard::Read RedisMatchBoard::Load(const Reach& reach) {
  std::vector<redis::Args> reads = {{"ZRANGE", kInvitations, "0", "-1", "WITHSCORES"},
                                    {"SMEMBERS", kWithdrawn},
                                    {"HGETALL", kPairings},
                                    {"GET", kRegistrations},
                                    {"GET", kInvitationsMade}};
  if (reach.everyone) reads.push_back({"HGETALL", kRegistered});
  const std::vector<redis::Reply> replies = redis.Pipeline(reads);
  Read read;
  MatchState& state = read.state;
  const auto addOnline = [&](std::string_view id, std::string_view packed) {
    const auto user = NumberOf<int32_t>(id);
    const auto online = UnpackOnline(packed);
    if (user && online) state.online[*user] = *online;
  };
  if (reach.everyone) ForEachPair(replies[5], addOnline);

  std::vector<std::pair<Pair, std::string>> members;
  std::vector<int32_t> named = reach.ids;
  ForEachPair(replies[0], [&](const std::string& member, const std::string& score) {
    if (const auto pair = PairOf(member)) {
      members.emplace_back(*pair, member);
      read.orders[*pair] = NumberOf<double>(score).value_or(0);
      named.push_back(pair->first);
      named.push_back(pair->second);
    } else {
      read.lapsed.push_back(member);
    }
  });
  std::vector<redis::Args> more;
  if (!members.empty()) {
    redis::Args get{"MGET"};
    for (const auto& [pair, member] : members) get.push_back(InvitationKey(pair));
    more.push_back(std::move(get));
  }
  std::ranges::sort(named);
  named.erase(std::unique(named.begin(), named.end()), named.end());
  if (!reach.everyone && !named.empty()) {
    redis::Args get{"HMGET", kRegistered};
    for (const int32_t id : named) get.push_back(std::to_string(id));
    more.push_back(std::move(get));
  }
  const std::vector<redis::Reply> found = redis.Pipeline(more);
  if (!members.empty()) {
    const redis::Reply& statuses = found.front();
    for (size_t i = 0; i < members.size() && i < statuses.items.size(); ++i) {
      const auto status = NumberOf<int>(statuses.items[i].text);
      if (statuses.items[i].IsNil() || !status || *status < 0 || *status > 2) {
        read.lapsed.push_back(members[i].second);
        read.orders.erase(members[i].first);
        continue;
      }
      const auto [from, to] = members[i].first;
      state.invitations.push_back({from, to, static_cast<InvitationStatus>(*status)});
    }
  }
  if (!reach.everyone && !named.empty()) {
    const redis::Reply& registered = found.back();
    for (size_t i = 0; i < named.size() && i < registered.items.size(); ++i)
      if (!registered.items[i].IsNil()) addOnline(std::to_string(named[i]), registered.items[i].text);
  }

  for (const redis::Reply& member : replies[1].items)
    if (const auto pair = PairOf(member.text)) state.withdrawn.push_back(*pair);
  ForEachPair(replies[2], [&](const std::string& id, const std::string& partner) {
    const auto one = NumberOf<int32_t>(id), other = NumberOf<int32_t>(partner);
    if (one && other) state.pairings[*one] = *other;
  });
  state.registrations = CountOf(replies[3]);
  read.invitationsMade = CountOf(replies[4]);
  return read;
}

void RedisMatchBoard::Save(const Read& before, const MatchState& after) {
  std::vector<redis::Args> writes;
  const MatchState& was = before.state;

  for (const auto& [id, online] : after.online)
    if (const auto old = was.online.find(id); old == was.online.end() || PackOnline(old->second) != PackOnline(online))
      writes.push_back({"HSET", kRegistered, std::to_string(id), PackOnline(online)});
  for (const auto& [id, online] : was.online)
    if (!after.online.contains(id)) writes.push_back({"HDEL", kRegistered, std::to_string(id)});

  const auto lifetime = [](InvitationStatus status) {
    return std::to_string(status == InvitationStatus::Accepted ? kPairedSeconds : kInvitationSeconds);
  };
  uint64_t made = before.invitationsMade;
  std::set<Pair> kept;
  for (const MatchState::Invitation& invitation : after.invitations) {
    const Pair pair(invitation.from, invitation.to);
    kept.insert(pair);
    const auto old = std::ranges::find_if(
        was.invitations, [&](const auto& held) { return held.from == invitation.from && held.to == invitation.to; });
    if (old != was.invitations.end() && old->status == invitation.status) continue;
    writes.push_back({"SET", InvitationKey(pair), std::to_string(static_cast<int>(invitation.status)), "EX",
                      lifetime(invitation.status)});
    if (old == was.invitations.end()) writes.push_back({"ZADD", kInvitations, std::to_string(++made), PairText(pair)});
  }
  for (const MatchState::Invitation& invitation : was.invitations) {
    const Pair pair(invitation.from, invitation.to);
    if (kept.contains(pair)) continue;
    writes.push_back({"DEL", InvitationKey(pair)});
    writes.push_back({"ZREM", kInvitations, PairText(pair)});
  }
  for (const std::string& member : before.lapsed) writes.push_back({"ZREM", kInvitations, member});
  if (made != before.invitationsMade) writes.push_back({"SET", kInvitationsMade, std::to_string(made)});

  for (const Pair& pair : after.withdrawn)
    if (std::ranges::find(was.withdrawn, pair) == was.withdrawn.end())
      writes.push_back({"SADD", kWithdrawn, PairText(pair)});
  for (const Pair& pair : was.withdrawn)
    if (std::ranges::find(after.withdrawn, pair) == after.withdrawn.end())
      writes.push_back({"SREM", kWithdrawn, PairText(pair)});

  for (const auto& [id, partner] : after.pairings)
    if (const auto old = was.pairings.find(id); old == was.pairings.end() || old->second != partner)
      writes.push_back({"HSET", kPairings, std::to_string(id), std::to_string(partner)});
  for (const auto& [id, partner] : was.pairings)
    if (!after.pairings.contains(id)) writes.push_back({"HDEL", kPairings, std::to_string(id)});

  if (after.registrations != was.registrations)
    writes.push_back({"SET", kRegistrations, std::to_string(after.registrations)});
  if (!writes.empty()) redis.Transaction(writes);
}

void RedisMatchBoard::Apply(const Change& change, const Reach& reach) {
  const Held lock(redis);
  const Read before = Load(reach);
  MatchState after = before.state;
  change(after);
  Save(before, after);
}

}  // namespace taviq::server

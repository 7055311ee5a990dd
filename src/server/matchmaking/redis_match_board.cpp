#include "server/matchmaking/redis_match_board.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

#include "server/presence/redis_presence.h"
#include "server/redis/async_client.h"
#include "server/redis/packed_fields.h"
#include "server/redis/redis_client.h"

namespace taviq::server {
namespace {

constexpr const char* kProfileField = "profile";
constexpr const char* kPartnerField = "partner";
constexpr std::string_view kSentPrefix = "s:";
constexpr std::string_view kReceivedPrefix = "r:";
constexpr std::string_view kPlayedPrefix = "p:";

std::string UserKey(int32_t id) { return fmt::format("taviq:user:{}", id); }
std::string PictureKey(int32_t id) { return fmt::format("taviq:picture:{}", id); }
std::string SocialKey(const std::string& socialId) { return "taviq:social:" + socialId; }

template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string PackProfile(const MatchUser::Profile& profile) {
  return redis::Pack({profile.displayName, profile.socialId, std::to_string(profile.port)});
}
std::optional<MatchUser::Profile> UnpackProfile(std::string_view packed) {
  const std::vector<std::string> fields = redis::Unpack(packed);
  if (fields.size() != 3) return std::nullopt;
  const auto port = NumberOf<int>(fields[2]);
  if (!port) return std::nullopt;
  return MatchUser::Profile{fields[0], fields[1], "", *port};
}

std::string PackInvitation(const MatchUser::Invitation& invitation) {
  return redis::Pack({std::to_string(static_cast<int>(invitation.status)), std::to_string(invitation.order),
                      fmt::format("{:.3f}", invitation.changedAt), invitation.otherName});
}
std::optional<MatchUser::Invitation> UnpackInvitation(std::string_view packed) {
  const std::vector<std::string> fields = redis::Unpack(packed);
  if (fields.size() != 4) return std::nullopt;
  const auto status = NumberOf<int>(fields[0]);
  const auto order = NumberOf<uint64_t>(fields[1]);
  const auto at = NumberOf<double>(fields[2]);
  if (!status || *status < 0 || *status > 3 || !order || !at) return std::nullopt;
  return MatchUser::Invitation{static_cast<InvitationStatus>(*status), *order, *at, fields[3]};
}

/// A user's hash as HGETALL answers it; fields that do not read are left out.
MatchUser UserOf(const redis::Reply& reply) {
  MatchUser user;
  for (size_t i = 0; i + 1 < reply.items.size(); i += 2) {
    const std::string_view field = reply.items[i].text;
    const std::string& value = reply.items[i + 1].text;
    if (field == kProfileField) {
      user.profile = UnpackProfile(value);
    } else if (field == kPartnerField) {
      user.partner = NumberOf<int32_t>(value);
    } else if (field.starts_with(kSentPrefix) || field.starts_with(kReceivedPrefix)) {
      const auto other = NumberOf<int32_t>(field.substr(2));
      const auto invitation = UnpackInvitation(value);
      if (other && invitation) (field.starts_with(kSentPrefix) ? user.sent : user.received)[*other] = *invitation;
    } else if (field.starts_with(kPlayedPrefix)) {
      const auto other = NumberOf<int32_t>(field.substr(2));
      const auto at = NumberOf<double>(value);
      if (other && at) user.played[*other] = *at;
    }
  }
  return user;
}

/// The fields of a user's hash, as written.
std::map<std::string, std::string> FieldsOf(const MatchUser& user) {
  std::map<std::string, std::string> fields;
  if (user.profile) fields[kProfileField] = PackProfile(*user.profile);
  if (user.partner) fields[kPartnerField] = std::to_string(*user.partner);
  for (const auto& [other, invitation] : user.sent)
    fields[fmt::format("{}{}", kSentPrefix, other)] = PackInvitation(invitation);
  for (const auto& [other, invitation] : user.received)
    fields[fmt::format("{}{}", kReceivedPrefix, other)] = PackInvitation(invitation);
  for (const auto& [other, at] : user.played)
    fields[fmt::format("{}{}", kPlayedPrefix, other)] = fmt::format("{:.3f}", at);
  return fields;
}

std::string SocialIdOf(const MatchUser& user) { return user.profile ? user.profile->socialId : ""; }

/// A poll's reads: none when the id was not issued to the address; else its hash, and, when that names others, the
/// ids named (the poller first), the time each was seen last and whether it is connected. It writes nothing: its
/// process marks the poller seen in a batch of its own.
constexpr const char* kPollScript = R"(
if redis.call('GET', KEYS[1]) ~= ARGV[1] then return false end
local user = redis.call('HGETALL', KEYS[3])
local named = {ARGV[2]}
for i = 1, #user, 2 do
  local other = string.match(user[i], '^[sr]:(%d+)$')
  if other then named[#named + 1] = other end
end
if #named == 1 then return {user} end
local seen, connected = {}, {}
for i, other in ipairs(named) do
  seen[i] = redis.call('ZSCORE', KEYS[2], other)
  connected[i] = redis.call('EXISTS', ARGV[3] .. other)
end
return {user, named, seen, connected})";

redis::Args PollKeys(int32_t id) { return {RedisPresence::IssuedKey(id), RedisPresence::kRecentKey, UserKey(id)}; }
redis::Args PollArgs(int32_t id, std::string_view address) {
  return {std::string(address), std::to_string(id), RedisPresence::kConnectedPrefix};
}

/// What the poll script answered: none when the id is not the address's. The poller is seen now, whatever the batch
/// of its process has written yet.
std::optional<MatchMaking::PollRead> PollReadOf(const redis::Reply& read, int32_t poller, double now) {
  if (read.IsError()) throw redis::Error(read.text);
  if (read.kind != redis::Reply::Kind::Array || read.items.empty()) return std::nullopt;
  MatchMaking::PollRead polled{.user = UserOf(read.items[0]), .sight = {}};
  if (read.items.size() == 4) {
    const std::vector<redis::Reply>&named = read.items[1].items, &seen = read.items[2].items,
          &connected = read.items[3].items;
    for (size_t i = 0; i < named.size() && i < seen.size() && i < connected.size(); ++i) {
      const std::optional<int32_t> other = NumberOf<int32_t>(named[i].text);
      if (!other) continue;
      Presence::Activity& activity = polled.sight[*other];
      if (const std::optional<double> at = seen[i].IsNil() ? std::nullopt : NumberOf<double>(seen[i].text))
        activity.secondsSinceSeen = now - *at;
      activity.connected = connected[i].integer > 0;
    }
  }
  polled.sight[poller].secondsSinceSeen = 0;
  return polled;
}

}  // namespace

/// The users of one attempt at a change, each watched and read when first asked for.
class RedisMatchBoard::Watched : public MatchBoard::Users {
 public:
  explicit Watched(redis::Client::Pinned& line) : line(line) {}

  MatchUser& operator[](int32_t id) override {
    if (const auto found = after.find(id); found != after.end()) return found->second;
    const std::string key = UserKey(id);
    const std::vector<redis::Reply> read = line.Run({{"WATCH", key}, {"HGETALL", key}});
    MatchUser user = UserOf(read[1]);
    before.emplace(id, user);
    return after.emplace(id, std::move(user)).first->second;
  }

  /// What the users came to, as commands; none when nothing changed.
  std::vector<redis::Args> Writes() const {
    std::vector<redis::Args> writes;
    const std::string lifetime = std::to_string(kUserSeconds);
    for (const auto& [id, now] : after) {
      const MatchUser& was = before.at(id);
      const std::string key = UserKey(id);
      const bool pictureChanged = now.profile && !now.profile->picture.empty();
      if (now == was && !pictureChanged) continue;
      if (now.IsEmpty()) {
        writes.push_back({"DEL", key, PictureKey(id)});
      } else {
        const std::map<std::string, std::string> old = FieldsOf(was), fresh = FieldsOf(now);
        redis::Args set{"HSET", key}, drop{"HDEL", key};
        for (const auto& [field, value] : fresh)
          if (const auto held = old.find(field); held == old.end() || held->second != value) {
            set.push_back(field);
            set.push_back(value);
          }
        for (const auto& [field, value] : old)
          if (!fresh.contains(field)) drop.push_back(field);
        if (set.size() > 2) writes.push_back(std::move(set));
        if (drop.size() > 2) writes.push_back(std::move(drop));
        writes.push_back({"EXPIRE", key, lifetime});
        if (pictureChanged) {
          writes.push_back({"SET", PictureKey(id), now.profile->picture, "EX", lifetime});
        } else if (now.profile) {
          // The picture lapses with the profile that the lists show it beside, never before.
          writes.push_back({"EXPIRE", PictureKey(id), lifetime});
        } else {
          writes.push_back({"DEL", PictureKey(id)});
        }
      }
      const std::string socialBefore = SocialIdOf(was), socialAfter = SocialIdOf(now);
      if (socialBefore != socialAfter && !socialBefore.empty())
        writes.push_back({"SREM", SocialKey(socialBefore), std::to_string(id)});
      if (!socialAfter.empty() && (socialBefore != socialAfter || now != was)) {
        writes.push_back({"SADD", SocialKey(socialAfter), std::to_string(id)});
        writes.push_back({"EXPIRE", SocialKey(socialAfter), lifetime});
      }
    }
    return writes;
  }

 private:
  redis::Client::Pinned& line;
  std::map<int32_t, MatchUser> before, after;
};

RedisMatchBoard::RedisMatchBoard(redis::Client& redis)
    : redis(redis), later(std::make_unique<redis::AsyncClient>(redis.Host(), redis.Port())) {}

RedisMatchBoard::~RedisMatchBoard() = default;

void RedisMatchBoard::Apply(const Change& change) {
  std::minstd_rand jitter(std::random_device{}());
  for (int attempt = 0;; ++attempt) {
    try {
      redis::Client::Pinned line(redis);
      Watched users(line);
      change(users);
      const std::vector<redis::Args> writes = users.Writes();
      if (writes.empty() || line.Commit(writes)) return;
    } catch (const redis::Error&) {
      // A connection that broke while it waited is tried once more on a fresh one.
      if (attempt > 0) throw;
      continue;
    }
    if (attempt + 1 >= kMostAttempts) throw redis::Error("the match maker's users kept changing under a change");
    // Another change of the same users came between: after a short and uneven wait, so that the two part.
    std::this_thread::sleep_for(std::chrono::microseconds(50 + jitter() % (100 * std::min(attempt + 1, 10))));
  }
}

MatchUser RedisMatchBoard::Read(int32_t id) { return UserOf(redis.Command({"HGETALL", UserKey(id)})); }

std::optional<MatchMaking::PollRead> RedisMatchBoard::Poll(RedisPresence& presence, int32_t id,
                                                           std::string_view address) {
  const double now = presence.Now();
  std::optional<MatchMaking::PollRead> read =
      PollReadOf(redis.Eval(kPollScript, PollKeys(id), PollArgs(id, address)), id, now);
  if (read) presence.SeenSoon(id);
  return read;
}

void RedisMatchBoard::Poll(asio::io_context& loop, RedisPresence& presence, int32_t id, std::string_view address,
                           std::function<void(MatchMaking::LaterRead)> done) {
  later->Eval(loop, kPollScript, PollKeys(id), PollArgs(id, address),
              [&presence, id, done = std::move(done)](std::optional<redis::Reply> read) {
                if (!read || read->IsError()) return done({});
                MatchMaking::LaterRead later{.reached = true, .read = PollReadOf(*read, id, presence.Now())};
                if (later.read) presence.SeenSoon(id);
                done(std::move(later));
              });
}

std::vector<MatchBoard::Listing> RedisMatchBoard::Listings(const std::vector<int32_t>& ids) {
  std::vector<redis::Args> reads;
  for (const int32_t id : ids) reads.push_back({"HMGET", UserKey(id), kProfileField, kPartnerField});
  const std::vector<redis::Reply> read = redis.Pipeline(reads);
  std::vector<Listing> listings(ids.size());
  for (size_t i = 0; i < ids.size() && i < read.size(); ++i) {
    const redis::Reply& fields = read[i];
    if (fields.items.size() != 2) continue;
    if (!fields.items[0].IsNil()) listings[i].profile = UnpackProfile(fields.items[0].text);
    listings[i].paired = !fields.items[1].IsNil();
  }
  return listings;
}

std::vector<std::string> RedisMatchBoard::Pictures(const std::vector<int32_t>& ids) {
  if (ids.empty()) return {};
  redis::Args get{"MGET"};
  for (const int32_t id : ids) get.push_back(PictureKey(id));
  const redis::Reply read = redis.Command(std::move(get));
  std::vector<std::string> pictures(ids.size());
  for (size_t i = 0; i < ids.size() && i < read.items.size(); ++i) pictures[i] = read.items[i].text;
  return pictures;
}

std::vector<int32_t> RedisMatchBoard::WithSocialIds(const std::vector<std::string>& socialIds) {
  std::vector<redis::Args> reads;
  for (const std::string& socialId : socialIds) reads.push_back({"SMEMBERS", SocialKey(socialId)});
  std::set<int32_t> ids;
  for (const redis::Reply& members : redis.Pipeline(reads))
    for (const redis::Reply& member : members.items)
      if (const auto id = NumberOf<int32_t>(member.text)) ids.insert(*id);
  return {ids.begin(), ids.end()};
}

}  // namespace taviq::server

#include "server/matchmaking/redis_match_board.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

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

/// When each of `ids` was seen last, and whether it is connected.
std::vector<redis::Args> SightReads(const std::vector<int32_t>& ids) {
  redis::Args seen{"ZMSCORE", RedisPresence::kRecentKey}, connected{"MGET"};
  for (const int32_t id : ids) {
    seen.push_back(std::to_string(id));
    connected.push_back(RedisPresence::ConnectedKey(id));
  }
  return {std::move(seen), std::move(connected)};
}

/// The reads of a poll, in plain commands: Redis runs those at a fraction of what a script's call costs it, which
/// every poll of every process would pay. They write nothing: the process marks its pollers seen in a batch of its own.
/// First the check of the id's address and the poller's hash, and with them the presence of those that the poller's
/// hash named at its last poll, which are nearly always those it names now; the presence of any that it names anew
/// is read in a second round trip.
std::vector<redis::Args> FirstPollReads(int32_t id, const std::vector<int32_t>& expected) {
  std::vector<redis::Args> reads{{"GET", RedisPresence::IssuedKey(id)}, {"HGETALL", UserKey(id)}};
  if (!expected.empty()) std::ranges::move(SightReads(expected), std::back_inserter(reads));
  return reads;
}

/// Presence's word on `ids`, as SightReads answers it, into the poll's sight.
void ReadSight(const std::vector<int32_t>& ids, const redis::Reply& seen, const redis::Reply& connected, double now,
               MatchMaking::PollRead& into) {
  for (size_t i = 0; i < ids.size(); ++i) {
    Presence::Activity& activity = into.sight[ids[i]];
    if (i < seen.items.size() && !seen.items[i].IsNil())
      if (const std::optional<double> at = NumberOf<double>(seen.items[i].text)) activity.secondsSinceSeen = now - *at;
    activity.connected = i < connected.items.size() && connected.items[i].kind == redis::Reply::Kind::Text;
  }
}

/// Throws redis::Error on a refusal among the answers.
void ThrowOnRefusal(const std::vector<redis::Reply>& replies) {
  for (const redis::Reply& reply : replies)
    if (reply.IsError()) throw redis::Error(reply.text);
}

/// What the first reads of a poll came to.
struct FirstRead {
  bool issued = false;
  MatchMaking::PollRead polled;
  std::vector<int32_t> named;    ///< By the poller's hash now, the poller left out.
  std::vector<int32_t> missing;  ///< Of those, the ones whose presence is still to be read.
};

/// Throws redis::Error on a refusal.
FirstRead ReadFirstPoll(const std::vector<redis::Reply>& replies, int32_t poller, std::string_view address,
                        const std::vector<int32_t>& expected, double now) {
  ThrowOnRefusal(replies);
  FirstRead first;
  if (replies.size() < 2 || replies[0].kind != redis::Reply::Kind::Text || replies[0].text != address) return first;
  first.issued = true;
  first.polled.user = UserOf(replies[1]);
  for (const auto& [other, invitation] : first.polled.user.sent) first.named.push_back(other);
  for (const auto& [other, invitation] : first.polled.user.received)
    if (!first.polled.user.sent.contains(other)) first.named.push_back(other);
  std::erase(first.named, poller);
  if (!first.named.empty() && replies.size() >= 4) ReadSight(expected, replies[2], replies[3], now, first.polled);
  for (const int32_t other : first.named)
    if (!first.polled.sight.contains(other)) first.missing.push_back(other);
  // Those it named before and names no more are none of this poll's business.
  std::erase_if(first.polled.sight,
                [&](const auto& held) { return std::ranges::find(first.named, held.first) == first.named.end(); });
  first.polled.sight[poller].secondsSinceSeen = 0;
  return first;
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
    : redis(redis),
      later(std::make_shared<redis::AsyncClient>(redis.Host(), redis.Port())),
      named(std::make_shared<Named>()) {}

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

/// Whom each poller's hash named at its last poll, for the next poll to read their presence with its own. A poller
/// who named nobody has no entry, which is nearly everybody in the lobby.
class RedisMatchBoard::Named {
 public:
  std::vector<int32_t> Of(int32_t id) {
    const std::lock_guard lock(mutex);
    const auto found = named.find(id);
    return found == named.end() ? std::vector<int32_t>() : found->second;
  }
  void Set(int32_t id, std::vector<int32_t> now) {
    const std::lock_guard lock(mutex);
    if (now.empty()) {
      named.erase(id);
      return;
    }
    // Those who stopped polling keep theirs: all go, rarely, costing each poller one more round trip once.
    if (named.size() >= kMostRemembered && !named.contains(id)) named.clear();
    named[id] = std::move(now);
  }

 private:
  static constexpr size_t kMostRemembered = 1 << 16;
  std::mutex mutex;
  std::unordered_map<int32_t, std::vector<int32_t>> named;
};

std::optional<MatchMaking::PollRead> RedisMatchBoard::Poll(RedisPresence& presence, int32_t id,
                                                           std::string_view address) {
  const std::vector<int32_t> expected = named->Of(id);
  const std::vector<redis::Reply> replies = redis.Pipeline(FirstPollReads(id, expected));
  FirstRead first = ReadFirstPoll(replies, id, address, expected, presence.Now());
  if (!first.issued) return std::nullopt;
  if (!first.missing.empty()) {
    const std::vector<redis::Reply> more = redis.Pipeline(SightReads(first.missing));
    ThrowOnRefusal(more);
    ReadSight(first.missing, more.at(0), more.at(1), presence.Now(), first.polled);
  }
  named->Set(id, std::move(first.named));
  presence.SeenSoon(id);
  return std::move(first.polled);
}

void RedisMatchBoard::Poll(asio::io_context& loop, RedisPresence& presence, int32_t id, std::string_view address,
                           std::function<void(MatchMaking::LaterRead)> done) {
  struct Polling {
    FirstRead first;
    std::function<void(MatchMaking::LaterRead)> done;
  };
  auto polling = std::make_shared<Polling>();
  polling->done = std::move(done);
  std::vector<int32_t> expected = named->Of(id);
  std::vector<redis::Args> reads = FirstPollReads(id, expected);
  const auto finish = [named = named, &presence, id, polling] {
    named->Set(id, std::move(polling->first.named));
    presence.SeenSoon(id);
    polling->done({.reached = true, .read = std::move(polling->first.polled)});
  };
  // The connections and what is remembered outlive the board, for answers that come after it went.
  later->Pipeline(loop, std::move(reads),
                  [later = later, &loop, &presence, id, address = std::string(address), expected = std::move(expected),
                   polling, finish](std::optional<std::vector<redis::Reply>> replies) {
                    if (!replies) return polling->done({});
                    try {
                      polling->first = ReadFirstPoll(*replies, id, address, expected, presence.Now());
                    } catch (const redis::Error&) {
                      return polling->done({});
                    }
                    if (!polling->first.issued) return polling->done({.reached = true, .read = std::nullopt});
                    if (polling->first.missing.empty()) return finish();
                    later->Pipeline(loop, SightReads(polling->first.missing),
                                    [&presence, polling, finish](std::optional<std::vector<redis::Reply>> more) {
                                      if (!more || more->size() != 2 || (*more)[0].IsError() || (*more)[1].IsError())
                                        return polling->done({});
                                      ReadSight(polling->first.missing, (*more)[0], (*more)[1], presence.Now(),
                                                polling->first.polled);
                                      finish();
                                    });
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

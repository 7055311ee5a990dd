/*
 * Keeps the contest records in Redis as hashes, with sorted sets, sets and lists of ids beside
 * them as indexes. A rule that must read before it writes runs as one Lua script, which Redis
 * executes with no other client's command in between, so several server processes can share the
 * data. The methods pass keys and arguments to a script by position and turn its small integer
 * answer into a bool, an id or an optional. Reads mostly take two steps: ids come from an index,
 * then the records behind them are fetched together and decoded by field position. The weekly
 * board is a sorted set whose members carry the ranking in their own bytes, and each entry's hash
 * remembers its current member so that it can be replaced.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "server/redis/redis_client.h"
#include "server/store/contest_store.h"
#include "server/store/record_codes.h"
#include "server/store/redis_records.h"

namespace taviq::server {
namespace {

using redis::Args;
using redis::Reply;
using redis_records::BoardMember;
using redis_records::BoardTail;
using redis_records::Checked;
using redis_records::Number;
using redis_records::ReadRecords;
using redis_records::Run;
using redis_records::Texts;

// Keys. A record is a hash under its kind and id; sorted sets of ids (scored by id, or by a sequence) list them.
constexpr const char* kUserNext = "contest:user:next";
constexpr const char* kUser = "contest:user:";               // + id
// Appended to by kAddUser alone, so the end of the list holds the newest users.
constexpr const char* kUsers = "contest:users";              // list of ids, oldest first
// The lookup and the write of this hash in kAddUser are what keep an identity unique.
constexpr const char* kUserByIdentity = "contest:identity";  // identity -> id
// Scored by the id itself, so the first element is the earliest user with that e-mail.
constexpr const char* kUsersByEmail = "contest:email:";      // + e-mail in lower case: sorted set of ids
// Scored by id as well; computer users are not entered.
constexpr const char* kUsersByDevice = "contest:device:";    // + device: sorted set of the ids of players
constexpr const char* kFriends = "contest:friends:";         // + id: set of ids
// One counter for the requests of all users. A request has no id of its own, so this number is its
// score and gives the order of waiting.
constexpr const char* kRequestSequence = "contest:requests:next";
constexpr const char* kRequestsFrom = "contest:requests:from:";  // + id: sorted set by sequence
constexpr const char* kRequestsTo = "contest:requests:to:";
constexpr const char* kGiftNext = "contest:gift:next";
constexpr const char* kGift = "contest:gift:";              // + id
constexpr const char* kGiftsFrom = "contest:gifts:from:";   // + id: sorted set of unclaimed gifts
constexpr const char* kGiftsTo = "contest:gifts:to:";       // + id: sorted set of unclaimed gifts
// Exists only while the pair's gift is unclaimed; its mere presence makes kAddGift refuse another.
constexpr const char* kGiftOfPair = "contest:gifts:pair:";  // + sender:receiver -> the unclaimed gift's id
// Claiming a gift leaves this time in place, so it still answers once the gift is gone from the
// other indexes.
constexpr const char* kLastGiftAt = "contest:gifts:last";   // sender:receiver -> the latest sentAt
constexpr const char* kChallengeNext = "contest:challenge:next";
constexpr const char* kChallenge = "contest:challenge:";               // + id
constexpr const char* kChallengesFrom = "contest:challenges:from:";    // + id: sorted set of ids
constexpr const char* kChallengesTo = "contest:challenges:to:";        // + id
// A challenge is in the set of its current status; kSettleChallenge moves it from one to the
// other.
constexpr const char* kChallengesWith = "contest:challenges:status:";  // + status
constexpr const char* kEntry = "contest:entry:";                       // + week:user
// Every member has score 0, and Redis orders equal scores by the members' bytes. The text that
// BoardMember makes therefore decides the ranking, with the best first.
constexpr const char* kRanking = "contest:ranking:";   // + week: the board, ordered by its members' bytes
// Needed beside the boards because Redis keeps no empty list: it tells a week archived with no
// rows from one not archived.
constexpr const char* kArchived = "contest:archived";  // set of weeks
constexpr const char* kBoard = "contest:board:";       // + week: list of rows as JSON

// FindUsers decodes by position, and kAddUser takes its arguments in this order, so a change here
// must be made in both.
const Args kUserFields{"identity", "device", "name", "image", "email", "computer", "won", "coins"};
const Args kGiftFields{"sender", "receiver", "item", "quantity", "sent", "claimed"};
// The order is shared with the names in kAddChallenge, the arguments in AddChallenge and the
// indices in ChallengesOf.
const Args kChallengeFields{"sender", "receiver", "bet",    "target",  "overs", "teamA",
                            "teamB",  "status",   "winner", "claimed", "sent"};
// The hash also holds 'member', which only the scripts use, so it is not read here.
const Args kEntryFields{"points", "tasks", "pieces", "updated", "earned", "list"};

// ARGV: the user's fields in the order of kUserFields. Returns {1, id} for a new user, {0, id} for the one who has
// the identity already.
constexpr const char* kAddUser = R"(
local id = redis.call('HGET', KEYS[1], ARGV[1])
if id then return {0, tonumber(id)} end
id = redis.call('INCR', KEYS[2])
redis.call('HSET', KEYS[1], ARGV[1], id)
redis.call('HSET', KEYS[3] .. id, 'identity', ARGV[1], 'device', ARGV[2], 'name', ARGV[3], 'image', ARGV[4],
           'email', ARGV[5], 'computer', ARGV[6], 'won', ARGV[7], 'coins', ARGV[8])
redis.call('RPUSH', KEYS[4], id)
if ARGV[5] ~= '' then redis.call('ZADD', KEYS[5] .. string.lower(ARGV[5]), id, id) end
if ARGV[6] == '0' then redis.call('ZADD', KEYS[6] .. ARGV[2], id, id) end
return {1, id})";

// KEYS: user, e-mail index prefix, device index prefix. ARGV: id, device, name, image, e-mail. Keeps the indexes.
constexpr const char* kSaveUser = R"(
local old = redis.call('HMGET', KEYS[1], 'device', 'email', 'computer')
if not old[1] then return 0 end
if old[3] == '0' then
  redis.call('ZREM', KEYS[3] .. old[1], ARGV[1])
  redis.call('ZADD', KEYS[3] .. ARGV[2], ARGV[1], ARGV[1])
end
if old[2] ~= '' then redis.call('ZREM', KEYS[2] .. string.lower(old[2]), ARGV[1]) end
if ARGV[5] ~= '' then redis.call('ZADD', KEYS[2] .. string.lower(ARGV[5]), ARGV[1], ARGV[1]) end
redis.call('HSET', KEYS[1], 'device', ARGV[2], 'name', ARGV[3], 'image', ARGV[4], 'email', ARGV[5])
return 1)";

// Each count stops at the most that a player's record shows.
constexpr const char* kCountWin = R"(
if redis.call('EXISTS', KEYS[1]) == 0 then return 0 end
for field, by in pairs({won = '1', coins = ARGV[1]}) do
  if redis.call('HINCRBY', KEYS[1], field, by) > 2147483647 then redis.call('HSET', KEYS[1], field, 2147483647) end
end
return 1)";

// KEYS: sequence, from's set, to's set. ARGV: from, to.
constexpr const char* kAddRequest = R"(
if redis.call('ZSCORE', KEYS[2], ARGV[2]) then return 0 end
local at = redis.call('INCR', KEYS[1])
redis.call('ZADD', KEYS[2], at, ARGV[2])
redis.call('ZADD', KEYS[3], at, ARGV[1])
return 1)";

// KEYS: from's set, to's set. ARGV: from, to. The sender's set lists receivers and the receiver's
// set lists senders, which is why the arguments are crossed. The first removal decides whether
// there was a request.
constexpr const char* kDeleteRequest = R"(
if redis.call('ZREM', KEYS[1], ARGV[2]) == 0 then return 0 end
redis.call('ZREM', KEYS[2], ARGV[1])
return 1)";

// KEYS: counter, gift prefix, pair, from's set, to's set, latest times. ARGV: the fields of kGiftFields, pair.
constexpr const char* kAddGift = R"(
if redis.call('EXISTS', KEYS[3]) == 1 then return 0 end
local id = redis.call('INCR', KEYS[1])
redis.call('HSET', KEYS[2] .. id, 'sender', ARGV[1], 'receiver', ARGV[2], 'item', ARGV[3], 'quantity', ARGV[4],
           'sent', ARGV[5], 'claimed', ARGV[6])
if ARGV[6] == '0' then
  redis.call('SET', KEYS[3], id)
  redis.call('ZADD', KEYS[4], id, id)
  redis.call('ZADD', KEYS[5], id, id)
end
local last = redis.call('HGET', KEYS[6], ARGV[7])
if not last or tonumber(last) < tonumber(ARGV[5]) then redis.call('HSET', KEYS[6], ARGV[7], ARGV[5]) end
return id)";

// KEYS: gift. ARGV: id, pair prefix, from prefix, to prefix.
constexpr const char* kClaimGift = R"(
local gift = redis.call('HMGET', KEYS[1], 'sender', 'receiver', 'claimed')
if not gift[1] or gift[3] ~= '0' then return 0 end
redis.call('HSET', KEYS[1], 'claimed', '1')
local pair = ARGV[2] .. gift[1] .. ':' .. gift[2]
if redis.call('GET', pair) == ARGV[1] then redis.call('DEL', pair) end
redis.call('ZREM', ARGV[3] .. gift[1], ARGV[1])
redis.call('ZREM', ARGV[4] .. gift[2], ARGV[1])
return 1)";

// KEYS: counter, challenge prefix, from's set, to's set, status prefix. ARGV: the fields of kChallengeFields.
constexpr const char* kAddChallenge = R"(
local id = redis.call('INCR', KEYS[1])
local fields = {}
local names = {'sender', 'receiver', 'bet', 'target', 'overs', 'teamA', 'teamB', 'status', 'winner', 'claimed', 'sent'}
for i, name in ipairs(names) do
  fields[#fields + 1] = name
  fields[#fields + 1] = ARGV[i]
end
redis.call('HSET', KEYS[2] .. id, unpack(fields))
redis.call('ZADD', KEYS[3], id, id)
redis.call('ZADD', KEYS[4], id, id)
redis.call('ZADD', KEYS[5] .. ARGV[8], id, id)
return id)";

// KEYS: challenge, status prefix. ARGV: id, expected status, status, winner.
constexpr const char* kSettleChallenge = R"(
if redis.call('HGET', KEYS[1], 'status') ~= ARGV[2] then return 0 end
redis.call('HSET', KEYS[1], 'status', ARGV[3], 'winner', ARGV[4])
redis.call('ZREM', KEYS[2] .. ARGV[2], ARGV[1])
redis.call('ZADD', KEYS[2] .. ARGV[3], ARGV[1], ARGV[1])
return 1)";

// For a missing challenge HGET gives false in Lua, which also differs from '0', so nothing is
// written and the answer is 0.
constexpr const char* kClaimChallenge = R"(
if redis.call('HGET', KEYS[1], 'claimed') ~= '0' then return 0 end
redis.call('HSET', KEYS[1], 'claimed', '1')
return 1)";

// KEYS: entry, ranking. ARGV: the stored entry's points, tasks, pieces and update time, then the new one's with its
// pace, then its board member (empty when it has no points).
constexpr const char* kSaveEntry = R"(
local old = redis.call('HMGET', KEYS[1], 'points', 'tasks', 'pieces', 'updated', 'member')
if (old[1] or '0') ~= ARGV[1] or (old[2] or '') ~= ARGV[2] or (old[3] or '') ~= ARGV[3] or
   (old[4] or '0') ~= ARGV[4] then
  return 0
end
if old[5] then redis.call('ZREM', KEYS[2], old[5]) end
redis.call('HSET', KEYS[1], 'points', ARGV[5], 'tasks', ARGV[6], 'pieces', ARGV[7], 'updated', ARGV[8],
           'earned', ARGV[9], 'list', ARGV[10])
if ARGV[11] ~= '' then
  redis.call('ZADD', KEYS[2], 0, ARGV[11])
  redis.call('HSET', KEYS[1], 'member', ARGV[11])
else
  redis.call('HDEL', KEYS[1], 'member')
end
return 1)";

// KEYS: entry, ranking. The entry's place on the board, 0 the best; -1 without points.
constexpr const char* kPlaceInRanking = R"(
local member = redis.call('HGET', KEYS[1], 'member')
if not member then return -1 end
return redis.call('ZRANK', KEYS[2], member) or -1)";

// KEYS: archived weeks, board. ARGV: week, then the rows.
constexpr const char* kSaveBoard = R"(
if redis.call('SADD', KEYS[1], ARGV[1]) == 0 then return 0 end
for i = 2, #ARGV do redis.call('RPUSH', KEYS[2], ARGV[i]) end
return 1)";

// Used for any whole number sent to Redis, counts and times as well as ids.
std::string Id(int64_t id) { return std::to_string(id); }
// The scripts compare with '0' and the readers with "1", so these two texts are part of the stored
// format.
std::string Flag(bool value) { return value ? "1" : "0"; }
// The order matters: "3:7" and "7:3" are different pairs, so two users may each have a gift
// waiting for the other.
std::string Pair(int32_t sender, int32_t receiver) { return Id(sender) + ":" + Id(receiver); }
// Week 12 of user 7 is kept under "contest:entry:12:7".
std::string EntryKey(int32_t week, int32_t userId) { return kEntry + Id(week) + ":" + Id(userId); }
/// User ids as fixed-width text, so that equal points and times rank the lower id first.
std::string UserTail(int32_t userId) { return fmt::format("{:010}", userId); }

// Must fold letters as string.lower does in the scripts that write the e-mail index, or a lookup
// would ask for another key. Bytes outside A to Z stay as they are.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Keeps the order of the reply, which carries the ranking or age; an empty reply gives an empty
// list.
std::vector<int32_t> IdsOf(const Reply& list) {
  std::vector<int32_t> ids;
  for (const Reply& item : list.items) ids.push_back(static_cast<int32_t>(Number(item)));
  return ids;
}

// Puts a command's fixed words before a list of fields, as in HMGET, the key, then kEntryFields.
Args Command(std::initializer_list<std::string> head, const Args& tail) {
  Args command(head);
  command.insert(command.end(), tail.begin(), tail.end());
  return command;
}

// Holds no record or cache of its own, only the client, so each call sees what other processes
// have written. New operations that check before they write belong in a script; two separate
// commands would let another process in between.
class RedisContestStore final : public ContestStore {
 public:
  explicit RedisContestStore(redis::Client& client) : client(client) {}

  // The script looks up the identity and hands out the id in one step, so two servers that sign in
  // the same new identity at once end with one user. It answers {1, 5} for a new user 5 and {0, 5}
  // when user 5 had the identity already.
  ContestUser AddUser(ContestUser user) override {
    const Reply added =
        Run(client, kAddUser, {kUserByIdentity, kUserNext, kUser, kUsers, kUsersByEmail, kUsersByDevice},
            {user.identity, user.deviceId, user.displayName, user.imageUrl, user.email, Flag(user.isComputer),
             Id(user.challengesWon), Id(user.coinsEarned)});
    const auto id = static_cast<int32_t>(Number(added.items.at(1)));
    // What is stored wins over what the caller passed. The script writes the identity and the
    // record together, so the record is expected to exist; value() throws if it does not.
    if (Number(added.items.at(0)) == 0) return FindUser(id).value();
    user.id = id;
    return user;
  }

  // The script reads the old device and e-mail before it overwrites them, since their index
  // entries can be found only by the old values. An unknown id changes nothing, and the caller is
  // not told. Identity, computer flag and counters are not sent, so stale ones in `user` do no
  // harm.
  void SaveUser(const ContestUser& user) override {
    Run(client, kSaveUser, {kUser + Id(user.id), kUsersByEmail, kUsersByDevice},
        {Id(user.id), user.deviceId, user.displayName, user.imageUrl, user.email});
  }

  // The additions happen inside Redis, so wins counted at the same time by two servers both stay.
  // A total past the limit is set back to it: 2147483640 coins and 10 more are kept as 2147483647.
  // The script checks that the user exists first, because HINCRBY would otherwise create a record
  // holding nothing but counters.
  void CountWin(int32_t userId, int32_t coins) override { Run(client, kCountWin, {kUser + Id(userId)}, {Id(coins)}); }

  // An unknown id shows as an empty list from FindUsers.
  std::optional<ContestUser> FindUser(int32_t id) override {
    std::vector<ContestUser> found = FindUsers({id});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
  }

  std::vector<ContestUser> FindUsers(const std::vector<int32_t>& ids) override {
    std::vector<std::string> keys;
    for (const int32_t id : ids) keys.push_back(Id(id));
    // The id comes from the key, as the hash does not hold it; f[0] to f[7] follow kUserFields.
    // CountOf keeps a count outside the range of int32_t from wrapping.
    return ReadRecords(client, kUser, keys, kUserFields, [](const std::string& id, const std::vector<Reply>& f) {
      return ContestUser{.id = std::stoi(id),
                         .identity = f[0].text,
                         .deviceId = f[1].text,
                         .displayName = f[2].text,
                         .imageUrl = f[3].text,
                         .email = f[4].text,
                         .isComputer = f[5].text == "1",
                         .challengesWon = CountOf(Number(f[6])),
                         .coinsEarned = CountOf(Number(f[7]))};
    });
  }

  // The hash gives only the id, so a known identity costs a second read for the record.
  std::optional<ContestUser> FindUserByIdentity(const std::string& identity) override {
    const Reply id = Checked(client.Command({"HGET", kUserByIdentity, identity}));
    if (id.IsNil()) return std::nullopt;
    return FindUser(static_cast<int32_t>(Number(id)));
  }

  std::optional<ContestUser> FindUserByEmail(const std::string& email) override {
    // Users without an e-mail are not in the index, so there is nothing to ask for.
    if (email.empty()) return std::nullopt;
    // Scores are ids and rise from the front, so range 0 to 0 is the lowest id with this e-mail.
    return FirstOf(Checked(client.Command({"ZRANGE", kUsersByEmail + LowerAscii(email), "0", "0"})));
  }

  std::optional<ContestUser> FindUserByDevice(const std::string& deviceId) override {
    // ZREVRANGE starts from the highest score, so this is the highest id among the device's
    // players.
    return FirstOf(Checked(client.Command({"ZREVRANGE", kUsersByDevice + deviceId, "0", "0"})));
  }

  std::vector<ContestUser> NewestUsers(size_t count) override {
    // A start of 0 with an end of -1 would read the whole list instead of nothing.
    if (count == 0) return {};
    // A negative start counts from the end: 3 asks for -3 to -1, the last three, and a start
    // before the head of the list gives the whole list. The cap keeps a huge count such as
    // SIZE_MAX from changing sign in the conversion, which would turn the start positive.
    std::vector<int32_t> ids = IdsOf(Checked(client.Command(
        {"LRANGE", kUsers, std::to_string(-static_cast<int64_t>(std::min<size_t>(count, INT32_MAX))), "-1"})));
    // The list runs from oldest to newest, and callers expect the newest first.
    std::ranges::reverse(ids);
    return FindUsers(ids);
  }

  int32_t UserCount() override { return static_cast<int32_t>(Number(Checked(client.Command({"LLEN", kUsers})))); }

  // The friendship is written under both users in one transaction, so that it is not kept on one
  // side alone. As these are sets, adding the same friends again changes nothing.
  void AddFriends(int32_t a, int32_t b) override {
    client.Transaction({{"SADD", kFriends + Id(a), Id(b)}, {"SADD", kFriends + Id(b), Id(a)}});
  }

  bool AreFriends(int32_t a, int32_t b) override {
    // One side is enough to ask, since AddFriends writes both.
    return Number(Checked(client.Command({"SISMEMBER", kFriends + Id(a), Id(b)}))) == 1;
  }

  std::vector<int32_t> FriendsOf(int32_t id) override {
    std::vector<int32_t> ids = IdsOf(Checked(client.Command({"SMEMBERS", kFriends + Id(id)})));
    // A Redis set has no order of its own; sorting makes the result the same from call to call.
    std::ranges::sort(ids);
    return ids;
  }

  // The script takes a sequence number only after it has found no such request, so asking again
  // does not move the first one back in the queue. Only this direction is checked: a request from
  // 3 to 7 does not stop one from 7 to 3.
  bool AddFriendRequest(int32_t from, int32_t to) override {
    return Number(Run(client, kAddRequest, {kRequestSequence, kRequestsFrom + Id(from), kRequestsTo + Id(to)},
                      {Id(from), Id(to)})) == 1;
  }

  // Both sets are changed by one script, so a request cannot stay visible to one of the two users;
  // of two calls at once, only one gets true.
  bool DeleteFriendRequest(int32_t from, int32_t to) override {
    return Number(Run(client, kDeleteRequest, {kRequestsFrom + Id(from), kRequestsTo + Id(to)}, {Id(from), Id(to)})) ==
           1;
  }

  // The scores are sequence numbers, so these come in the order in which they were made.
  std::vector<int32_t> FriendRequestsFrom(int32_t id) override {
    return IdsOf(Checked(client.Command({"ZRANGE", kRequestsFrom + Id(id), "0", "-1"})));
  }
  std::vector<int32_t> FriendRequestsTo(int32_t id) override {
    return IdsOf(Checked(client.Command({"ZRANGE", kRequestsTo + Id(id), "0", "-1"})));
  }
  std::vector<int32_t> FirstFriendRequestsTo(int32_t id, size_t most) override {
    // Without this, most - 1 would wrap round to the largest size_t, which Redis does not accept
    // as an index.
    if (most == 0) return {};
    // Both ends of the range are included: for 5 it reads 0 to 4.
    return IdsOf(Checked(client.Command({"ZRANGE", kRequestsTo + Id(id), "0", std::to_string(most - 1)})));
  }

  // The check for a waiting gift and the writes to record, pair and both sets are one script, so
  // two simultaneous gifts from one sender to one receiver cannot both be made. A gift that
  // arrives already claimed gets a record but enters no index of waiting ones. The pair's latest
  // time only moves forward, so adding a gift with an earlier sentAt leaves it alone.
  std::optional<ContestGift> AddGift(ContestGift gift) override {
    const std::string pair = Pair(gift.senderId, gift.receiverId);
    const int64_t id = Number(Run(client, kAddGift,
                                  {kGiftNext, kGift, kGiftOfPair + pair, kGiftsFrom + Id(gift.senderId),
                                   kGiftsTo + Id(gift.receiverId), kLastGiftAt},
                                  {Id(gift.senderId), Id(gift.receiverId), Id(gift.itemId), Id(gift.quantity),
                                   Id(gift.sentAt), Flag(gift.claimed), pair}));
    // The counter's first value is 1, so 0 can only mean that the script refused.
    if (id == 0) return std::nullopt;
    gift.id = id;
    return gift;
  }

  std::optional<ContestGift> PendingGift(int32_t senderId, int32_t receiverId) override {
    const Reply id = Checked(client.Command({"GET", kGiftOfPair + Pair(senderId, receiverId)}));
    if (id.IsNil()) return std::nullopt;
    std::vector<ContestGift> found = GiftsOf({id.text});
    // The id and the record are read by separate commands. Another call may claim the gift in
    // between, so the flag is looked at again here.
    if (found.empty() || found.front().claimed) return std::nullopt;
    return found.front();
  }

  // The script gets key prefixes as arguments because the sender and receiver are known only once
  // it has read the gift. It marks the gift, then takes it out of the pair key and both sets,
  // which lets the sender give again. A second call finds the flag no longer '0' and gets false.
  bool ClaimGift(int64_t id) override {
    return Number(Run(client, kClaimGift, {kGift + Id(id)}, {Id(id), kGiftOfPair, kGiftsFrom, kGiftsTo})) == 1;
  }

  std::vector<ContestGift> PendingGiftsFrom(int32_t senderId) override { return PendingIn(kGiftsFrom + Id(senderId)); }
  std::vector<ContestGift> PendingGiftsTo(int32_t receiverId) override { return PendingIn(kGiftsTo + Id(receiverId)); }

  // Nothing means that this sender has sent this receiver no gift; the opposite direction has its
  // own time.
  std::optional<int64_t> LastGiftAt(int32_t senderId, int32_t receiverId) override {
    const Reply at = Checked(client.Command({"HGET", kLastGiftAt, Pair(senderId, receiverId)}));
    if (at.IsNil()) return std::nullopt;
    return Number(at);
  }

  // The arguments must stand in the order of the names in the script, which pairs them by number.
  // The eighth, the status, is also used there to pick the status set, so moving it would file
  // challenges under the wrong key.
  ContestChallenge AddChallenge(ContestChallenge challenge) override {
    const int64_t id =
        Number(Run(client, kAddChallenge,
                   {kChallengeNext, kChallenge, kChallengesFrom + Id(challenge.senderId),
                    kChallengesTo + Id(challenge.receiverId), kChallengesWith},
                   {Id(challenge.senderId), Id(challenge.receiverId), Id(challenge.bet), Id(challenge.target),
                    Id(challenge.overs), challenge.teamA, challenge.teamB, challenge.status, Id(challenge.winnerId),
                    Flag(challenge.claimed), Id(challenge.sentAt)}));
    challenge.id = static_cast<int32_t>(id);
    return challenge;
  }

  std::optional<ContestChallenge> FindChallenge(int32_t id) override {
    std::vector<ContestChallenge> found = ChallengesOf({Id(id)});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
  }

  // The expected status works as a lock. When two calls both expect "SENT", the first to run
  // writes its status and winner; the second finds the new status, changes nothing and returns
  // false. The same script moves the id between the status sets, and a missing challenge also
  // gives false.
  bool SettleChallenge(int32_t id, const std::string& expectedStatus, const std::string& status,
                       int32_t winnerId) override {
    return Number(Run(client, kSettleChallenge, {kChallenge + Id(id), kChallengesWith},
                      {Id(id), expectedStatus, status, Id(winnerId)})) == 1;
  }

  // Only the claimed flag is checked, not the status, so a caller for whom the status matters must
  // look at it himself.
  bool ClaimChallenge(int32_t id) override {
    return Number(Run(client, kClaimChallenge, {kChallenge + Id(id)}, {})) == 1;
  }

  // Scores are ids given in rising order, so reading from the highest gives the newest first.
  std::vector<ContestChallenge> ChallengesFrom(int32_t senderId) override {
    return ChallengesIn({"ZREVRANGE", kChallengesFrom + Id(senderId), "0", "-1"});
  }
  std::vector<ContestChallenge> ChallengesTo(int32_t receiverId) override {
    return ChallengesIn({"ZREVRANGE", kChallengesTo + Id(receiverId), "0", "-1"});
  }
  std::vector<ContestChallenge> NewestChallengesFrom(int32_t senderId, size_t most) override {
    // As in FirstFriendRequestsTo, zero must not reach the subtraction below.
    if (most == 0) return {};
    return ChallengesIn({"ZREVRANGE", kChallengesFrom + Id(senderId), "0", std::to_string(most - 1)});
  }
  std::vector<ContestChallenge> NewestChallengesTo(int32_t receiverId, size_t most) override {
    if (most == 0) return {};
    return ChallengesIn({"ZREVRANGE", kChallengesTo + Id(receiverId), "0", std::to_string(most - 1)});
  }
  // Lowest id first, so oldest first, unlike the lists by user. A settled challenge keeps its id
  // as score in the new set, so the order is that of creation, not of settling.
  std::vector<ContestChallenge> ChallengesWithStatus(const std::string& status) override {
    return ChallengesIn({"ZRANGE", kChallengesWith + status, "0", "-1"});
  }

  // HMGET answers a missing key with a nil for each field, not with an empty list, so a user
  // without an entry passes through the same decoding as any other.
  ContestEntry Entry(int32_t week, int32_t userId) override {
    const Reply found = Checked(client.Command(Command({"HMGET", EntryKey(week, userId)}, kEntryFields)));
    return ReadEntry(week, userId, found.items);
  }

  // The script compares points, tasks, pieces and update time with `stored` as text, and writes
  // only if they agree. If `stored` has 30 points and another server has since saved 40, nothing
  // changes and the result is false. Fields not yet written count as '0' or '', which is what an
  // empty entry sends, so a first save succeeds. The old board member is removed before the new
  // one is added, so a user does not stand on the board twice.
  bool SaveEntry(const ContestEntry& entry, const ContestEntry& stored) override {
    // An entry without points sends an empty member, which takes the user off the board. The tail
    // of user 42 is "0000000042"; with the fixed width, order by bytes equals order by number.
    const std::string member =
        entry.points > 0 ? BoardMember(entry.points, entry.updatedAt, UserTail(entry.userId)) : "";
    return Number(Run(client, kSaveEntry, {EntryKey(entry.week, entry.userId), kRanking + Id(entry.week)},
                      {Id(stored.points), ListText(stored.tasks), ListText(stored.pointPieces), Id(stored.updatedAt),
                       Id(entry.points), ListText(entry.tasks), ListText(entry.pointPieces), Id(entry.updatedAt),
                       fmt::format("{:.3f}", entry.earnedBy), Id(entry.paceList), member})) == 1;
  }

  std::vector<ContestEntry> Ranking(int32_t week) override {
    return EntriesOf(week, {"ZRANGE", kRanking + Id(week), "0", "-1"});
  }

  std::vector<ContestEntry> RankingPart(int32_t week, size_t first, size_t count) override {
    // From place 0 the end would come to -1, which Redis reads as the last member, and the whole
    // board would be returned.
    if (count == 0) return {};
    // The end is included, so ten entries from place 20 are 20 to 29.
    return EntriesOf(week, {"ZRANGE", kRanking + Id(week), Id(static_cast<int64_t>(first)),
                            Id(static_cast<int64_t>(first + count - 1))});
  }

  // ZRANK needs the exact member text, which the entry keeps for this purpose. One script reads
  // the member and its rank, so a save cannot replace the member between the two.
  std::optional<size_t> PlaceInRanking(int32_t week, int32_t userId) override {
    const int64_t place = Number(Run(client, kPlaceInRanking, {EntryKey(week, userId), kRanking + Id(week)}, {}));
    if (place < 0) return std::nullopt;
    return static_cast<size_t>(place);
  }

  size_t RankedCount(int32_t week) override {
    // Only entries with points have a member, so the size of the set is the number of ranked
    // users.
    return static_cast<size_t>(Number(Checked(client.Command({"ZCARD", kRanking + Id(week)}))));
  }

  // SADD answers 0 for a week already in the set, and the script then stops before it touches the
  // rows, so the first board saved stays. Later rows are not merged in.
  void SaveBoard(int32_t week, const std::vector<BoardRow>& rows) override {
    Args args{Id(week)};
    // Rows are appended in the order given, which is the order Board returns. The replace handler
    // swaps invalid UTF-8 in a name or URL for a replacement character; by default dump would
    // throw, and one bad name would keep the week from being saved.
    for (const BoardRow& row : rows)
      args.push_back(nlohmann::json{
          {"rank", row.rank},
          {"userId", row.userId},
          {"name", row.name},
          {"imageUrl", row.imageUrl},
          {"points", row.points},
          {"reward",
           row.reward}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Run(client, kSaveBoard, {kArchived, kBoard + Id(week)}, args);
  }

  std::optional<std::vector<BoardRow>> Board(int32_t week) override {
    // The week is asked for before the rows. SaveBoard writes both in one script, so once the week
    // is seen as archived its rows are complete; the other order could read the list just before a
    // save and the week just after it.
    const std::vector<Reply> found =
        client.Pipeline({{"SISMEMBER", kArchived, Id(week)}, {"LRANGE", kBoard + Id(week), "0", "-1"}});
    // An archived week with no rows goes past this and returns an empty list, not nothing.
    if (Number(Checked(found[0])) != 1) return std::nullopt;
    std::vector<BoardRow> rows;
    for (const Reply& text : Checked(found[1]).items) {
      // Malformed text, or a row without one of the fields below, throws.
      const nlohmann::json row = nlohmann::json::parse(text.text);
      rows.push_back({.rank = row.at("rank"),
                      .userId = row.at("userId"),
                      .name = row.at("name"),
                      .imageUrl = row.at("imageUrl"),
                      .points = row.at("points"),
                      .reward = row.at("reward")});
    }
    return rows;
  }

 private:
  /// The entries of the members that `range` reads of a week's ranking, in its order.
  std::vector<ContestEntry> EntriesOf(int32_t week, const Args& range) {
    const Reply members = Checked(client.Command(range));
    std::vector<Args> commands;
    std::vector<int32_t> users;
    for (const Reply& member : members.items) {
      // The member ends in the zero-padded user id; std::stoi reads "0000000042" in base ten as
      // 42.
      users.push_back(std::stoi(BoardTail(member.text)));
      commands.push_back(Command({"HMGET", EntryKey(week, users.back())}, kEntryFields));
    }
    // All entries are fetched in one pipeline, whose replies come in the order of the commands, so
    // found[i] belongs to users[i]. The board was read earlier, so an entry saved meanwhile may
    // show newer points at its old place.
    const std::vector<Reply> found = client.Pipeline(commands);
    std::vector<ContestEntry> entries;
    for (size_t i = 0; i < users.size(); ++i) entries.push_back(ReadEntry(week, users[i], Checked(found[i]).items));
    return entries;
  }

  // For index reads that ask for at most one id; an empty index means no such user.
  std::optional<ContestUser> FirstOf(const Reply& ids) {
    if (ids.items.empty()) return std::nullopt;
    return FindUser(static_cast<int32_t>(Number(ids.items.front())));
  }

  std::vector<ContestGift> GiftsOf(const std::vector<std::string>& ids) {
    return ReadRecords(client, kGift, ids, kGiftFields, [](const std::string& id, const std::vector<Reply>& f) {
      // Gift ids are 64-bit, hence std::stoll where users and challenges use std::stoi.
      return ContestGift{.id = std::stoll(id),
                         .senderId = static_cast<int32_t>(Number(f[0])),
                         .receiverId = static_cast<int32_t>(Number(f[1])),
                         .itemId = static_cast<int32_t>(Number(f[2])),
                         .quantity = static_cast<int32_t>(Number(f[3])),
                         .sentAt = Number(f[4]),
                         .claimed = f[5].text == "1"};
    });
  }

  // Both sets are scored by gift id, so rising scores give the oldest first.
  std::vector<ContestGift> PendingIn(const std::string& set) {
    return GiftsOf(Texts(Checked(client.Command({"ZRANGE", set, "0", "-1"}))));
  }

  std::vector<ContestChallenge> ChallengesOf(const std::vector<std::string>& ids) {
    return ReadRecords(client, kChallenge, ids, kChallengeFields,
                       [](const std::string& id, const std::vector<Reply>& f) {
                         // The indices follow kChallengeFields; 'sent' is the only one kept in 64
                         // bits.
                         return ContestChallenge{.id = std::stoi(id),
                                                 .senderId = static_cast<int32_t>(Number(f[0])),
                                                 .receiverId = static_cast<int32_t>(Number(f[1])),
                                                 .bet = static_cast<int32_t>(Number(f[2])),
                                                 .target = static_cast<int32_t>(Number(f[3])),
                                                 .overs = static_cast<int32_t>(Number(f[4])),
                                                 .teamA = f[5].text,
                                                 .teamB = f[6].text,
                                                 .status = f[7].text,
                                                 .winnerId = static_cast<int32_t>(Number(f[8])),
                                                 .claimed = f[9].text == "1",
                                                 .sentAt = Number(f[10])};
                       });
  }

  // Takes the whole command, so that each caller chooses the set, the direction and the range.
  std::vector<ContestChallenge> ChallengesIn(Args range) {
    return ChallengesOf(Texts(Checked(client.Command(std::move(range)))));
  }

  static ContestEntry ReadEntry(int32_t week, int32_t userId, const std::vector<Reply>& f) {
    // The indices below need all six fields, so a reply of another length becomes an empty entry.
    if (f.size() != kEntryFields.size()) return {.week = week, .userId = userId};
    return {.week = week,
            .userId = userId,
            .points = static_cast<int32_t>(Number(f[0])),
            .tasks = ListOf(f[1].text),
            .pointPieces = ListOf(f[2].text),
            .updatedAt = Number(f[3]),
            .earnedBy = Pace(f[4]),
            .paceList = Number(f[5])};
  }

  /// An entry written before the pace was kept with it has none.
  static double Pace(const Reply& field) {
    double pace = 0;
    // SaveEntry writes three decimals, so 12.34567 comes back as 12.346. std::from_chars ignores
    // the locale and leaves `pace` at 0 when the text is no number.
    if (!field.text.empty()) std::from_chars(field.text.data(), field.text.data() + field.text.size(), pace);
    return pace;
  }

  redis::Client& client;
};

}  // namespace

std::unique_ptr<ContestStore> OpenRedisContestStore(redis::Client& client) {
  return std::make_unique<RedisContestStore>(client);
}

}  // namespace taviq::server

/*
 * Keeps the best score of each e-mail in Redis, on one list for all time and one for each day. An
 * offer runs as one script that updates the player's hash and the list's board together, so the
 * two agree. The hash also holds the player's board member, which leads from an e-mail to a rank;
 * the member ends in the e-mail, which leads from the board back to the hashes.
 */
#include "server/redis/redis_client.h"
#include "server/store/redis_records.h"
#include "server/store/score_store.h"

namespace taviq::server {
namespace {

using redis::Reply;
using redis_records::BoardMember;
using redis_records::BoardTail;
using redis_records::Checked;
using redis_records::Number;
using redis_records::Run;

// Keys, by list: "all" or the day's number.
constexpr const char* kBest = "web:best:";  // + list:email -> hash of the e-mail's best
constexpr const char* kList = "web:list:";  // + list: the board, ordered by its members' bytes

// KEYS: best, list. ARGV: e-mail, name, score, time, board member. Keeps the score only when it beats the best.
constexpr const char* kOffer = R"(
local old = redis.call('HMGET', KEYS[1], 'score', 'member')
if old[1] and tonumber(ARGV[3]) <= tonumber(old[1]) then return 0 end
if old[2] then redis.call('ZREM', KEYS[2], old[2]) end
redis.call('HSET', KEYS[1], 'email', ARGV[1], 'name', ARGV[2], 'score', ARGV[3], 'at', ARGV[4], 'member', ARGV[5])
redis.call('ZADD', KEYS[2], 0, ARGV[5])
return 1)";

std::string ListOf(ScoreDay day) { return day ? std::to_string(*day) : "all"; }
// Day 20000 gives "web:best:20000:" and the e-mail, no day "web:best:all:" and the e-mail.
std::string BestKey(const std::string& email, ScoreDay day) { return kBest + ListOf(day) + ":" + email; }

class RedisScoreStore final : public ScoreStore {
 public:
  explicit RedisScoreStore(redis::Client& client) : client(client) {}

  // Writes to the one list that `day` names. An equal score changes nothing, so the earlier time
  // and the name stored with it stay.
  void Offer(const WebScore& score, ScoreDay day) override {
    Run(client, kOffer, {BestKey(score.email, day), kList + ListOf(day)},
        {score.email, score.name, std::to_string(score.score), std::to_string(score.achievedAt),
         BoardMember(score.score, score.achievedAt, score.email)});
  }

  std::optional<WebScore> Best(const std::string& email, ScoreDay day) override {
    const Reply found = Checked(client.Command({"HMGET", BestKey(email, day), "email", "name", "score", "at"}));
    return Read(found);
  }

  std::optional<int32_t> Rank(const std::string& email, ScoreDay day) override {
    const Reply member = Checked(client.Command({"HGET", BestKey(email, day), "member"}));
    if (member.IsNil()) return std::nullopt;
    const Reply rank = Checked(client.Command({"ZRANK", kList + ListOf(day), member.text}));
    // An offer between the two commands may have replaced the member just read.
    if (rank.IsNil()) return std::nullopt;
    return static_cast<int32_t>(rank.integer) + 1;
  }

  std::vector<WebScore> Top(int count, ScoreDay day) override {
    // Without this, the end index below would be -1, which asks for the whole board.
    if (count == 0) return {};
    // As in SQL, a count below zero sets no limit.
    const Reply members =
        Checked(client.Command({"ZRANGE", kList + ListOf(day), "0", std::to_string(count < 0 ? -1 : count - 1)}));
    // One pipeline reads the hashes in board order, so the scores need no sorting.
    std::vector<redis::Args> commands;
    for (const Reply& member : members.items)
      commands.push_back({"HMGET", BestKey(BoardTail(member.text), day), "email", "name", "score", "at"});
    std::vector<WebScore> scores;
    for (const Reply& found : client.Pipeline(commands))
      if (std::optional<WebScore> score = Read(Checked(found))) scores.push_back(std::move(*score));
    return scores;
  }

 private:
  // Takes the values by position: email, name, score, at. HMGET on a missing key returns a list of
  // Nils, so a Nil e-mail means no record.
  static std::optional<WebScore> Read(const Reply& found) {
    if (found.items.size() != 4 || found.items[0].IsNil()) return std::nullopt;
    return WebScore{.email = found.items[0].text,
                    .name = found.items[1].text,
                    .score = static_cast<int32_t>(Number(found.items[2])),
                    .achievedAt = Number(found.items[3])};
  }

  redis::Client& client;
};

}  // namespace

// The store holds only a reference, so `client` must outlive it.
std::unique_ptr<ScoreStore> OpenRedisScoreStore(redis::Client& client) {
  return std::make_unique<RedisScoreStore>(client);
}

}  // namespace taviq::server

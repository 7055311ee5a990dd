#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The web contest's scores: each e-mail's best of all time and of each day. Each write is on disk before its call
/// returns. Every call may come from any thread.
namespace taviq::server {

namespace redis {
class Client;
}

struct WebScore {
  std::string email;  ///< In lower case; one entry per e-mail and list.
  std::string name;
  int32_t score = 0;
  int64_t achievedAt = 0;  ///< Unix seconds; of two equal scores the earlier ranks first.
};

/// A list of bests: all time, or one day counted in whole days since 1970 (UTC).
using ScoreDay = std::optional<int64_t>;

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  /// Keeps `score` as its e-mail's best of that list when it beats the best there, or when there is none.
  virtual void Offer(const WebScore& score, ScoreDay day) = 0;
  virtual std::optional<WebScore> Best(const std::string& email, ScoreDay day) = 0;
  /// The place of the e-mail's best in that list, from 1; nothing when it has none there.
  virtual std::optional<int32_t> Rank(const std::string& email, ScoreDay day) = 0;
  /// The best `count` of that list, best first.
  virtual std::vector<WebScore> Top(int count, ScoreDay day) = 0;
};

/// An empty path keeps them in memory only. Throws when the file cannot be opened.
std::unique_ptr<ScoreStore> OpenSqliteScoreStore(const std::string& path);

/// A store in the Redis server that `client` talks to, which must outlive it. Every write is acknowledged by Redis,
/// and so in its append-only file, before the call returns. Throws redis::Error while Redis cannot be reached.
std::unique_ptr<ScoreStore> OpenRedisScoreStore(redis::Client& client);

}  // namespace taviq::server

#include <mutex>

#include "server/store/score_store.h"
#include "server/store/sqlite_statement.h"

namespace taviq::server {
namespace {

using sqlite::Execute;
using sqlite::FirstRow;
using sqlite::Rows;

/// The day of the all-time list, which no real day can be.
constexpr int64_t kAllTime = -1;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS web_scores (
  day INTEGER NOT NULL, email TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL, achieved_at INTEGER NOT NULL,
  PRIMARY KEY (day, email));
CREATE INDEX IF NOT EXISTS web_scores_order ON web_scores (day, score DESC, achieved_at, email);
)";

// Best first: the higher score, then the earlier, then the e-mail, so that every entry has a place of its own.
constexpr const char* kBetter =
    "(score > ?2 OR (score = ?2 AND (achieved_at < ?3 OR (achieved_at = ?3 AND email < ?4))))";

int64_t DayKey(ScoreDay day) { return day.value_or(kAllTime); }

WebScore ReadScore(SQLite::Statement& query) {
  return {.email = query.getColumn(0).getString(),
          .name = query.getColumn(1).getString(),
          .score = query.getColumn(2).getInt(),
          .achievedAt = query.getColumn(3).getInt64()};
}

class SqliteScoreStore final : public ScoreStore {
 public:
  explicit SqliteScoreStore(const std::string& path) : database(sqlite::Open(path, kSchema)) {}

  void Offer(const WebScore& score, ScoreDay day) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "INSERT INTO web_scores (day, email, name, score, achieved_at) VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT (day, email) DO UPDATE SET name = excluded.name, score = excluded.score, "
            "achieved_at = excluded.achieved_at WHERE excluded.score > web_scores.score",
            DayKey(day), score.email, score.name, score.score, score.achievedAt);
  }

  std::optional<WebScore> Best(const std::string& email, ScoreDay day) override {
    const std::lock_guard lock(mutex);
    return FindBest(email, day);
  }

  std::optional<int32_t> Rank(const std::string& email, ScoreDay day) override {
    const std::lock_guard lock(mutex);
    const std::optional<WebScore> best = FindBest(email, day);
    if (!best) return std::nullopt;
    return *FirstRow(
               database, std::string("SELECT COUNT(*) FROM web_scores WHERE day = ?1 AND ") + kBetter,
               [](SQLite::Statement& query) { return query.getColumn(0).getInt(); }, DayKey(day), best->score,
               best->achievedAt, best->email) +
           1;
  }

  std::vector<WebScore> Top(int count, ScoreDay day) override {
    const std::lock_guard lock(mutex);
    return Rows(database,
                "SELECT email, name, score, achieved_at FROM web_scores WHERE day = ? "
                "ORDER BY score DESC, achieved_at, email LIMIT ?",
                ReadScore, DayKey(day), count);
  }

 private:
  std::optional<WebScore> FindBest(const std::string& email, ScoreDay day) {
    return FirstRow(database, "SELECT email, name, score, achieved_at FROM web_scores WHERE day = ? AND email = ?",
                    ReadScore, DayKey(day), email);
  }

  SQLite::Database database;
  std::mutex mutex;
};

}  // namespace

std::unique_ptr<ScoreStore> OpenSqliteScoreStore(const std::string& path) {
  return std::make_unique<SqliteScoreStore>(path);
}

}  // namespace taviq::server

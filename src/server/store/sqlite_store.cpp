#include <SQLiteCpp/SQLiteCpp.h>

#include <mutex>
#include <random>

#include "server/store/store.h"

namespace taviq::server {
namespace {

constexpr int kBusyMilliseconds = 5000;
/// Social ids look like a large network's, and are never mistaken for the match-making service's small ones.
constexpr int64_t kFirstSocialId = 100000001;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS match_accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL DEFAULT '',
  social_id TEXT NOT NULL DEFAULT '', picture TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS social_accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT, device_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, email TEXT NOT NULL,
  gender TEXT NOT NULL DEFAULT '', token TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS pictures (user_id TEXT PRIMARY KEY, png BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS app_requests (
  id INTEGER PRIMARY KEY AUTOINCREMENT, from_id TEXT NOT NULL, to_id TEXT NOT NULL, message TEXT NOT NULL,
  data TEXT NOT NULL, title TEXT NOT NULL, created_time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS app_requests_to ON app_requests (to_id);
CREATE TABLE IF NOT EXISTS posts (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, kind TEXT NOT NULL, message TEXT NOT NULL,
  link TEXT NOT NULL, name TEXT NOT NULL, caption TEXT NOT NULL, description TEXT NOT NULL, image BLOB,
  created_time INTEGER NOT NULL);
)";

std::string SocialIdOf(int64_t row) { return std::to_string(kFirstSocialId + row - 1); }
/// The row of a social id, or 0 for a text that is no such id.
int64_t RowOf(const std::string& id) {
  if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int64_t row = std::stoll(id) - kFirstSocialId + 1;
  return row > 0 && SocialIdOf(row) == id ? row : 0;
}

std::string NewToken() {
  std::random_device entropy;
  std::string token;
  for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", entropy());
  return token;
}

std::string Blob(const SQLite::Column& column) {
  return std::string(static_cast<const char*>(column.getBlob()), static_cast<size_t>(column.getBytes()));
}

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& path)
      : database(path.empty() ? ":memory:" : path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    // Written ahead and synced at each commit: what a call has stored survives a crash of the process or the machine.
    database.exec("PRAGMA journal_mode=WAL");
    database.exec("PRAGMA synchronous=FULL");
    database.exec(kSchema);
  }

  MatchAccount MatchAccountOf(const std::string& deviceId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO match_accounts (device_id) VALUES (?)");
    insert.bind(1, deviceId);
    insert.exec();
    SQLite::Statement query(database,
                            "SELECT id, device_id, display_name, social_id, picture FROM match_accounts "
                            "WHERE device_id = ?");
    query.bind(1, deviceId);
    query.executeStep();
    return ReadMatchAccount(query);
  }

  void SaveMatchAccount(const MatchAccount& account) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement update(database,
                             "UPDATE match_accounts SET display_name = ?, social_id = ?, picture = ? WHERE id = ?");
    update.bind(1, account.displayName);
    update.bind(2, account.socialId);
    update.bind(3, account.picture);
    update.bind(4, account.id);
    update.exec();
  }

  std::optional<MatchAccount> FindMatchAccount(int32_t id) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            "SELECT id, device_id, display_name, social_id, picture FROM match_accounts WHERE id = ?");
    query.bind(1, id);
    if (!query.executeStep()) return std::nullopt;
    return ReadMatchAccount(query);
  }

  SocialAccount SocialAccountOf(const std::string& deviceId, const std::string& name,
                                const std::string& email) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(
        database, "INSERT OR IGNORE INTO social_accounts (device_id, name, email, token) VALUES (?, ?, ?, ?)");
    insert.bind(1, deviceId);
    insert.bind(2, name);
    insert.bind(3, email);
    insert.bind(4, NewToken());
    insert.exec();
    return *QuerySocial("device_id = ?", deviceId);
  }

  std::optional<SocialAccount> FindSocialAccount(const std::string& id) override {
    const std::lock_guard lock(mutex);
    const int64_t row = RowOf(id);
    if (row == 0) return std::nullopt;
    return QuerySocial("id = ?", row);
  }

  std::optional<SocialAccount> SocialAccountByToken(const std::string& token) override {
    const std::lock_guard lock(mutex);
    if (token.empty()) return std::nullopt;
    return QuerySocial("token = ?", token);
  }

  std::vector<SocialAccount> SocialAccounts() override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            "SELECT id, device_id, name, email, gender, token FROM social_accounts ORDER BY id");
    std::vector<SocialAccount> accounts;
    while (query.executeStep()) accounts.push_back(ReadSocialAccount(query));
    return accounts;
  }

  void SavePicture(const std::string& userId, const std::string& png) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement upsert(database, "INSERT OR REPLACE INTO pictures (user_id, png) VALUES (?, ?)");
    upsert.bind(1, userId);
    upsert.bind(2, png.data(), static_cast<int>(png.size()));
    upsert.exec();
  }

  std::optional<std::string> Picture(const std::string& userId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database, "SELECT png FROM pictures WHERE user_id = ?");
    query.bind(1, userId);
    if (!query.executeStep()) return std::nullopt;
    return Blob(query.getColumn(0));
  }

  AppRequest AddAppRequest(AppRequest request) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database,
                             "INSERT INTO app_requests (from_id, to_id, message, data, title, created_time) "
                             "VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, request.fromId);
    insert.bind(2, request.toId);
    insert.bind(3, request.message);
    insert.bind(4, request.data);
    insert.bind(5, request.title);
    insert.bind(6, request.createdTime);
    insert.exec();
    request.id = std::to_string(database.getLastInsertRowid());
    return request;
  }

  std::vector<AppRequest> AppRequestsTo(const std::string& userId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            "SELECT id, from_id, to_id, message, data, title, created_time FROM app_requests "
                            "WHERE to_id = ? ORDER BY id");
    query.bind(1, userId);
    std::vector<AppRequest> requests;
    while (query.executeStep()) {
      requests.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(),
                          query.getColumn(2).getString(), query.getColumn(3).getString(),
                          query.getColumn(4).getString(), query.getColumn(5).getString(),
                          query.getColumn(6).getInt64()});
    }
    return requests;
  }

  bool DeleteAppRequest(const std::string& requestId, const std::string& addresseeId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement remove(database, "DELETE FROM app_requests WHERE CAST(id AS TEXT) = ? AND to_id = ?");
    remove.bind(1, requestId);
    remove.bind(2, addresseeId);
    return remove.exec() > 0;
  }

  std::string AddPost(Post post) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database,
                             "INSERT INTO posts (user_id, kind, message, link, name, caption, description, image, "
                             "created_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, post.userId);
    insert.bind(2, post.kind);
    insert.bind(3, post.message);
    insert.bind(4, post.link);
    insert.bind(5, post.name);
    insert.bind(6, post.caption);
    insert.bind(7, post.description);
    insert.bind(8, post.image.data(), static_cast<int>(post.image.size()));
    insert.bind(9, post.createdTime);
    insert.exec();
    return std::to_string(database.getLastInsertRowid());
  }

  std::vector<Post> PostsOf(const std::string& userId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            "SELECT id, user_id, kind, message, link, name, caption, description, image, created_time "
                            "FROM posts WHERE user_id = ? ORDER BY id");
    query.bind(1, userId);
    std::vector<Post> posts;
    while (query.executeStep()) {
      posts.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
                       query.getColumn(3).getString(), query.getColumn(4).getString(), query.getColumn(5).getString(),
                       query.getColumn(6).getString(), query.getColumn(7).getString(), Blob(query.getColumn(8)),
                       query.getColumn(9).getInt64()});
    }
    return posts;
  }

 private:
  static MatchAccount ReadMatchAccount(SQLite::Statement& query) {
    return {query.getColumn(0).getInt(), query.getColumn(1).getString(), query.getColumn(2).getString(),
            query.getColumn(3).getString(), query.getColumn(4).getString()};
  }
  static SocialAccount ReadSocialAccount(SQLite::Statement& query) {
    return {SocialIdOf(query.getColumn(0).getInt64()),
            query.getColumn(1).getString(),
            query.getColumn(2).getString(),
            query.getColumn(3).getString(),
            query.getColumn(4).getString(),
            query.getColumn(5).getString()};
  }
  template <class Key>
  std::optional<SocialAccount> QuerySocial(const char* condition, const Key& key) {
    SQLite::Statement query(database,
                            std::string("SELECT id, device_id, name, email, gender, token FROM social_accounts "
                                        "WHERE ") +
                                condition);
    query.bind(1, key);
    if (!query.executeStep()) return std::nullopt;
    return ReadSocialAccount(query);
  }

  std::mutex mutex;
  SQLite::Database database;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) { return std::make_unique<SqliteStore>(path); }

}  // namespace taviq::server

#include <mutex>

#include "server/store/record_codes.h"
#include "server/store/sqlite_statement.h"
#include "server/store/store.h"

namespace taviq::server {
namespace {

using sqlite::Bytes;
using sqlite::BytesOf;
using sqlite::Execute;
using sqlite::FirstRow;
using sqlite::Rows;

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
CREATE INDEX IF NOT EXISTS posts_links ON posts (user_id, kind, created_time);
)";

constexpr const char* kMatchAccount = "SELECT id, device_id, display_name, social_id, picture FROM match_accounts ";
constexpr const char* kSocialAccount = "SELECT id, device_id, name, email, gender, token FROM social_accounts ";

MatchAccount ReadMatchAccount(SQLite::Statement& query) {
  return {query.getColumn(0).getInt(), query.getColumn(1).getString(), query.getColumn(2).getString(),
          query.getColumn(3).getString(), query.getColumn(4).getString()};
}

SocialAccount ReadSocialAccount(SQLite::Statement& query) {
  return {SocialIdOf(query.getColumn(0).getInt64()),
          query.getColumn(1).getString(),
          query.getColumn(2).getString(),
          query.getColumn(3).getString(),
          query.getColumn(4).getString(),
          query.getColumn(5).getString()};
}

AppRequest ReadAppRequest(SQLite::Statement& query) {
  return {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
          query.getColumn(3).getString(), query.getColumn(4).getString(), query.getColumn(5).getString(),
          query.getColumn(6).getInt64()};
}

Post ReadPost(SQLite::Statement& query) {
  return {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString(),
          query.getColumn(3).getString(), query.getColumn(4).getString(), query.getColumn(5).getString(),
          query.getColumn(6).getString(), query.getColumn(7).getString(), BytesOf(query.getColumn(8)),
          query.getColumn(9).getInt64()};
}

class SqliteStore final : public Store {
 public:
  explicit SqliteStore(const std::string& path) : database(sqlite::Open(path, kSchema)) {}

  MatchAccount MatchAccountOf(const std::string& deviceId) override {
    const std::lock_guard lock(mutex);
    Execute(database, "INSERT OR IGNORE INTO match_accounts (device_id) VALUES (?)", deviceId);
    return *FirstRow(database, std::string(kMatchAccount) + "WHERE device_id = ?", ReadMatchAccount, deviceId);
  }

  void SaveMatchAccount(const MatchAccount& account) override {
    const std::lock_guard lock(mutex);
    Execute(database, "UPDATE match_accounts SET display_name = ?, social_id = ?, picture = ? WHERE id = ?",
            account.displayName, account.socialId, account.picture, account.id);
  }

  std::optional<MatchAccount> FindMatchAccount(int32_t id) override {
    const std::lock_guard lock(mutex);
    return FirstRow(database, std::string(kMatchAccount) + "WHERE id = ?", ReadMatchAccount, id);
  }

  SocialAccount SocialAccountOf(const std::string& deviceId, const std::string& name,
                                const std::string& email) override {
    const std::lock_guard lock(mutex);
    Execute(database, "INSERT OR IGNORE INTO social_accounts (device_id, name, email, token) VALUES (?, ?, ?, ?)",
            deviceId, name, email, NewToken());
    return *FirstRow(database, std::string(kSocialAccount) + "WHERE device_id = ?", ReadSocialAccount, deviceId);
  }

  std::optional<SocialAccount> FindSocialAccount(const std::string& id) override {
    const std::lock_guard lock(mutex);
    const int64_t row = SocialRowOf(id);
    if (row == 0) return std::nullopt;
    return FirstRow(database, std::string(kSocialAccount) + "WHERE id = ?", ReadSocialAccount, row);
  }

  std::optional<SocialAccount> SocialAccountByToken(const std::string& token) override {
    const std::lock_guard lock(mutex);
    if (token.empty()) return std::nullopt;
    return FirstRow(database, std::string(kSocialAccount) + "WHERE token = ?", ReadSocialAccount, token);
  }

  std::optional<SocialAccount> FindSocialAccountByDevice(const std::string& deviceId) override {
    const std::lock_guard lock(mutex);
    return FirstRow(database, std::string(kSocialAccount) + "WHERE device_id = ?", ReadSocialAccount, deviceId);
  }

  std::vector<SocialAccount> SocialAccounts(size_t most) override {
    const std::lock_guard lock(mutex);
    return Rows(database, std::string(kSocialAccount) + "ORDER BY id LIMIT ?", ReadSocialAccount,
                static_cast<int64_t>(std::min<size_t>(most, INT64_MAX)));
  }

  void SavePicture(const std::string& userId, const std::string& png) override {
    const std::lock_guard lock(mutex);
    Execute(database, "INSERT OR REPLACE INTO pictures (user_id, png) VALUES (?, ?)", userId, Bytes{png});
  }

  std::optional<std::string> Picture(const std::string& userId) override {
    const std::lock_guard lock(mutex);
    return FirstRow(
        database, "SELECT png FROM pictures WHERE user_id = ?",
        [](SQLite::Statement& query) { return BytesOf(query.getColumn(0)); }, userId);
  }

  AppRequest AddAppRequest(AppRequest request) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "INSERT INTO app_requests (from_id, to_id, message, data, title, created_time) VALUES (?, ?, ?, ?, ?, ?)",
            request.fromId, request.toId, request.message, request.data, request.title, request.createdTime);
    request.id = std::to_string(database.getLastInsertRowid());
    return request;
  }

  std::vector<AppRequest> AppRequestsTo(const std::string& userId) override {
    const std::lock_guard lock(mutex);
    return Rows(database,
                "SELECT id, from_id, to_id, message, data, title, created_time FROM app_requests WHERE to_id = ? "
                "ORDER BY id",
                ReadAppRequest, userId);
  }

  bool DeleteAppRequest(const std::string& requestId, const std::string& addresseeId) override {
    const std::lock_guard lock(mutex);
    return Execute(database, "DELETE FROM app_requests WHERE CAST(id AS TEXT) = ? AND to_id = ?", requestId,
                   addresseeId) > 0;
  }

  void KeepNewestRequestsTo(const std::string& userId, size_t most) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "DELETE FROM app_requests WHERE to_id = ?1 AND id NOT IN "
            "(SELECT id FROM app_requests WHERE to_id = ?1 ORDER BY id DESC LIMIT ?2)",
            userId, static_cast<int64_t>(most));
  }

  void KeepNewestPosts(const std::string& userId, const std::string& kind, size_t most) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "DELETE FROM posts WHERE user_id = ?1 AND kind = ?2 AND id NOT IN "
            "(SELECT id FROM posts WHERE user_id = ?1 AND kind = ?2 ORDER BY id DESC LIMIT ?3)",
            userId, kind, static_cast<int64_t>(most));
  }

  std::string AddPost(Post post) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "INSERT INTO posts (user_id, kind, message, link, name, caption, description, image, created_time) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            post.userId, post.kind, post.message, post.link, post.name, post.caption, post.description,
            Bytes{post.image}, post.createdTime);
    return std::to_string(database.getLastInsertRowid());
  }

  std::vector<Post> PostsOf(const std::string& userId) override {
    const std::lock_guard lock(mutex);
    return Rows(database,
                "SELECT id, user_id, kind, message, link, name, caption, description, image, created_time FROM posts "
                "WHERE user_id = ? ORDER BY id",
                ReadPost, userId);
  }

  int32_t LinksSharedSince(const std::string& userId, int64_t since) override {
    const std::lock_guard lock(mutex);
    return *FirstRow(
        database, "SELECT COUNT(*) FROM posts WHERE user_id = ? AND kind = 'link' AND created_time >= ?",
        [](SQLite::Statement& query) { return query.getColumn(0).getInt(); }, userId, since);
  }

 private:
  std::mutex mutex;
  SQLite::Database database;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& path) { return std::make_unique<SqliteStore>(path); }

}  // namespace taviq::server

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <mutex>
#include <sstream>

#include "server/store/contest_store.h"

namespace taviq::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS contest_users (
  id INTEGER PRIMARY KEY AUTOINCREMENT, identity TEXT NOT NULL UNIQUE, device_id TEXT NOT NULL,
  display_name TEXT NOT NULL, image_url TEXT NOT NULL, email TEXT NOT NULL, is_computer INTEGER NOT NULL,
  challenges_won INTEGER NOT NULL DEFAULT 0, coins_earned INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS contest_users_device ON contest_users (device_id);
CREATE TABLE IF NOT EXISTS friends (a INTEGER NOT NULL, b INTEGER NOT NULL, PRIMARY KEY (a, b));
CREATE TABLE IF NOT EXISTS friend_requests (
  from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, PRIMARY KEY (from_id, to_id));
CREATE TABLE IF NOT EXISTS gifts (
  id INTEGER PRIMARY KEY AUTOINCREMENT, sender_id INTEGER NOT NULL, receiver_id INTEGER NOT NULL,
  item_id INTEGER NOT NULL, quantity INTEGER NOT NULL, sent_at INTEGER NOT NULL, claimed INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS gifts_pair ON gifts (sender_id, receiver_id);
CREATE TABLE IF NOT EXISTS challenges (
  id INTEGER PRIMARY KEY AUTOINCREMENT, sender_id INTEGER NOT NULL, receiver_id INTEGER NOT NULL,
  bet INTEGER NOT NULL, target INTEGER NOT NULL, overs INTEGER NOT NULL, team_a TEXT NOT NULL, team_b TEXT NOT NULL,
  status TEXT NOT NULL, winner_id INTEGER NOT NULL, claimed INTEGER NOT NULL, sent_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS contest_entries (
  week INTEGER NOT NULL, user_id INTEGER NOT NULL, points INTEGER NOT NULL, tasks TEXT NOT NULL,
  point_pieces TEXT NOT NULL, updated_at INTEGER NOT NULL, PRIMARY KEY (week, user_id));
CREATE TABLE IF NOT EXISTS archived_weeks (week INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS board_rows (
  week INTEGER NOT NULL, rank INTEGER NOT NULL, user_id INTEGER NOT NULL, name TEXT NOT NULL, image_url TEXT NOT NULL,
  points INTEGER NOT NULL, reward INTEGER NOT NULL, PRIMARY KEY (week, rank));
)";

constexpr const char* kUserColumns =
    "id, identity, device_id, display_name, image_url, email, is_computer, challenges_won, coins_earned";
constexpr const char* kGiftColumns = "id, sender_id, receiver_id, item_id, quantity, sent_at, claimed";
constexpr const char* kChallengeColumns =
    "id, sender_id, receiver_id, bet, target, overs, team_a, team_b, status, winner_id, claimed, sent_at";

std::string ListText(const std::vector<int32_t>& numbers) {
  std::string text;
  for (const int32_t number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
  return text;
}

std::vector<int32_t> ListOf(const std::string& text) {
  std::vector<int32_t> numbers;
  std::stringstream pieces(text);
  for (std::string piece; std::getline(pieces, piece, ',');)
    if (!piece.empty()) numbers.push_back(std::stoi(piece));
  return numbers;
}

ContestUser ReadUser(SQLite::Statement& query) {
  return {.id = query.getColumn(0).getInt(),
          .identity = query.getColumn(1).getString(),
          .deviceId = query.getColumn(2).getString(),
          .displayName = query.getColumn(3).getString(),
          .imageUrl = query.getColumn(4).getString(),
          .email = query.getColumn(5).getString(),
          .isComputer = query.getColumn(6).getInt() != 0,
          .challengesWon = query.getColumn(7).getInt(),
          .coinsEarned = query.getColumn(8).getInt()};
}

ContestGift ReadGift(SQLite::Statement& query) {
  return {.id = query.getColumn(0).getInt64(),
          .senderId = query.getColumn(1).getInt(),
          .receiverId = query.getColumn(2).getInt(),
          .itemId = query.getColumn(3).getInt(),
          .quantity = query.getColumn(4).getInt(),
          .sentAt = query.getColumn(5).getInt64(),
          .claimed = query.getColumn(6).getInt() != 0};
}

ContestChallenge ReadChallenge(SQLite::Statement& query) {
  return {.id = query.getColumn(0).getInt(),
          .senderId = query.getColumn(1).getInt(),
          .receiverId = query.getColumn(2).getInt(),
          .bet = query.getColumn(3).getInt(),
          .target = query.getColumn(4).getInt(),
          .overs = query.getColumn(5).getInt(),
          .teamA = query.getColumn(6).getString(),
          .teamB = query.getColumn(7).getString(),
          .status = query.getColumn(8).getString(),
          .winnerId = query.getColumn(9).getInt(),
          .claimed = query.getColumn(10).getInt() != 0,
          .sentAt = query.getColumn(11).getInt64()};
}

ContestEntry ReadEntry(SQLite::Statement& query) {
  return {.week = query.getColumn(0).getInt(),
          .userId = query.getColumn(1).getInt(),
          .points = query.getColumn(2).getInt(),
          .tasks = ListOf(query.getColumn(3).getString()),
          .pointPieces = ListOf(query.getColumn(4).getString()),
          .updatedAt = query.getColumn(5).getInt64()};
}

class SqliteContestStore final : public ContestStore {
 public:
  explicit SqliteContestStore(const std::string& path)
      : database(path.empty() ? ":memory:" : path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds) {
    // Written ahead and synced at each commit, so that an answer never promises what a crash could lose.
    database.exec("PRAGMA journal_mode=WAL");
    database.exec("PRAGMA synchronous=FULL");
    database.exec(kSchema);
  }

  ContestUser AddUser(ContestUser user) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database,
                             "INSERT INTO contest_users (identity, device_id, display_name, image_url, email, "
                             "is_computer, challenges_won, coins_earned) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, user.identity);
    insert.bind(2, user.deviceId);
    insert.bind(3, user.displayName);
    insert.bind(4, user.imageUrl);
    insert.bind(5, user.email);
    insert.bind(6, user.isComputer ? 1 : 0);
    insert.bind(7, user.challengesWon);
    insert.bind(8, user.coinsEarned);
    insert.exec();
    user.id = static_cast<int32_t>(database.getLastInsertRowid());
    return user;
  }

  void SaveUser(const ContestUser& user) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement update(database,
                             "UPDATE contest_users SET device_id = ?, display_name = ?, image_url = ?, email = ?, "
                             "challenges_won = ?, coins_earned = ? WHERE id = ?");
    update.bind(1, user.deviceId);
    update.bind(2, user.displayName);
    update.bind(3, user.imageUrl);
    update.bind(4, user.email);
    update.bind(5, user.challengesWon);
    update.bind(6, user.coinsEarned);
    update.bind(7, user.id);
    update.exec();
  }

  std::optional<ContestUser> FindUser(int32_t id) override { return OneUser("id = ?", id); }
  std::optional<ContestUser> FindUserByIdentity(const std::string& identity) override {
    return OneUser("identity = ?", identity);
  }
  std::optional<ContestUser> FindUserByEmail(const std::string& email) override {
    if (email.empty()) return std::nullopt;
    return OneUser("email = ? COLLATE NOCASE ORDER BY id", email);
  }
  std::optional<ContestUser> FindUserByDevice(const std::string& deviceId) override {
    return OneUser("device_id = ? AND is_computer = 0 ORDER BY id DESC", deviceId);
  }

  std::vector<ContestUser> Users() override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database, fmt::format("SELECT {} FROM contest_users ORDER BY id", kUserColumns));
    std::vector<ContestUser> users;
    while (query.executeStep()) users.push_back(ReadUser(query));
    return users;
  }

  void AddFriends(int32_t a, int32_t b) override {
    const std::lock_guard lock(mutex);
    SQLite::Transaction transaction(database);
    for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
      SQLite::Statement insert(database, "INSERT OR IGNORE INTO friends (a, b) VALUES (?, ?)");
      insert.bind(1, one);
      insert.bind(2, other);
      insert.exec();
    }
    transaction.commit();
  }

  bool AreFriends(int32_t a, int32_t b) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database, "SELECT 1 FROM friends WHERE a = ? AND b = ?");
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
  }

  std::vector<int32_t> FriendsOf(int32_t id) override {
    return Ids("SELECT b FROM friends WHERE a = ? ORDER BY b", id);
  }

  bool AddFriendRequest(int32_t from, int32_t to) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database, "INSERT OR IGNORE INTO friend_requests (from_id, to_id) VALUES (?, ?)");
    insert.bind(1, from);
    insert.bind(2, to);
    return insert.exec() == 1;
  }

  bool DeleteFriendRequest(int32_t from, int32_t to) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement erase(database, "DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?");
    erase.bind(1, from);
    erase.bind(2, to);
    return erase.exec() == 1;
  }

  std::vector<int32_t> FriendRequestsFrom(int32_t id) override {
    return Ids("SELECT to_id FROM friend_requests WHERE from_id = ? ORDER BY rowid", id);
  }
  std::vector<int32_t> FriendRequestsTo(int32_t id) override {
    return Ids("SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY rowid", id);
  }

  ContestGift AddGift(ContestGift gift) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database,
                             "INSERT INTO gifts (sender_id, receiver_id, item_id, quantity, sent_at, claimed) "
                             "VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, gift.senderId);
    insert.bind(2, gift.receiverId);
    insert.bind(3, gift.itemId);
    insert.bind(4, gift.quantity);
    insert.bind(5, gift.sentAt);
    insert.bind(6, gift.claimed ? 1 : 0);
    insert.exec();
    gift.id = database.getLastInsertRowid();
    return gift;
  }

  std::optional<ContestGift> PendingGift(int32_t senderId, int32_t receiverId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(
        database,
        fmt::format("SELECT {} FROM gifts WHERE sender_id = ? AND receiver_id = ? AND claimed = 0 ORDER BY id LIMIT 1",
                    kGiftColumns));
    query.bind(1, senderId);
    query.bind(2, receiverId);
    if (!query.executeStep()) return std::nullopt;
    return ReadGift(query);
  }

  bool ClaimGift(int64_t id) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement update(database, "UPDATE gifts SET claimed = 1 WHERE id = ? AND claimed = 0");
    update.bind(1, id);
    return update.exec() == 1;
  }

  std::vector<ContestGift> PendingGiftsFrom(int32_t senderId) override { return Gifts("sender_id", senderId); }
  std::vector<ContestGift> PendingGiftsTo(int32_t receiverId) override { return Gifts("receiver_id", receiverId); }

  std::optional<int64_t> LastGiftAt(int32_t senderId, int32_t receiverId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database, "SELECT MAX(sent_at) FROM gifts WHERE sender_id = ? AND receiver_id = ?");
    query.bind(1, senderId);
    query.bind(2, receiverId);
    if (!query.executeStep() || query.getColumn(0).isNull()) return std::nullopt;
    return query.getColumn(0).getInt64();
  }

  ContestChallenge AddChallenge(ContestChallenge challenge) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement insert(database,
                             "INSERT INTO challenges (sender_id, receiver_id, bet, target, overs, team_a, team_b, "
                             "status, winner_id, claimed, sent_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, challenge.senderId);
    insert.bind(2, challenge.receiverId);
    insert.bind(3, challenge.bet);
    insert.bind(4, challenge.target);
    insert.bind(5, challenge.overs);
    insert.bind(6, challenge.teamA);
    insert.bind(7, challenge.teamB);
    insert.bind(8, challenge.status);
    insert.bind(9, challenge.winnerId);
    insert.bind(10, challenge.claimed ? 1 : 0);
    insert.bind(11, challenge.sentAt);
    insert.exec();
    challenge.id = static_cast<int32_t>(database.getLastInsertRowid());
    return challenge;
  }

  std::optional<ContestChallenge> FindChallenge(int32_t id) override {
    const std::vector<ContestChallenge> found = Challenges("id = ?", id);
    if (found.empty()) return std::nullopt;
    return found.front();
  }

  bool SettleChallenge(int32_t id, const std::string& expectedStatus, const std::string& status,
                       int32_t winnerId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement update(database, "UPDATE challenges SET status = ?, winner_id = ? WHERE id = ? AND status = ?");
    update.bind(1, status);
    update.bind(2, winnerId);
    update.bind(3, id);
    update.bind(4, expectedStatus);
    return update.exec() == 1;
  }

  bool ClaimChallenge(int32_t id) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement update(database, "UPDATE challenges SET claimed = 1 WHERE id = ? AND claimed = 0");
    update.bind(1, id);
    return update.exec() == 1;
  }

  std::vector<ContestChallenge> ChallengesFrom(int32_t senderId) override {
    return Challenges("sender_id = ? ORDER BY id DESC", senderId);
  }
  std::vector<ContestChallenge> ChallengesTo(int32_t receiverId) override {
    return Challenges("receiver_id = ? ORDER BY id DESC", receiverId);
  }
  std::vector<ContestChallenge> ChallengesWithStatus(const std::string& status) override {
    return Challenges("status = ? ORDER BY id", status);
  }

  ContestEntry Entry(int32_t week, int32_t userId) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            "SELECT week, user_id, points, tasks, point_pieces, updated_at FROM contest_entries "
                            "WHERE week = ? AND user_id = ?");
    query.bind(1, week);
    query.bind(2, userId);
    if (!query.executeStep()) return {.week = week, .userId = userId};
    return ReadEntry(query);
  }

  void SaveEntry(const ContestEntry& entry) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement upsert(database,
                             "INSERT OR REPLACE INTO contest_entries (week, user_id, points, tasks, point_pieces, "
                             "updated_at) VALUES (?, ?, ?, ?, ?, ?)");
    upsert.bind(1, entry.week);
    upsert.bind(2, entry.userId);
    upsert.bind(3, entry.points);
    upsert.bind(4, ListText(entry.tasks));
    upsert.bind(5, ListText(entry.pointPieces));
    upsert.bind(6, entry.updatedAt);
    upsert.exec();
  }

  std::vector<ContestEntry> Entries(int32_t week) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            "SELECT week, user_id, points, tasks, point_pieces, updated_at FROM contest_entries "
                            "WHERE week = ? ORDER BY user_id");
    query.bind(1, week);
    std::vector<ContestEntry> entries;
    while (query.executeStep()) entries.push_back(ReadEntry(query));
    return entries;
  }

  void SaveBoard(int32_t week, const std::vector<BoardRow>& rows) override {
    const std::lock_guard lock(mutex);
    SQLite::Transaction transaction(database);
    SQLite::Statement mark(database, "INSERT OR IGNORE INTO archived_weeks (week) VALUES (?)");
    mark.bind(1, week);
    if (mark.exec() == 0) return;  // archived before; the transaction rolls back nothing
    for (const BoardRow& row : rows) {
      SQLite::Statement insert(database,
                               "INSERT INTO board_rows (week, rank, user_id, name, image_url, points, reward) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)");
      insert.bind(1, week);
      insert.bind(2, row.rank);
      insert.bind(3, row.userId);
      insert.bind(4, row.name);
      insert.bind(5, row.imageUrl);
      insert.bind(6, row.points);
      insert.bind(7, row.reward);
      insert.exec();
    }
    transaction.commit();
  }

  std::optional<std::vector<BoardRow>> Board(int32_t week) override {
    const std::lock_guard lock(mutex);
    SQLite::Statement marked(database, "SELECT 1 FROM archived_weeks WHERE week = ?");
    marked.bind(1, week);
    if (!marked.executeStep()) return std::nullopt;
    SQLite::Statement query(database,
                            "SELECT rank, user_id, name, image_url, points, reward FROM board_rows WHERE week = ? "
                            "ORDER BY rank");
    query.bind(1, week);
    std::vector<BoardRow> rows;
    while (query.executeStep())
      rows.push_back({.rank = query.getColumn(0).getInt(),
                      .userId = query.getColumn(1).getInt(),
                      .name = query.getColumn(2).getString(),
                      .imageUrl = query.getColumn(3).getString(),
                      .points = query.getColumn(4).getInt(),
                      .reward = query.getColumn(5).getInt()});
    return rows;
  }

 private:
  template <class Key>
  std::optional<ContestUser> OneUser(const char* where, const Key& key) {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database,
                            fmt::format("SELECT {} FROM contest_users WHERE {} LIMIT 1", kUserColumns, where));
    query.bind(1, key);
    if (!query.executeStep()) return std::nullopt;
    return ReadUser(query);
  }

  std::vector<int32_t> Ids(const char* sql, int32_t id) {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database, sql);
    query.bind(1, id);
    std::vector<int32_t> ids;
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt());
    return ids;
  }

  std::vector<ContestGift> Gifts(const char* column, int32_t id) {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(
        database, fmt::format("SELECT {} FROM gifts WHERE {} = ? AND claimed = 0 ORDER BY id", kGiftColumns, column));
    query.bind(1, id);
    std::vector<ContestGift> gifts;
    while (query.executeStep()) gifts.push_back(ReadGift(query));
    return gifts;
  }

  template <class Key>
  std::vector<ContestChallenge> Challenges(const char* where, const Key& key) {
    const std::lock_guard lock(mutex);
    SQLite::Statement query(database, fmt::format("SELECT {} FROM challenges WHERE {}", kChallengeColumns, where));
    query.bind(1, key);
    std::vector<ContestChallenge> challenges;
    while (query.executeStep()) challenges.push_back(ReadChallenge(query));
    return challenges;
  }

  SQLite::Database database;
  std::mutex mutex;
};

}  // namespace

std::unique_ptr<ContestStore> OpenSqliteContestStore(const std::string& path) {
  return std::make_unique<SqliteContestStore>(path);
}

}  // namespace taviq::server

/*
 * Keeps a weekly contest's users, friendships, gifts, challenges, entries and archived boards in
 * one SQLite database behind the ContestStore interface. Opening runs the schema and adds missing
 * columns before the store is built around the connection. Each call then takes the store's mutex
 * before it touches the database, runs its SQL through the sqlite helpers and turns rows into
 * records with the Read functions. Rules such as one unclaimed gift per pair, or a claim that
 * succeeds once, sit in the SQL conditions, and the number of changed rows tells the caller the
 * outcome. Writes of several statements that belong together run in a transaction.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

#include "server/store/contest_store.h"
#include "server/store/record_codes.h"
#include "server/store/sqlite_statement.h"

namespace taviq::server {
namespace {

using sqlite::Execute;
using sqlite::FirstRow;
using sqlite::Rows;

// Run on each open, so every statement has to be harmless when its table or index is already
// there. IF NOT EXISTS leaves an existing table as it is: a column added here also needs a step in
// OpenRecords to reach older files. AUTOINCREMENT keeps the id of a deleted row from being given
// out again.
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
CREATE INDEX IF NOT EXISTS friend_requests_to ON friend_requests (to_id);
CREATE TABLE IF NOT EXISTS challenges (
  id INTEGER PRIMARY KEY AUTOINCREMENT, sender_id INTEGER NOT NULL, receiver_id INTEGER NOT NULL,
  bet INTEGER NOT NULL, target INTEGER NOT NULL, overs INTEGER NOT NULL, team_a TEXT NOT NULL, team_b TEXT NOT NULL,
  status TEXT NOT NULL, winner_id INTEGER NOT NULL, claimed INTEGER NOT NULL, sent_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS challenges_sender ON challenges (sender_id);
CREATE INDEX IF NOT EXISTS challenges_receiver ON challenges (receiver_id);
CREATE TABLE IF NOT EXISTS contest_entries (
  week INTEGER NOT NULL, user_id INTEGER NOT NULL, points INTEGER NOT NULL, tasks TEXT NOT NULL,
  point_pieces TEXT NOT NULL, updated_at INTEGER NOT NULL, earned_by REAL NOT NULL DEFAULT 0,
  pace_list INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (week, user_id));
CREATE INDEX IF NOT EXISTS contest_entries_ranked ON contest_entries (week, points DESC, updated_at, user_id);
CREATE TABLE IF NOT EXISTS archived_weeks (week INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS board_rows (
  week INTEGER NOT NULL, rank INTEGER NOT NULL, user_id INTEGER NOT NULL, name TEXT NOT NULL, image_url TEXT NOT NULL,
  points INTEGER NOT NULL, reward INTEGER NOT NULL, PRIMARY KEY (week, rank));
)";

// The order is a contract with ReadUser, which reads by position: a column added or moved here
// must change there too.
constexpr const char* kUserColumns =
    "id, identity, device_id, display_name, image_url, email, is_computer, challenges_won, coins_earned";
// Read by position in ReadGift.
constexpr const char* kGiftColumns = "id, sender_id, receiver_id, item_id, quantity, sent_at, claimed";
// Read by position in ReadChallenge.
constexpr const char* kChallengeColumns =
    "id, sender_id, receiver_id, bet, target, overs, team_a, team_b, status, winner_id, claimed, sent_at";

// Expects a query that selects kUserColumns and stands on a row. The two counters are read as
// 64-bit values and go through CountOf to fit their fields.
ContestUser ReadUser(SQLite::Statement& query) {
  return {.id = query.getColumn(0).getInt(),
          .identity = query.getColumn(1).getString(),
          .deviceId = query.getColumn(2).getString(),
          .displayName = query.getColumn(3).getString(),
          .imageUrl = query.getColumn(4).getString(),
          .email = query.getColumn(5).getString(),
          .isComputer = query.getColumn(6).getInt() != 0,
          .challengesWon = CountOf(query.getColumn(7).getInt64()),
          .coinsEarned = CountOf(query.getColumn(8).getInt64())};
}

// Expects a row of kGiftColumns. The id is read as 64 bits, unlike those of users and challenges.
ContestGift ReadGift(SQLite::Statement& query) {
  return {.id = query.getColumn(0).getInt64(),
          .senderId = query.getColumn(1).getInt(),
          .receiverId = query.getColumn(2).getInt(),
          .itemId = query.getColumn(3).getInt(),
          .quantity = query.getColumn(4).getInt(),
          .sentAt = query.getColumn(5).getInt64(),
          .claimed = query.getColumn(6).getInt() != 0};
}

// Expects a row of kChallengeColumns; the status is handed on as the stored text, with no check of
// its value.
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

// Expects the columns of kEntry in their order. Both lists are kept as text: ListOf reads what
// ListText wrote in SaveEntry.
ContestEntry ReadEntry(SQLite::Statement& query) {
  return {.week = query.getColumn(0).getInt(),
          .userId = query.getColumn(1).getInt(),
          .points = query.getColumn(2).getInt(),
          .tasks = ListOf(query.getColumn(3).getString()),
          .pointPieces = ListOf(query.getColumn(4).getString()),
          .updatedAt = query.getColumn(5).getInt64(),
          .earnedBy = query.getColumn(6).getDouble(),
          .paceList = query.getColumn(7).getInt64()};
}

// Expects the column order that Board selects; the week is not among them, since the caller asked
// for it.
BoardRow ReadBoardRow(SQLite::Statement& query) {
  return {.rank = query.getColumn(0).getInt(),
          .userId = query.getColumn(1).getInt(),
          .name = query.getColumn(2).getString(),
          .imageUrl = query.getColumn(3).getString(),
          .points = query.getColumn(4).getInt(),
          .reward = query.getColumn(5).getInt()};
}

// Takes the first column of any row as a 32-bit number. It also serves the "SELECT 1" checks,
// where only the presence of a row matters, and the user count.
int32_t ReadId(SQLite::Statement& query) { return query.getColumn(0).getInt(); }

// Ends in a space, so that a WHERE clause can be appended directly.
constexpr const char* kEntry =
    "SELECT week, user_id, points, tasks, point_pieces, updated_at, earned_by, pace_list FROM contest_entries ";

/// Opens the records, bringing a file of an older server up to this one's columns.
SQLite::Database OpenRecords(const std::string& path) {
  // The schema runs first, so contest_entries exists by the time its columns are looked up, and in
  // a new file the loop finds both columns and changes nothing.
  SQLite::Database database = sqlite::Open(path, kSchema);
  // Entries written before the pace was kept with them have none: 0, as though nothing had been claimed yet.
  for (const char* column : {"earned_by REAL", "pace_list INTEGER"}) {
    // The name is what stands before the first space: "earned_by REAL" gives "earned_by". The
    // whole text is still needed for the ALTER below.
    const std::string name = std::string(column).substr(0, std::string_view(column).find(' '));
    // SQLite refuses to add a column that exists, so each is looked up first. The default is
    // required as well: a NOT NULL column can be added only with a default that is not null.
    if (!FirstRow(database, "SELECT 1 FROM pragma_table_info('contest_entries') WHERE name = ?", ReadId, name))
      database.exec(fmt::format("ALTER TABLE contest_entries ADD COLUMN {} NOT NULL DEFAULT 0", column));
  }
  return database;
}

// One connection shared by all callers and guarded by one mutex that is not recursive. A method
// that holds the lock may call OneUser, but not Gifts, Challenges or another public method, which
// would lock again.
class SqliteContestStore final : public ContestStore {
 public:
  explicit SqliteContestStore(const std::string& path) : database(OpenRecords(path)) {}

  // Adds the user, or returns the one already stored under that identity, in which case the other
  // fields passed in are dropped. The id passed in is never used.
  ContestUser AddUser(ContestUser user) override {
    const std::lock_guard lock(mutex);
    const int added = Execute(database,
                              "INSERT OR IGNORE INTO contest_users (identity, device_id, display_name, image_url, "
                              "email, is_computer, challenges_won, coins_earned) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              user.identity, user.deviceId, user.displayName, user.imageUrl, user.email,
                              user.isComputer, user.challengesWon, user.coinsEarned);
    // Identity is the only unique column given, so an ignored insert means that a row with it
    // exists and the lookup finds one. The lock is still held, so nothing can come between the
    // two.
    if (added == 0) return *OneUser("identity = ?", user.identity);
    // The last row id belongs to the connection, not to the statement: read after the lock was
    // released, it could be that of another thread's insert.
    user.id = static_cast<int32_t>(database.getLastInsertRowid());
    return user;
  }

  // Identity, the computer flag and both counters are left out. A caller who saves a copy read
  // earlier therefore cannot undo a CountWin made since. An unknown id changes nothing.
  void SaveUser(const ContestUser& user) override {
    const std::lock_guard lock(mutex);
    Execute(database, "UPDATE contest_users SET device_id = ?, display_name = ?, image_url = ?, email = ? WHERE id = ?",
            user.deviceId, user.displayName, user.imageUrl, user.email, user.id);
  }

  // Adds inside the statement, so no count is read out and written back. SQLite adds in 64 bits
  // and MIN then caps at the largest int32_t: with 2147483640 coins stored, 10 more give
  // 2147483647 rather than a value too large for the field.
  void CountWin(int32_t userId, int32_t coins) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "UPDATE contest_users SET challenges_won = MIN(challenges_won + 1, 2147483647), "
            "coins_earned = MIN(coins_earned + ?, 2147483647) WHERE id = ?",
            coins, userId);
  }

  std::optional<ContestUser> FindUser(int32_t id) override {
    const std::lock_guard lock(mutex);
    return OneUser("id = ?", id);
  }
  // Users come in the order of `ids`, a repeated id giving its user again. Ids without a user are
  // skipped, so the result can be shorter than `ids` and must not be matched to it by position.
  std::vector<ContestUser> FindUsers(const std::vector<int32_t>& ids) override {
    const std::lock_guard lock(mutex);
    std::vector<ContestUser> users;
    // One statement, bound again for each id: preparing it is most of what a lookup costs.
    SQLite::Statement query(database, fmt::format("SELECT {} FROM contest_users WHERE id = ?", kUserColumns));
    for (const int32_t id : ids) {
      query.bind(1, id);
      if (query.executeStep()) users.push_back(ReadUser(query));
      // A statement that has been stepped must be reset before it can be bound again, whether or
      // not it found a row.
      query.reset();
    }
    return users;
  }
  std::optional<ContestUser> FindUserByIdentity(const std::string& identity) override {
    const std::lock_guard lock(mutex);
    return OneUser("identity = ?", identity);
  }
  std::optional<ContestUser> FindUserByEmail(const std::string& email) override {
    // The column cannot be null, so a user without an e-mail has an empty one; searching for that
    // would return some unrelated user.
    if (email.empty()) return std::nullopt;
    const std::lock_guard lock(mutex);
    // NOCASE ignores case for ASCII letters only. E-mails are not unique in the table, so the
    // order makes the lowest id, the first user added, the answer each time.
    return OneUser("email = ? COLLATE NOCASE ORDER BY id", email);
  }
  std::optional<ContestUser> FindUserByDevice(const std::string& deviceId) override {
    const std::lock_guard lock(mutex);
    // Several users may share a device; the newest one that is not a computer is taken.
    return OneUser("device_id = ? AND is_computer = 0 ORDER BY id DESC", deviceId);
  }

  std::vector<ContestUser> NewestUsers(size_t count) override {
    const std::lock_guard lock(mutex);
    // The cap keeps a huge count from turning negative in the cast, as SQLite takes a negative
    // LIMIT to mean no limit.
    return Rows(database, fmt::format("SELECT {} FROM contest_users ORDER BY id DESC LIMIT ?", kUserColumns), ReadUser,
                static_cast<int64_t>(std::min<size_t>(count, INT32_MAX)));
  }

  int32_t UserCount() override {
    const std::lock_guard lock(mutex);
    // COUNT(*) without GROUP BY gives a row even for an empty table, so there is a value to
    // dereference.
    return *FirstRow(database, "SELECT COUNT(*) FROM contest_users", ReadId);
  }

  // Stores the friendship in both directions: 3 and 7 become the rows (3, 7) and (7, 3).
  // AreFriends and FriendsOf rely on this, as they search by `a` alone or by one order of the
  // pair. The transaction keeps half a friendship from being stored, and a repeated call changes
  // nothing.
  void AddFriends(int32_t a, int32_t b) override {
    const std::lock_guard lock(mutex);
    SQLite::Transaction transaction(database);
    for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)})
      Execute(database, "INSERT OR IGNORE INTO friends (a, b) VALUES (?, ?)", one, other);
    transaction.commit();
  }

  bool AreFriends(int32_t a, int32_t b) override {
    const std::lock_guard lock(mutex);
    return FirstRow(database, "SELECT 1 FROM friends WHERE a = ? AND b = ?", ReadId, a, b).has_value();
  }

  std::vector<int32_t> FriendsOf(int32_t id) override {
    const std::lock_guard lock(mutex);
    return Rows(database, "SELECT b FROM friends WHERE a = ? ORDER BY b", ReadId, id);
  }

  // True only when the request is new. Direction counts: a request from 5 to 9 does not stand in
  // the way of one from 9 to 5.
  bool AddFriendRequest(int32_t from, int32_t to) override {
    const std::lock_guard lock(mutex);
    return Execute(database, "INSERT OR IGNORE INTO friend_requests (from_id, to_id) VALUES (?, ?)", from, to) == 1;
  }

  // True when there was such a request, so of two calls for the same one only the first gets true.
  bool DeleteFriendRequest(int32_t from, int32_t to) override {
    const std::lock_guard lock(mutex);
    return Execute(database, "DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?", from, to) == 1;
  }

  std::vector<int32_t> FriendRequestsFrom(int32_t id) override {
    const std::lock_guard lock(mutex);
    // The pair is the primary key, but the table still has SQLite's hidden rowid, which grows with
    // each insert: requests come oldest first.
    return Rows(database, "SELECT to_id FROM friend_requests WHERE from_id = ? ORDER BY rowid", ReadId, id);
  }
  std::vector<int32_t> FriendRequestsTo(int32_t id) override {
    const std::lock_guard lock(mutex);
    return Rows(database, "SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY rowid", ReadId, id);
  }
  // The start of the FriendRequestsTo list, cut off in the query so that the rest is not read.
  std::vector<int32_t> FirstFriendRequestsTo(int32_t id, size_t most) override {
    const std::lock_guard lock(mutex);
    return Rows(database,
                fmt::format("SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY rowid LIMIT {}", most),
                ReadId, id);
  }

  // Returns the gift with its new id, or nothing while an earlier gift from this sender to this
  // receiver is unclaimed. Once that one is claimed, the next is accepted. The opposite direction
  // is not looked at.
  std::optional<ContestGift> AddGift(ContestGift gift) override {
    const std::lock_guard lock(mutex);
    // One statement, so that a second gift to the same friend cannot slip in between the check and the write.
    const int added = Execute(database,
                              "INSERT INTO gifts (sender_id, receiver_id, item_id, quantity, sent_at, claimed) "
                              "SELECT ?1, ?2, ?3, ?4, ?5, ?6 WHERE NOT EXISTS (SELECT 1 FROM gifts WHERE "
                              "sender_id = ?1 AND receiver_id = ?2 AND claimed = 0)",
                              gift.senderId, gift.receiverId, gift.itemId, gift.quantity, gift.sentAt, gift.claimed);
    // No row was added because the SELECT gave none, which is how the NOT EXISTS condition reports
    // a waiting gift.
    if (added == 0) return std::nullopt;
    gift.id = database.getLastInsertRowid();
    return gift;
  }

  std::optional<ContestGift> PendingGift(int32_t senderId, int32_t receiverId) override {
    const std::lock_guard lock(mutex);
    return FirstRow(database,
                    fmt::format("SELECT {} FROM gifts WHERE sender_id = ? AND receiver_id = ? AND claimed = 0 "
                                "ORDER BY id LIMIT 1",
                                kGiftColumns),
                    ReadGift, senderId, receiverId);
  }

  // The condition on `claimed` makes this a one-time step: the first call changes one row and
  // returns true, later ones and unknown ids return false. A caller can hand out the gift on true
  // without checking first.
  bool ClaimGift(int64_t id) override {
    const std::lock_guard lock(mutex);
    return Execute(database, "UPDATE gifts SET claimed = 1 WHERE id = ? AND claimed = 0", id) == 1;
  }

  std::vector<ContestGift> PendingGiftsFrom(int32_t senderId) override { return Gifts("sender_id", senderId); }
  std::vector<ContestGift> PendingGiftsTo(int32_t receiverId) override { return Gifts("receiver_id", receiverId); }

  // Looks at claimed gifts too, unlike the Pending methods. MAX over no rows would still give one
  // row holding null, read as 0; HAVING drops that row, so a pair without gifts yields nothing
  // instead of a time of 0.
  std::optional<int64_t> LastGiftAt(int32_t senderId, int32_t receiverId) override {
    const std::lock_guard lock(mutex);
    return FirstRow(
        database, "SELECT MAX(sent_at) FROM gifts WHERE sender_id = ? AND receiver_id = ? HAVING COUNT(*) > 0",
        [](SQLite::Statement& query) { return query.getColumn(0).getInt64(); }, senderId, receiverId);
  }

  ContestChallenge AddChallenge(ContestChallenge challenge) override {
    const std::lock_guard lock(mutex);
    Execute(database,
            "INSERT INTO challenges (sender_id, receiver_id, bet, target, overs, team_a, team_b, status, winner_id, "
            "claimed, sent_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            challenge.senderId, challenge.receiverId, challenge.bet, challenge.target, challenge.overs, challenge.teamA,
            challenge.teamB, challenge.status, challenge.winnerId, challenge.claimed, challenge.sentAt);
    // Replaces whatever id the caller passed in; read under the lock for the same reason as in
    // AddUser.
    challenge.id = static_cast<int32_t>(database.getLastInsertRowid());
    return challenge;
  }

  std::optional<ContestChallenge> FindChallenge(int32_t id) override {
    // No lock here: Challenges takes it, and locking twice in one thread would hang or worse.
    const std::vector<ContestChallenge> found = Challenges("id = ?", id);
    if (found.empty()) return std::nullopt;
    return found.front();
  }

  // Moves the challenge on only if it still has the status the caller saw. If two calls both
  // expect the same status and set a different one, the first returns true and the second finds no
  // row and returns false, leaving the first winner in place.
  bool SettleChallenge(int32_t id, const std::string& expectedStatus, const std::string& status,
                       int32_t winnerId) override {
    const std::lock_guard lock(mutex);
    return Execute(database, "UPDATE challenges SET status = ?, winner_id = ? WHERE id = ? AND status = ?", status,
                   winnerId, id, expectedStatus) == 1;
  }

  // Succeeds once per challenge, in the way of ClaimGift. The status is not checked here, so that
  // is up to the caller.
  bool ClaimChallenge(int32_t id) override {
    const std::lock_guard lock(mutex);
    return Execute(database, "UPDATE challenges SET claimed = 1 WHERE id = ? AND claimed = 0", id) == 1;
  }

  std::vector<ContestChallenge> ChallengesFrom(int32_t senderId) override {
    return Challenges("sender_id = ? ORDER BY id DESC", senderId);
  }
  std::vector<ContestChallenge> ChallengesTo(int32_t receiverId) override {
    return Challenges("receiver_id = ? ORDER BY id DESC", receiverId);
  }
  std::vector<ContestChallenge> NewestChallengesFrom(int32_t senderId, size_t most) override {
    // The formatted text is a temporary that lives until the end of this full expression, so its
    // c_str() stays valid throughout the call.
    return Challenges(fmt::format("sender_id = ? ORDER BY id DESC LIMIT {}", most).c_str(), senderId);
  }
  std::vector<ContestChallenge> NewestChallengesTo(int32_t receiverId, size_t most) override {
    return Challenges(fmt::format("receiver_id = ? ORDER BY id DESC LIMIT {}", most).c_str(), receiverId);
  }
  std::vector<ContestChallenge> ChallengesWithStatus(const std::string& status) override {
    return Challenges("status = ? ORDER BY id", status);
  }

  // A user without a row for that week gets an entry with just week and user filled in, so callers
  // need no separate case. Nothing is written; SaveEntry creates the row.
  ContestEntry Entry(int32_t week, int32_t userId) override {
    const std::lock_guard lock(mutex);
    return FirstRow(database, std::string(kEntry) + "WHERE week = ? AND user_id = ?", ReadEntry, week, userId)
        .value_or(ContestEntry{.week = week, .userId = userId});
  }

  // Replaces an entry only if the database still holds what the caller read, passed as `stored`.
  // Say two callers read 5 points and the first saves 8: the second, still passing 5, matches no
  // row and gets false, so the 8 points are not lost. It can then read the entry again and retry.
  bool SaveEntry(const ContestEntry& entry, const ContestEntry& stored) override {
    const std::lock_guard lock(mutex);
    SQLite::Transaction transaction(database);
    // The lists are compared as text, which works because rows are written with the same ListText.
    const std::string tasks = ListText(stored.tasks), pieces = ListText(stored.pointPieces);
    const bool unchanged =
        FirstRow(database,
                 "SELECT 1 FROM contest_entries WHERE week = ? AND user_id = ? AND points = ? AND tasks = ? AND "
                 "point_pieces = ? AND updated_at = ?",
                 ReadId, entry.week, entry.userId, stored.points, tasks, pieces, stored.updatedAt)
            .has_value();
    // Tells a missing row from one that has changed, since both fail the first query.
    const bool none = !unchanged && !FirstRow(database, "SELECT 1 FROM contest_entries WHERE week = ? AND user_id = ?",
                                              ReadId, entry.week, entry.userId);
    // What Entry returns for a missing row has no points, lists or time, so a first save passes
    // such a value as `stored`.
    const bool storedIsEmpty =
        stored.points == 0 && stored.tasks.empty() && stored.pointPieces.empty() && stored.updatedAt == 0;
    // A missing row is accepted only together with an empty `stored`. If the caller had read a
    // real entry that is now gone, or read none and one has since appeared, the save is refused.
    // Leaving here ends the transaction with nothing written.
    if (!unchanged && !(none && storedIsEmpty)) return false;
    Execute(database,
            "INSERT OR REPLACE INTO contest_entries (week, user_id, points, tasks, point_pieces, updated_at, "
            "earned_by, pace_list) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            entry.week, entry.userId, entry.points, ListText(entry.tasks), ListText(entry.pointPieces), entry.updatedAt,
            entry.earnedBy, entry.paceList);
    transaction.commit();
    return true;
  }

  // Leaves out entries without points. Equal points go to the earlier update, then to the lower
  // user id, so no two entries tie. RankingPart and PlaceInRanking must keep this exact order,
  // which the contest_entries_ranked index also follows.
  std::vector<ContestEntry> Ranking(int32_t week) override {
    const std::lock_guard lock(mutex);
    return Rows(database,
                std::string(kEntry) + "WHERE week = ? AND points > 0 ORDER BY points DESC, updated_at, user_id",
                ReadEntry, week);
  }

  // `first` counts from 0: first 20 and count 10 give the 21st to 30th places. A start past the
  // end gives an empty list.
  std::vector<ContestEntry> RankingPart(int32_t week, size_t first, size_t count) override {
    const std::lock_guard lock(mutex);
    return Rows(database,
                std::string(kEntry) +
                    "WHERE week = ? AND points > 0 ORDER BY points DESC, updated_at, user_id LIMIT ? OFFSET ?",
                ReadEntry, week, static_cast<int64_t>(count), static_cast<int64_t>(first));
  }

  // The place counts from 0, as the number of entries ahead, and so fits the `first` of
  // RankingPart. A user with no entry or no points has none. Both queries run under one lock, so
  // no other call can change the ranking between them.
  std::optional<size_t> PlaceInRanking(int32_t week, int32_t userId) override {
    const std::lock_guard lock(mutex);
    const auto own = FirstRow(
        database, "SELECT points, updated_at FROM contest_entries WHERE week = ? AND user_id = ? AND points > 0",
        [](SQLite::Statement& row) { return std::pair(row.getColumn(0).getInt(), row.getColumn(1).getInt64()); }, week,
        userId);
    if (!own) return std::nullopt;
    const auto [points, at] = *own;
    // Those ahead, as three ranges of the ranking's index: more points; as many, earlier; as many as early, lower id.
    return FirstRow(
        database,
        "SELECT (SELECT COUNT(*) FROM contest_entries WHERE week = ?1 AND points > ?2) + "
        "(SELECT COUNT(*) FROM contest_entries WHERE week = ?1 AND points = ?2 AND updated_at < ?3) + "
        "(SELECT COUNT(*) FROM contest_entries WHERE week = ?1 AND points = ?2 AND updated_at = ?3 AND "
        "user_id < ?4)",
        [](SQLite::Statement& row) { return static_cast<size_t>(row.getColumn(0).getInt64()); }, week, points, at,
        userId);
  }

  // Uses the same points condition as Ranking, so it equals that list's length.
  size_t RankedCount(int32_t week) override {
    const std::lock_guard lock(mutex);
    return FirstRow(
               database, "SELECT COUNT(*) FROM contest_entries WHERE week = ? AND points > 0",
               [](SQLite::Statement& row) { return static_cast<size_t>(row.getColumn(0).getInt64()); }, week)
        .value_or(0);
  }

  // Archives a week's board once; later calls for the same week leave the first board as it is,
  // even when their rows differ.
  void SaveBoard(int32_t week, const std::vector<BoardRow>& rows) override {
    const std::lock_guard lock(mutex);
    SQLite::Transaction transaction(database);
    // The week's own row is the marker that it is archived, and inserting it is both the check and
    // the claim. It shares a transaction with the rows, so a failure among them also takes the
    // marker back and the week can be archived again.
    if (Execute(database, "INSERT OR IGNORE INTO archived_weeks (week) VALUES (?)", week) == 0)
      return;  // archived before; the transaction rolls back nothing
    for (const BoardRow& row : rows)
      Execute(database,
              "INSERT INTO board_rows (week, rank, user_id, name, image_url, points, reward) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
              week, row.rank, row.userId, row.name, row.imageUrl, row.points, row.reward);
    transaction.commit();
  }

  // Nothing means the week was never archived, while an empty list means it was archived with no
  // rows. Looking at board_rows alone could not tell these apart.
  std::optional<std::vector<BoardRow>> Board(int32_t week) override {
    const std::lock_guard lock(mutex);
    if (!FirstRow(database, "SELECT 1 FROM archived_weeks WHERE week = ?", ReadId, week)) return std::nullopt;
    return Rows(database,
                "SELECT rank, user_id, name, image_url, points, reward FROM board_rows WHERE week = ? ORDER BY rank",
                ReadBoardRow, week);
  }

 private:
  /// The first user that `where` finds; the caller holds the lock.
  template <class Key>
  std::optional<ContestUser> OneUser(const char* where, const Key& key) {
    // `where` becomes part of the SQL and may end in an ORDER BY, which then decides who is first;
    // it comes from literals in this class. Values from callers go in through the bound `key`.
    return FirstRow(database, fmt::format("SELECT {} FROM contest_users WHERE {} LIMIT 1", kUserColumns, where),
                    ReadUser, key);
  }

  // Unclaimed gifts, oldest first. `column` is put into the SQL as text, since a column name
  // cannot be bound, so it has to be one of this class's own literals.
  std::vector<ContestGift> Gifts(const char* column, int32_t id) {
    const std::lock_guard lock(mutex);
    return Rows(database,
                fmt::format("SELECT {} FROM gifts WHERE {} = ? AND claimed = 0 ORDER BY id", kGiftColumns, column),
                ReadGift, id);
  }

  template <class Key>
  std::vector<ContestChallenge> Challenges(const char* where, const Key& key) {
    // Takes the lock itself, unlike OneUser, so its callers must not hold it. `where` may carry
    // ORDER BY and LIMIT, but needs exactly one placeholder, for `key`.
    const std::lock_guard lock(mutex);
    return Rows(database, fmt::format("SELECT {} FROM challenges WHERE {}", kChallengeColumns, where), ReadChallenge,
                key);
  }

  SQLite::Database database;
  // Held from a statement until its result, changed-row count or new row id has been read, as
  // those belong to the shared connection.
  std::mutex mutex;
};

}  // namespace

// Callers see only the ContestStore interface. Each call opens a connection with its own mutex, so
// the locking covers threads that share one store, not two stores on the same file.
std::unique_ptr<ContestStore> OpenSqliteContestStore(const std::string& path) {
  return std::make_unique<SqliteContestStore>(path);
}

}  // namespace taviq::server

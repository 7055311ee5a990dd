/*
 * Keeps the preferences in memory and saves changes to an SQLite table. `Open` fills `store` and
 * drops what it held before, the getters and setters touch only memory, and `Commit` writes the
 * keys noted in `changed` as one transaction. A store that cannot be written is still loaded if
 * possible, but `database` stays null, so `Commit` returns false and changes last only until
 * `Close`.
 */
#include "engine/storage/prefs.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/core/log.h"

namespace taviq::prefs {
namespace {

constexpr int kBusyMilliseconds = 200;

struct Store {
  std::map<std::string, Value, std::less<>> values;
  // A key in here but not in `values` has been deleted, and `WriteChanges` removes its row.
  std::set<std::string> changed;
  std::unique_ptr<SQLite::Database> database;
  bool failing = false;  ///< The last commit failed and has been reported.
} store;

template <class T>
T Get(std::string_view key, const T& fallback) {
  // `get_if` gives null for a missing key and for another type alike: for what `SetFloat` stored,
  // `GetInt` answers with the fallback.
  const T* value = std::get_if<T>(Find(key));
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  // Setting the same value again adds nothing to commit. An int 1 and a float 1 count as
  // different.
  if (const Value* old = Find(key); old && *old == value) return;
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changed.emplace(key);
}

/// How the file is opened: to be written, or, when it cannot be, to be read alone in the first way that works.
enum class Access {
  Write,
  Read,
  /// Without the shared index of the log, which a full disk may have no room for.
  ReadExclusively,
  /// Without the log, which a read-only folder may not let be opened.
  ReadAsUnchanging,
};

std::unique_ptr<SQLite::Database> OpenAs(const std::string& path, Access access) {
  switch (access) {
    case Access::Write:
      return std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    case Access::Read:
      return std::make_unique<SQLite::Database>(path, SQLite::OPEN_READONLY, kBusyMilliseconds);
    case Access::ReadExclusively: {
      auto database = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE, kBusyMilliseconds);
      // Must precede the first read, for only then does SQLite keep the log's index in its own
      // memory instead of a shared file.
      database->exec("PRAGMA locking_mode = EXCLUSIVE");
      return database;
    }
    case Access::ReadAsUnchanging: {
      std::string uri = "file:";
      // These three have a meaning in a URI: "a#1" becomes "a%231", or the name would end at the
      // #.
      for (const char c : path) uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
      return std::make_unique<SQLite::Database>(uri + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    }
  }
  return nullptr;
}

void Load(const std::string& path, Access access) {
  std::unique_ptr<SQLite::Database> database = OpenAs(path, access);
  if (access == Access::Write) {
    // A file that cannot be written is opened to be read, without a word.
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1)
      throw SQLite::Exception("the file cannot be written", SQLITE_READONLY);
    if (database->execAndGet("PRAGMA quick_check").getString() != "ok")
      throw SQLite::Exception("damaged", SQLITE_CORRUPT);
    // The log keeps every commit whole if the game is killed, without a wait for the disk in each frame.
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so ints, floats and strings come back as the kinds they were
    // stored as.
    database->exec("CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY, value) WITHOUT ROWID");
  }
  for (SQLite::Statement rows(*database, "SELECT key, value FROM prefs"); rows.executeStep();) {
    const SQLite::Column value = rows.getColumn(1);
    // Written past `Set`, so that loaded values do not count as changed.
    store.values[rows.getColumn(0).getString()] = value.isInteger() ? Value(value.getInt())
                                                  : value.isFloat() ? Value(static_cast<float>(value.getDouble()))
                                                                    : Value(value.getString());
  }
  // What can only be read is shown, but not written.
  if (access == Access::Write) store.database = std::move(database);
}

/// What was saved, from a store that cannot be written. True if it could be read.
bool LoadToRead(const std::string& path) {
  for (const Access access : {Access::Read, Access::ReadExclusively, Access::ReadAsUnchanging}) {
    store = {};
    try {
      Load(path, access);
      return true;
    } catch (const SQLite::Exception&) {
    }
  }
  store = {};
  return false;
}

void MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.damaged{}", path, n);
  std::error_code ignored;
  // SQLite finds the log by the database's name, so the files move together; left behind, the old
  // log would lie beside the new database.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::rename(path + suffix, aside + suffix, ignored);
  log::Warn("The saved progress is damaged; it is kept as {} and the game starts afresh", aside);
}

void WriteChanges() {
  SQLite::Transaction transaction(*store.database);
  SQLite::Statement put(*store.database, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
  SQLite::Statement drop(*store.database, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : store.changed) {
    const Value* value = Find(key);
    SQLite::Statement& statement = value ? put : drop;
    // SQLite refuses new bindings on a statement that has run until it is reset.
    statement.reset();
    statement.bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.bind(2, held); }, *value);
    statement.exec();
  }
  // Should anything throw before this, the transaction rolls back and no row changes.
  transaction.commit();
}

}  // namespace

const Value* Find(std::string_view key) {
  const auto found = store.values.find(key);
  // The pointer holds until its key is deleted or the store is replaced; changes to other keys do
  // not move it.
  return found == store.values.end() ? nullptr : &found->second;
}

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Delete(std::string_view key) {
  if (store.values.erase(std::string(key)) > 0) store.changed.emplace(key);
}

void DeleteAll() {
  // Noted before clearing, or the saved rows would come back at the next `Open`.
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  store.values.clear();
}

bool Open(const std::string& path) {
  for (const bool isRetry : {false, true}) {
    store = {};
    try {
      Load(path, Access::Write);
      return true;
    } catch (const SQLite::Exception& failure) {
      const int code = failure.getErrorCode();
      // Only codes that point to a damaged or unusable file lead to a retry with a new one; a
      // locked or read-only file stays where it is.
      if (isRetry || (code != SQLITE_CORRUPT && code != SQLITE_NOTADB && code != SQLITE_ERROR)) {
        log::Error("Progress will not be saved: {}: {}", path, failure.what());
        break;
      }
      MoveAside(path);
    }
  }
  if (LoadToRead(path)) log::Info("The saved progress of {} is read, but changes to it will not be saved", path);
  return false;
}

bool IsSaving() { return store.database && !store.failing; }

bool Commit() {
  if (!store.database) return false;
  if (store.changed.empty()) return true;
  try {
    WriteChanges();
    // Reached only after a full commit, so a failed one is tried again with all its keys.
    store.changed.clear();
    store.failing = false;
  } catch (const SQLite::Exception& failure) {
    // Only the first of a run of failures is logged.
    if (!std::exchange(store.failing, true))
      log::Error("Progress could not be saved to {}: {}", store.database->getFilename(), failure.what());
  }
  return !store.failing;
}

void Close() {
  Commit();
  // Also closes the database and forgets the values, so getters then give their fallbacks.
  store = {};
}

}  // namespace taviq::prefs

#include "server/store/sqlite_statement.h"

namespace taviq::server::sqlite {

namespace {
constexpr int kBusyMilliseconds = 5000;
}

SQLite::Database Open(const std::string& path, const char* schema) {
  SQLite::Database database(path.empty() ? ":memory:" : path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                            kBusyMilliseconds);
  database.exec("PRAGMA journal_mode=WAL");
  database.exec("PRAGMA synchronous=FULL");
  database.exec(schema);
  return database;
}

std::string BytesOf(const SQLite::Column& column) {
  return std::string(static_cast<const char*>(column.getBlob()), static_cast<size_t>(column.getBytes()));
}

}  // namespace taviq::server::sqlite

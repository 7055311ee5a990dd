#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// What the SQLite stores share: opening a file so that each commit is on disk, and statements that bind their values
/// in order and read their rows through one function.
namespace taviq::server::sqlite {

/// A database at `path` (in memory when empty) with `schema` made, written ahead and synced at each commit, so that
/// what a call stored survives a crash of the process or the machine.
SQLite::Database Open(const std::string& path, const char* schema);

/// Bytes to bind as a BLOB, where a std::string binds as TEXT.
struct Bytes {
  const std::string& bytes;
};

/// The BLOB or TEXT of a column, byte for byte.
std::string BytesOf(const SQLite::Column& column);

inline void BindOne(SQLite::Statement& statement, int at, const Bytes& value) {
  statement.bind(at, value.bytes.data(), static_cast<int>(value.bytes.size()));
}
inline void BindOne(SQLite::Statement& statement, int at, bool value) { statement.bind(at, value ? 1 : 0); }
template <class Value>
void BindOne(SQLite::Statement& statement, int at, const Value& value) {
  statement.bind(at, value);
}

/// A statement of `sql` with `values` bound to its parameters 1, 2, ...
template <class... Values>
SQLite::Statement Prepare(SQLite::Database& database, const std::string& sql, const Values&... values) {
  SQLite::Statement statement(database, sql);
  int at = 0;
  (BindOne(statement, ++at, values), ...);
  return statement;
}

/// Runs a statement that returns no rows, and returns how many rows it changed.
template <class... Values>
int Execute(SQLite::Database& database, const std::string& sql, const Values&... values) {
  SQLite::Statement statement = Prepare(database, sql, values...);
  return statement.exec();
}

/// What `read(statement)` makes of each row.
template <class Read, class... Values>
auto Rows(SQLite::Database& database, const std::string& sql, Read read, const Values&... values) {
  SQLite::Statement statement = Prepare(database, sql, values...);
  std::vector<std::invoke_result_t<Read, SQLite::Statement&>> rows;
  while (statement.executeStep()) rows.push_back(read(statement));
  return rows;
}

/// What `read(statement)` makes of the first row, if there is one.
template <class Read, class... Values>
auto FirstRow(SQLite::Database& database, const std::string& sql, Read read, const Values&... values)
    -> std::optional<std::invoke_result_t<Read, SQLite::Statement&>> {
  SQLite::Statement statement = Prepare(database, sql, values...);
  if (!statement.executeStep()) return std::nullopt;
  return read(statement);
}

}  // namespace taviq::server::sqlite

#pragma once

#include <memory>
#include <string>

#include "server/store/contest_store.h"
#include "server/store/score_store.h"
#include "server/store/store.h"

namespace taviq::server {

/// Every record that the server keeps: in SQLite files of one process, or in a Redis server that several processes
/// share. The same interfaces stand in front of both.
struct Stores {
  std::unique_ptr<Store> records;
  std::unique_ptr<ContestStore> contest;
  std::unique_ptr<ScoreStore> scores;
};

/// The SQLite files in `folder`, made when missing; with an empty folder, stores in memory that end with them.
/// Throws when the folder cannot hold them.
Stores OpenSqliteStores(const std::string& folder);
/// The records in the Redis server that `client` talks to, which must outlive them. Warns in the log when that
/// server does not sync every write.
Stores OpenRedisStores(redis::Client& client);
/// Whether the Redis server writes each command to its append-only file and syncs it before it answers, which an
/// answered write needs to outlive a crash of Redis: `--appendonly yes --appendfsync always`.
bool SyncsEveryWrite(redis::Client& client);

}  // namespace taviq::server

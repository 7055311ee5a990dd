/*
 * Provides one place for a server's records, behind the same calls for both kinds of store. The
 * constructor prepares either an unused folder name or a redis-server with a client. Open can then
 * be called repeatedly on that same place, while WithRecords points a whole server at it.
 */
#include "support/store_home.h"

#include <unistd.h>

#include <atomic>

#include "server/redis/redis_client.h"

namespace taviq {

std::string StoreKindName(const testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "Sqlite" : "Redis";
}

void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Sqlite ? "SQLite" : "Redis"); }

StoreHome::StoreHome(StoreKind kind) : kind(kind) {
  if (kind == StoreKind::Redis) {
    redis = std::make_unique<LocalRedis>();
    if (redis->Port() != 0) client = server::redis::Client::Connect(redis->Address());
    return;
  }
  // The process id separates test processes that run side by side, and the counter separates homes
  // within one process.
  static std::atomic<int> made = 0;
  folder = std::filesystem::temp_directory_path() /
           ("taviq-records-" + std::to_string(getpid()) + "-" + std::to_string(made++));
  std::filesystem::remove_all(folder);
}

StoreHome::~StoreHome() {
  // The client goes before the server that it is connected to.
  client.reset();
  redis.reset();
  if (!folder.empty()) std::filesystem::remove_all(folder);
}

server::Stores StoreHome::Open() {
  if (kind == StoreKind::Sqlite) return server::OpenSqliteStores(folder.string());
  if (!client) throw server::redis::Error("no redis-server for the test");
  return server::OpenRedisStores(*client);
}

ServerOptions StoreHome::WithRecords(ServerOptions options) const {
  if (kind == StoreKind::Sqlite)
    options.dataFolder = folder.string();
  else if (redis)
    options.redis = redis->Address();
  return options;
}

}  // namespace taviq

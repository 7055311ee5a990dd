#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/companion_server.h"
#include "server/store/stores.h"
#include "support/local_redis.h"

namespace taviq {

/// The two sides of the server's store, so that one test runs against both.
enum class StoreKind { Sqlite, Redis };
inline const auto kBothStores = testing::Values(StoreKind::Sqlite, StoreKind::Redis);
/// "Sqlite" or "Redis", as a test's name ends.
std::string StoreKindName(const testing::TestParamInfo<StoreKind>& info);
void PrintTo(StoreKind kind, std::ostream* out);

/// Where a test's records live: a folder of SQLite files, or a redis-server of the test's own. Stores opened again
/// hold what the last ones held, as after a restart of the server. Ends with the object, files and all.
class StoreHome {
 public:
  explicit StoreHome(StoreKind kind);
  ~StoreHome();

  server::Stores Open();
  /// Options of a server that keeps its records here.
  ServerOptions WithRecords(ServerOptions options) const;
  /// The redis-server, or null for SQLite.
  LocalRedis* Redis() { return redis.get(); }

 private:
  StoreKind kind;
  std::filesystem::path folder;
  std::unique_ptr<LocalRedis> redis;
  std::unique_ptr<server::redis::Client> client;
};

}  // namespace taviq

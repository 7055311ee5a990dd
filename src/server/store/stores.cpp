#include "server/store/stores.h"

#include <filesystem>

namespace taviq::server {

namespace {

constexpr const char* kRecordsFile = "records.db";
constexpr const char* kContestFile = "contest.db";
constexpr const char* kScoresFile = "web_contest.db";

std::string PathIn(const std::string& folder, const char* file) {
  if (folder.empty()) return "";
  return (std::filesystem::path(folder) / file).string();
}

}  // namespace

Stores OpenSqliteStores(const std::string& folder) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  return {.records = OpenSqliteStore(PathIn(folder, kRecordsFile)),
          .contest = OpenSqliteContestStore(PathIn(folder, kContestFile)),
          .scores = OpenSqliteScoreStore(PathIn(folder, kScoresFile))};
}

Stores OpenRedisStores(redis::Client& client) {
  return {.records = OpenRedisStore(client),
          .contest = OpenRedisContestStore(client),
          .scores = OpenRedisScoreStore(client)};
}

}  // namespace taviq::server

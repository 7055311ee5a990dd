#include "server/store/stores.h"

#include <spdlog/spdlog.h>

#include <filesystem>

#include "server/redis/redis_client.h"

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

bool SyncsEveryWrite(redis::Client& client) {
  const std::vector<redis::Reply> settings =
      client.Pipeline({{"CONFIG", "GET", "appendonly"}, {"CONFIG", "GET", "appendfsync"}});
  const auto value = [](const redis::Reply& pair) { return pair.items.size() == 2 ? pair.items[1].text : ""; };
  return value(settings[0]) == "yes" && value(settings[1]) == "always";
}

Stores OpenRedisStores(redis::Client& client) {
  if (!SyncsEveryWrite(client))
    spdlog::warn(
        "Redis at {}:{} does not sync each write before it answers (start it with --appendonly yes --appendfsync "
        "always): a crash of Redis may lose records that were answered",
        client.Host(), client.Port());
  return {.records = OpenRedisStore(client),
          .contest = OpenRedisContestStore(client),
          .scores = OpenRedisScoreStore(client)};
}

}  // namespace taviq::server

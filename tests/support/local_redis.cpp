/*
 * Gives a test a private redis-server in a temporary folder. The constructor makes the folder
 * before it starts the process, and the destructor ends the process before it deletes the folder.
 * After a failed start `redis` is empty, so Kill, Pause and Resume do nothing.
 */
#include "support/local_redis.h"

#include <gtest/gtest.h>

namespace taviq {

LocalRedis::LocalRedis() {
  // mkdtemp writes the folder's real name over the six X's, so this must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "taviq-redis-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "no folder for redis-server";
    return;
  }
  folder = pattern;
  redis.emplace(folder.string());
  if (redis->Start()) return;
  redis.reset();
  ADD_FAILURE() << "redis-server did not start; is it installed?";
}

LocalRedis::~LocalRedis() {
  redis.reset();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void LocalRedis::Kill() {
  if (redis) redis->Kill();
}

void LocalRedis::Pause() {
  if (redis) redis->Pause();
}

void LocalRedis::Resume() {
  if (redis) redis->Resume();
}

bool LocalRedis::Restart() { return redis && redis->Start(); }

}  // namespace taviq

#include "server/game/worker.h"

namespace taviq::server::game {

void Worker::Post(const std::string& share, std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    std::deque<std::function<void()>>& jobs = waiting[share];
    if (jobs.empty()) turns.push_back(share);
    jobs.push_back(std::move(job));
  }
  asio::post(pool, [this] { RunNext(); });
}

void Worker::RunNext() {
  std::function<void()> job;
  {
    const std::lock_guard lock(mutex);
    if (turns.empty()) return;
    const auto found = waiting.find(turns.front());
    job = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) {
      waiting.erase(found);
      turns.pop_front();
    } else {
      // To the back of the turns, behind every other share that waits.
      turns.push_back(std::move(turns.front()));
      turns.pop_front();
    }
  }
  job();
}

void Worker::Stop() {
  pool.stop();
  pool.join();
  std::deque<std::string> droppedTurns;
  std::unordered_map<std::string, std::deque<std::function<void()>>> dropped;
  {
    const std::lock_guard lock(mutex);
    droppedTurns.swap(turns);
    dropped.swap(waiting);
  }
  // The jobs that never ran go here, out of the lock: what they hold may be the last of something.
}

}  // namespace taviq::server::game

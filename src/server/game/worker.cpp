#include "server/game/worker.h"

namespace taviq::server::game {

void Worker::Post(const std::string& share, std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    waiting.Put(share, std::move(job));
  }
  asio::post(pool, [this] { RunNext(); });
}

void Worker::RunNext() {
  std::function<void()> job;
  {
    const std::lock_guard lock(mutex);
    if (waiting.IsEmpty()) return;
    job = waiting.Take();
  }
  job();
}

void Worker::Stop() {
  pool.stop();
  pool.join();
  ShareTurns dropped;
  {
    const std::lock_guard lock(mutex);
    waiting.MoveInto(dropped);
  }
  // The jobs that never ran go here, out of the lock: what they hold may be the last of something.
}

}  // namespace taviq::server::game

#pragma once

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <functional>

namespace taviq::server::game {

/// A thread for a zone's slow work, such as the database's, so that it never holds up the game server's threads.
/// Jobs run one at a time in the order they were posted; zones that share a worker share its thread.
class Worker {
 public:
  Worker() = default;
  ~Worker() { Stop(); }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Post(std::function<void()> job) { asio::post(pool, std::move(job)); }
  /// Where timers run their jobs in turn with the posted ones.
  asio::thread_pool::executor_type Executor() { return pool.get_executor(); }
  /// Lets the job that runs finish and drops those that wait. Safe to call more than once.
  void Stop() {
    pool.stop();
    pool.join();
  }

 private:
  asio::thread_pool pool{1};
};

}  // namespace taviq::server::game

#pragma once

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <functional>
#include <mutex>
#include <string>

#include "server/share_turns.h"

namespace taviq::server::game {

/// A thread for a zone's slow work, such as the database's, so that it never holds up the game server's threads.
/// Jobs run one at a time; zones that share a worker share its thread.
///
/// Each job belongs to a share, such as the address of the client that asked for it. Those of one share run in the
/// order they were posted, and the shares take turns, a job each: a client that keeps the worker busy from many
/// connections waits behind its own jobs, and another's next job waits for no more than one of each other share's.
class Worker {
 public:
  Worker() = default;
  ~Worker() { Stop(); }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  /// In the order posted, among the others of the one share that they all belong to.
  void Post(std::function<void()> job) { Post({}, std::move(job)); }
  void Post(const std::string& share, std::function<void()> job);
  /// Where timers run their jobs in turn with the posted ones.
  asio::thread_pool::executor_type Executor() { return pool.get_executor(); }
  /// Lets the job that runs finish and drops those that wait. Safe to call more than once.
  void Stop();

 private:
  /// Runs the next job of the share whose turn it is: one for each job posted.
  void RunNext();

  std::mutex mutex;
  ShareTurns waiting;         ///< Under `mutex`.
  asio::thread_pool pool{1};  ///< Last, so that it stops before what its jobs use goes.
};

}  // namespace taviq::server::game

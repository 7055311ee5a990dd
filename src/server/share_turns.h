#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace taviq::server {

/// Jobs that wait by share, such as the address of the client that asked for them. Those of one share come in the
/// order they were put, and the shares take turns, a job each: a client that asks from many connections waits behind
/// its own jobs, and another's next job waits for no more than one of each other share's. Not locked: its owner holds
/// it under its own mutex.
class ShareTurns {
 public:
  using Job = std::function<void()>;

  /// How many of its share's jobs wait, this one not counted.
  size_t WaitingOf(const std::string& share) const {
    const auto found = waiting.find(share);
    return found == waiting.end() ? 0 : found->second.size();
  }
  void Put(const std::string& share, Job job) {
    std::deque<Job>& jobs = waiting[share];
    if (jobs.empty()) turns.push_back(share);
    jobs.push_back(std::move(job));
  }
  bool IsEmpty() const { return turns.empty(); }
  /// The next job of the share whose turn it is; call only when not empty.
  Job Take() {
    const auto found = waiting.find(turns.front());
    Job job = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) {
      waiting.erase(found);
      turns.pop_front();
    } else {
      // To the back of the turns, behind every other share that waits.
      turns.push_back(std::move(turns.front()));
      turns.pop_front();
    }
    return job;
  }
  /// Leaves it empty; what waited goes into `into`, to be dropped out of the owner's lock, since what the jobs hold may
  /// be the last of something.
  void MoveInto(ShareTurns& into) {
    into.waiting.swap(waiting);
    into.turns.swap(turns);
    waiting.clear();
    turns.clear();
  }

 private:
  std::unordered_map<std::string, std::deque<Job>> waiting;
  std::deque<std::string> turns;  ///< Each share with jobs waiting, once, the next first.
};

}  // namespace taviq::server

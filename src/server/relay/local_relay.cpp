/*
 * Callbacks attached to an id run outside the mutex, while a count per id, kept under it, tells
 * Detach when they have ended. A sender finds the route, copies its callback and raises the count
 * in one locked step, then calls. Detach removes the route first, so that no new call can start
 * from it, and then waits for the count to fall.
 */
#include "server/relay/local_relay.h"

#include <optional>
#include <utility>

namespace taviq::server {
namespace {

/// The relay and the id whose callback this thread runs now, if any: a callback that detaches its own id waits for
/// the others, not for itself.
thread_local const LocalRelay* runningRelay = nullptr;
thread_local int32_t runningId = 0;

}  // namespace

class LocalRelay::Running {
 public:
  /// Under the relay's mutex.
  Running(const LocalRelay& relay, int32_t id) : relay(relay), id(id) { ++relay.running[id]; }
  // The source gives up its count, so that the two lower it once between them.
  Running(Running&& other) noexcept : relay(other.relay), id(other.id), counted(std::exchange(other.counted, false)) {}
  Running(const Running&) = delete;
  ~Running() {
    if (!counted) return;
    {
      // Takes the mutex itself, so a counted Running must not be destroyed under it.
      const std::lock_guard lock(relay.mutex);
      const auto found = relay.running.find(id);
      if (--found->second == 0) relay.running.erase(found);
    }
    relay.ended.notify_all();
  }

  /// Runs the callback as this id's.
  template <class Callback, class... Args>
  void Call(const Callback& callback, const Args&... args) const {
    // The outer pair is put back at the end, also when the callback throws, since a callback may
    // itself send to another id.
    struct Marked {
      Marked(const LocalRelay* relay, int32_t id)
          : outerRelay(std::exchange(runningRelay, relay)), outerId(std::exchange(runningId, id)) {}
      ~Marked() {
        runningRelay = outerRelay;
        runningId = outerId;
      }
      const LocalRelay* outerRelay;
      int32_t outerId;
    } marked(&relay, id);
    callback(args...);
  }

 private:
  const LocalRelay& relay;
  const int32_t id;
  bool counted = true;
};

void LocalRelay::Attach(int32_t id, uint64_t connection, Deliver deliver, Hear hear) {
  const std::lock_guard lock(mutex);
  routes[id] = Route{connection, std::move(deliver), std::move(hear)};
}

void LocalRelay::Detach(int32_t id, uint64_t connection) {
  std::unique_lock lock(mutex);
  const auto found = routes.find(id);
  if (found == routes.end() || found->second.connection != connection) return;
  routes.erase(found);
  // With two callbacks running, one of them this thread's, the wait ends at 1; zero could not come
  // before this returns.
  const int own = runningRelay == this && runningId == id ? 1 : 0;
  ended.wait(lock, [&] {
    const auto count = running.find(id);
    return count == running.end() || count->second <= own;
  });
}

bool LocalRelay::Send(int32_t from, const std::string& fromName, int32_t to, const std::string& text) const {
  // Declared before `deliver`, so destroyed after it: the copied callback and what it holds are
  // gone before the count falls.
  std::optional<Running> delivering;
  Deliver deliver;
  {
    const std::lock_guard lock(mutex);
    const auto found = routes.find(to);
    if (found == routes.end()) return false;
    deliver = found->second.deliver;
    // Counted under the lock of the lookup; in a gap between them Detach could see no callback and
    // return.
    delivering.emplace(*this, to);
  }
  delivering->Call(deliver, from, fromName, text);
  return true;
}

bool LocalRelay::Holds(int32_t id) const {
  const std::lock_guard lock(mutex);
  return routes.contains(id);
}

bool LocalRelay::Told(int32_t to, const std::string& room, const Member& member, bool entered) const {
  std::optional<Running> telling;
  Hear hear;
  {
    const std::lock_guard lock(mutex);
    const auto found = routes.find(to);
    if (found == routes.end()) return false;
    // Attached but not listening still counts as here, so that RedisRelay does not queue the
    // notice for another process.
    if (!found->second.hear) return true;
    hear = found->second.hear;
    telling.emplace(*this, to);
  }
  telling->Call(hear, room, member, entered);
  hear = nullptr;  // what it holds goes before its user may
  return true;
}

}  // namespace taviq::server

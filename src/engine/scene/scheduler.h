#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// One run of a routine, and what it is waiting for.
struct RoutineTask {
  RoutineTask(RoutineId id, const Component& owner, Routine routine);

  bool IsOver() const { return stopped || routine.handle.done(); }
  void Resume();

  RoutineId id;
  const Component* owner;
  Routine routine;
  std::coroutine_handle<> innermost;  ///< The awaited routine that is waiting, if it is not `routine` itself.
  Wait* wait = nullptr;               ///< Lives in the coroutine's frame.
  int waitingSinceFrame = 0;
  bool stopped = false;
};

/// Runs the routines and delayed calls of all components, each kind in the order started.
class Scheduler {
 public:
  RoutineId Start(const Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;

  void Schedule(const Component& owner, std::string_view key, std::function<void()> call, float seconds,
                float interval);
  void Cancel(const Component& owner, std::string_view key);
  void CancelAll(const Component& owner);
  bool IsScheduled(const Component& owner, std::string_view key) const;

  void RunFrame();
  /// Resumes what waits for the end of the frame or for a physics step.
  void ResumeAll(Wait::Kind kind);
  /// Frees what is over. Not to be called from inside a routine or a call.
  void Sweep();

 private:
  struct DelayedCall {
    const Component* owner;
    std::string key;
    std::function<void()> call;
    double secondsLeft;
    float interval;
    int sinceFrame;
    bool over = false;
  };

  void RunDueCalls();

  // Behind pointers, because they grow while one of their entries is running.
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  std::vector<std::unique_ptr<DelayedCall>> calls;
  unsigned long long lastId = 0;
};

}  // namespace taviq

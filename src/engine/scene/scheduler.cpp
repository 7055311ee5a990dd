/*
 * Runs coroutines and delayed calls on behalf of components. Start runs a routine up to its first
 * wait, where Wait::await_suspend records in the running task what to resume and when; RunFrame
 * and ResumeAll wake it later. Stopping and cancelling just set flags, and Sweep frees what is
 * over, so callbacks can do either while the loops here are running.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace taviq {
namespace {

/// Lets thirty frames of 1/30 s add up to a whole second.
constexpr float kSlackSeconds = 1e-4f;

RoutineTask* runningTask = nullptr;

// Deducts the frame's time as it tests, so it must be asked once a frame for each task. With
// frames of 0.02 s, a wait of 0.05 goes to 0.03, 0.01 and -0.01, and ends on the third.
bool WakesThisFrame(Wait& wait) {
  switch (wait.kind) {
    case Wait::Kind::Frame:
      return true;
    case Wait::Kind::Seconds:
      return (wait.seconds -= time::Delta()) <= kSlackSeconds;
    case Wait::Kind::RealSeconds:
      return (wait.seconds -= time::RealDelta()) <= kSlackSeconds;
    case Wait::Kind::Condition:
      return wait.condition();
    default:
      return false;
  }
}

/// Destroying an entry may run any code, so the list is put in order first.
template <class Entry, class IsOver>
void FreeWhere(std::vector<std::unique_ptr<Entry>>& entries, IsOver isOver) {
  std::vector<std::unique_ptr<Entry>> over;
  for (auto& entry : entries)
    if (isOver(*entry)) over.push_back(std::move(entry));
  if (!over.empty()) std::erase(entries, nullptr);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  // Awaiting a Routine does not come through here, so this handle may belong to a routine nested
  // inside the task's own.
  runningTask->innermost = waiting;
  runningTask->wait = this;
  runningTask->waitingSinceFrame = time::Frame();
}

RoutineTask::RoutineTask(RoutineId id, const Component& owner, Routine routine)
    : id(id), owner(&owner), routine(std::move(routine)), innermost(this->routine.handle) {}

void RoutineTask::Resume() {
  // A routine may start another one from its body, so the outer task is put back once the inner
  // one suspends.
  RoutineTask* outer = std::exchange(runningTask, this);
  wait = nullptr;
  innermost.resume();
  runningTask = outer;
}

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  const RoutineId id{++lastId};
  tasks.emplace_back(std::make_unique<RoutineTask>(id, owner, std::move(routine)))->Resume();
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (const auto& task : tasks)
    if (task->id == id) task->stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks)
    if (task->owner == &owner) task->stopped = true;
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::ranges::any_of(tasks, [&](const auto& task) { return task->id == id && !task->IsOver(); });
}

void Scheduler::Schedule(const Component& owner, std::string_view key, std::function<void()> call, float seconds,
                         float interval) {
  calls.push_back(std::make_unique<DelayedCall>(
      DelayedCall{&owner, std::string(key), std::move(call), seconds, interval, time::Frame()}));
}

void Scheduler::Cancel(const Component& owner, std::string_view key) {
  for (const auto& call : calls)
    if (call->owner == &owner && call->key == key) call->over = true;
}

void Scheduler::CancelAll(const Component& owner) {
  for (const auto& call : calls)
    if (call->owner == &owner) call->over = true;
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view key) const {
  return std::ranges::any_of(
      calls, [&](const auto& call) { return call->owner == &owner && call->key == key && !call->over; });
}

void Scheduler::RunFrame() {
  RunDueCalls();
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    // A task that began to wait in this frame, say in a due call above, is left until a later one.
    if (!task.IsOver() && task.waitingSinceFrame != time::Frame() && WakesThisFrame(*task.wait)) task.Resume();
  }
}

void Scheduler::RunDueCalls() {
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& delayed = *calls[i];
    if (delayed.over) continue;
    if (delayed.sinceFrame != time::Frame()) delayed.secondsLeft -= time::Delta();
    if (delayed.secondsLeft > kSlackSeconds) continue;
    // Both fields are settled before the call, which may cancel itself. An interval of 0.5 that
    // fires 0.01 late has 0.49 left; the floor stays above the slack, so a frame with no scaled
    // time does not repeat the call.
    delayed.over = delayed.interval <= 0;
    delayed.secondsLeft = std::max<double>(delayed.secondsLeft + delayed.interval, 2 * kSlackSeconds);
    delayed.call();
  }
}

void Scheduler::ResumeAll(Wait::Kind kind) {
  // Here waitingSinceFrame is not checked, so a wait can end in the frame it began; the loop still
  // resumes a task at most once.
  for (size_t i = 0, count = tasks.size(); i < count; ++i)
    if (RoutineTask& task = *tasks[i]; !task.IsOver() && task.wait->kind == kind) task.Resume();
}

void Scheduler::Sweep() {
  // Must not run from inside a routine or a delayed call, as it frees entries that the loops above
  // may still refer to.
  FreeWhere(tasks, [](const RoutineTask& task) { return task.IsOver(); });
  FreeWhere(calls, [](const DelayedCall& call) { return call.over; });
}

}  // namespace taviq

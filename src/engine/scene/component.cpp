/*
 * Moves a component through its life cycle and hands its routines and delayed calls to the world's
 * scheduler, with the component as their owner. `Refresh` compares the switches with what has
 * already been done and calls the hooks for the difference; `Retire` ends the life cycle for good.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace taviq {
namespace {

Scheduler& TheScheduler() { return World::Get().scheduler; }

}  // namespace

void Component::SetObjectActive(bool active) { object->SetActive(active); }

void Component::SetEnabled(bool on) {
  // Before the component has an object, only the switch is stored.
  if (std::exchange(enabled, on) == on || !object) return;
  ++object->changes;
  World::Get().Refresh({this});
}

void Component::DestroyComponent() { World::Get().Doom(*this); }

// Each hook may switch things again and so re-enter; that is why every step reads the switches afresh.
void Component::Refresh() {
  if (retired) return;
  // The flag is set before the hook, so a nested `Refresh` cannot create twice. `OnCreate` may
  // flip switches, hence `shouldRun` is worked out afterwards.
  if (object->IsActive() && !std::exchange(created, true)) OnCreate();
  const bool shouldRun = enabled && object->IsActive();
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (shouldRun) {
    World::Get().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Retire() {
  // Set first, this turns nested calls away and refuses new routines and delayed calls from the
  // hooks below.
  if (std::exchange(retired, true)) return;
  if (std::exchange(running, false)) OnDisable();
  if (created) OnDestroy();
  StopAllRoutines();
  CancelAllInvokes();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (retired || !object->IsActive()) {
    log::Debug("No routine starts on '{}', which is inactive", object->name);
    return {};
  }
  return TheScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { TheScheduler().Stop(routine); }
void Component::StopAllRoutines() { TheScheduler().StopAll(*this); }
bool Component::IsRoutineRunning(RoutineId routine) const { return TheScheduler().IsRunning(routine); }

void Component::Schedule(std::string_view key, std::function<void()> call, float seconds, float intervalSeconds) {
  // An inactive object may still schedule; only a retired component is refused, silently.
  if (!retired) TheScheduler().Schedule(*this, key, std::move(call), seconds, intervalSeconds);
}

void Component::Cancel(std::string_view key) { TheScheduler().Cancel(*this, key); }
void Component::CancelAllInvokes() { TheScheduler().CancelAll(*this); }
bool Component::IsScheduled(std::string_view key) const { return TheScheduler().IsScheduled(*this, key); }

}  // namespace taviq

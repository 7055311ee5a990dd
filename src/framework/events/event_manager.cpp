/*
 * Keeps queued events as closures and hands them to their listeners from OnFrame, oldest first.
 * Listeners are matched by owner, event type and the bytes of the method pointer. Their reference
 * to the owner turns empty when it is destroyed, so delivery checks it and Add sweeps out the dead
 * entries.
 */
#include "framework/events/event_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/core/singleton.h"

namespace taviq {

EventManager* EventManager::Instance() { return SceneInstance<EventManager>(); }

void EventManager::OnFrame() {
  float spent = 0;
  // The limit is tested before each event, so at least one goes out a frame: with 0.03 seconds
  // allowed and frames of 0.016, two do.
  while (!queue.empty() && !(limitQueueProcesing && spent > queueProcessTime)) {
    // Taken off the queue first, as a handler may queue more events or clear the queue while it
    // runs.
    const auto deliver = std::move(queue.front());
    queue.pop_front();
    deliver(*this);
    spent += time::Delta();
  }
}

void EventManager::OnAppQuit() {
  RemoveAll();
  queue.clear();
}

bool EventManager::Listener::Is(const Tracked* target, std::type_index eventType, const std::string& methodKey) const {
  return owner.Get() == target && type == eventType && method == methodKey;
}

void EventManager::Add(Listener listener) {
  std::erase_if(listeners, [](const Listener& old) { return !old.owner; });
  if (!Has(listener.owner, listener.type, listener.method)) listeners.push_back(std::move(listener));
}

void EventManager::Remove(const Tracked* owner, std::type_index type, const std::string& method) {
  std::erase_if(listeners, [&](const Listener& listener) { return listener.Is(owner, type, method); });
}

bool EventManager::Has(const Tracked* owner, std::type_index type, const std::string& method) const {
  return std::ranges::any_of(listeners, [&](const Listener& listener) { return listener.Is(owner, type, method); });
}

bool EventManager::IsHeard(std::type_index type) const {
  return std::ranges::any_of(listeners,
                             [&](const Listener& listener) { return listener.type == type && listener.owner; });
}

void EventManager::Deliver(const std::type_info& type, const void* event) {
  // A copy, so that what listeners add and remove counts from the next event on.
  std::vector<Listener> audience;
  for (const Listener& listener : listeners) {
    if (listener.type == type && listener.owner) audience.push_back(listener);
  }
  if (audience.empty()) log::Warn("Event: {} has no listeners", TypeName(type));
  for (const Listener& listener : audience) {
    // Asked again, since a listener called earlier in this loop may have destroyed this one's
    // owner.
    if (listener.owner) listener.call(event);
  }
}

}  // namespace taviq

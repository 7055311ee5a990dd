#pragma once

#include <deque>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// The scene's event bus. An event is any struct; it is heard by the listeners of exactly its type, in the order in
/// which they were added, when the queue is next drained. A listener is a method of something `Tracked` (a component, a
/// state) and is dropped when that is destroyed. Most code goes through the functions of `events` below.
class EventManager : public Component {
 public:
  /// Null in a scene without a bus.
  static EventManager* Instance();

  /// Adding the same object and method again changes nothing.
  template <class Owner, class Base, class Event>
  void AddListener(Owner* owner, void (Base::*method)(const Event&)) {
    Add({typeid(Event), static_cast<const Tracked*>(owner), KeyOf(method),
         [owner, method](const void* event) { (owner->*method)(*static_cast<const Event*>(event)); }});
  }
  /// Registers once, as `AddListener` does; it is heard until it is removed.
  template <class Owner, class Method>
  void AddListenerOnce(Owner* owner, Method method) {
    AddListener(owner, method);
  }
  template <class Owner, class Base, class Event>
  void RemoveListener(Owner* owner, void (Base::*method)(const Event&)) {
    Remove(owner, typeid(Event), KeyOf(method));
  }
  template <class Owner, class Base, class Event>
  bool HasListener(Owner* owner, void (Base::*method)(const Event&)) const {
    return Has(owner, typeid(Event), KeyOf(method));
  }
  /// Leaves the queue as it is.
  void RemoveAll() { listeners.clear(); }

  /// False, with the event lost, when nobody listens to its type.
  template <class Event>
  bool QueueEvent(Event event) {
    if (!IsHeard(typeid(Event))) return false;
    queue.emplace_back([event = std::move(event)](EventManager& bus) { bus.TriggerEvent(event); });
    return true;
  }
  /// Delivers at once.
  template <class Event>
  void TriggerEvent(const Event& event) {
    Deliver(typeid(Event), &event);
  }

  /// Spreads a long queue over frames: each event counts as one frame's time against `queueProcessTime` seconds.
  bool limitQueueProcesing = false;
  float queueProcessTime = 0;

  static constexpr int kUpdateOrder = -40;
  int UpdateOrder() const override { return kUpdateOrder; }
  void OnFrame() override;
  void OnAppQuit() override;

 private:
  struct Listener {
    bool Is(const Tracked* target, std::type_index eventType, const std::string& methodKey) const;

    std::type_index type;
    Ref<const Tracked> owner;
    std::string method;
    std::function<void(const void*)> call;
  };

  template <class Method>
  static std::string KeyOf(const Method& method) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
  }
  void Add(Listener listener);
  void Remove(const Tracked* owner, std::type_index type, const std::string& method);
  bool Has(const Tracked* owner, std::type_index type, const std::string& method) const;
  bool IsHeard(std::type_index type) const;
  void Deliver(const std::type_info& type, const void* event);

  std::vector<Listener> listeners;
  std::deque<std::function<void(EventManager&)>> queue;
};

/// The scene's bus; without one these do nothing.
///
///     events::AddListener(this, &Scoreboard::OnBallCompleted);
///     events::Queue(RunButtonClickedEvent{.isRunCancel = true});
namespace events {

template <class Owner, class Method>
void AddListener(Owner* owner, Method method) {
  if (EventManager* bus = EventManager::Instance()) bus->AddListener(owner, method);
}

template <class Owner, class Method>
void RemoveListener(Owner* owner, Method method) {
  if (EventManager* bus = EventManager::Instance()) bus->RemoveListener(owner, method);
}

template <class Event>
bool Queue(Event event) {
  EventManager* bus = EventManager::Instance();
  return bus && bus->QueueEvent(std::move(event));
}

}  // namespace events
}  // namespace taviq

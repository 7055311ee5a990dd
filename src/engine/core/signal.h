#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace taviq {

/// Listeners, called in the order they connected. One with an owner is dropped when the owner is destroyed. Listeners
/// may connect and disconnect during `Emit`; a new one first hears the next. A copy starts with no listeners.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  void Connect(const Tracked* owner, Listener listener) {
    std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
    slots.push_back(std::make_shared<Slot>(Slot{owner, owner != nullptr, true, std::move(listener)}));
  }
  template <class Owner, class Base, class... Params>
  void Connect(Owner* owner, void (Base::*method)(Params...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  /// For a listener that captures nothing that could die before the signal.
  void Connect(Listener listener) { Connect(nullptr, std::move(listener)); }

  void Disconnect(const Tracked* owner) {
    for (const auto& slot : slots)
      if (slot->owner.Get() == owner) slot->connected = false;
  }
  void Clear() {
    for (const auto& slot : slots) slot->connected = false;
    slots.clear();
  }
  bool Empty() const {
    for (const auto& slot : slots)
      if (slot->IsLive()) return false;
    return true;
  }

  void Emit(Args... args) const {
    for (const auto& slot : std::vector(slots))
      if (slot->IsLive()) slot->listener(args...);
  }

 private:
  struct Slot {
    bool IsLive() const { return connected && (!owned || owner); }

    Ref<const Tracked> owner;
    bool owned;
    bool connected;
    Listener listener;
  };

  std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace taviq

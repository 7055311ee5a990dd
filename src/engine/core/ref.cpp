/*
 * Hands out the slots and generations by which a `Ref` notices that its target has gone, and
 * redirects ids from originals to copies while a `CopyScope` is current.
 */
#include "engine/core/ref.h"

namespace taviq {

RefId Tracked::Reserve() {
  if (!slots) {
    slots = new std::vector<Slot>(1);
    vacant = new std::vector<uint32_t>;
  }
  if (vacant->empty()) {
    vacant->push_back(static_cast<uint32_t>(slots->size()));
    slots->emplace_back();
  }
  const uint32_t slot = vacant->back();
  vacant->pop_back();
  return {slot, (*slots)[slot].generation};
}

void Tracked::Vacate(RefId id) {
  Slot& slot = (*slots)[id.slot];
  // A stale id is ignored, so `Untrack` followed by the destructor vacates once.
  if (slot.generation != id.generation) return;
  slot = {nullptr, id.generation + 1};
  vacant->push_back(id.slot);
  ++departures;
}

Tracked::Tracked() : id(Reserve()) { (*slots)[id.slot].occupant = this; }

Tracked::Tracked(const Tracked& original) : id(CopyScope::Translate(original.id)) {
  // An unchanged id means no copy was announced.
  if (id == original.id) id = Reserve();
  (*slots)[id.slot].occupant = this;
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() { Vacate(id); }

CopyScope::CopyScope() { current = this; }

CopyScope::~CopyScope() {
  // Scopes do not nest: ending one leaves none current.
  current = nullptr;
  for (const auto& [original, copy] : copies)
    if (!Tracked::Resolve(copy)) Tracked::Vacate(copy);
}

void CopyScope::Announce(const Tracked& original) { copies[original.Id().slot] = Tracked::Reserve(); }

RefId CopyScope::Lookup(RefId id) const {
  const auto found = copies.find(id.slot);
  // `copies` is keyed by slot alone, so `Resolve` keeps an outdated id from matching a later
  // occupant.
  return found != copies.end() && Tracked::Resolve(id) ? found->second : id;
}

}  // namespace taviq

#include "engine/core/ref.h"

#include <vector>

namespace taviq {
namespace {

struct Slot {
  Tracked* occupant = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{1};  // Slot 0 stays empty, for null.
  std::vector<uint32_t> vacant;
};

// Never destroyed, so that a `Ref` with static storage can be read at any time.
Table& TheTable() {
  static Table& table = *new Table;
  return table;
}

RefId Reserve() {
  Table& table = TheTable();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
    table.slots.emplace_back();
  }
  const uint32_t slot = table.vacant.back();
  table.vacant.pop_back();
  return {slot, table.slots[slot].generation};
}

void Vacate(RefId id) {
  Slot& slot = TheTable().slots[id.slot];
  if (slot.generation != id.generation) return;
  slot = {nullptr, id.generation + 1};
  TheTable().vacant.push_back(id.slot);
}

}  // namespace

Tracked::Tracked() : id(Reserve()) { TheTable().slots[id.slot].occupant = this; }

Tracked::Tracked(const Tracked& original) : id(CopyScope::Translate(original.id)) {
  if (id == original.id) id = Reserve();
  TheTable().slots[id.slot].occupant = this;
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() { Vacate(id); }

Tracked* Tracked::Resolve(RefId id) {
  const Slot& slot = TheTable().slots[id.slot];
  return slot.generation == id.generation ? slot.occupant : nullptr;
}

CopyScope::CopyScope() { current = this; }

CopyScope::~CopyScope() {
  current = nullptr;
  for (const auto& [original, copy] : copies)
    if (!Tracked::Resolve(copy)) Vacate(copy);
}

void CopyScope::Announce(const Tracked& original) { copies[original.Id().slot] = Reserve(); }

RefId CopyScope::Lookup(RefId id) const {
  const auto found = copies.find(id.slot);
  return found != copies.end() && Tracked::Resolve(id) ? found->second : id;
}

}  // namespace taviq

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace taviq {

/// Names one tracked thing for ever: a slot in a table, and which of the slot's occupants is meant.
struct RefId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool operator==(const RefId&) const = default;
};

/// The base of whatever a `Ref` can point to.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked& original);
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  RefId Id() const { return id; }
  /// Counts the things that have gone: while it stands still, whatever a `Ref` resolved to is still there.
  static unsigned Departures() { return departures; }
  /// Inline, because every use of a `Ref` comes here.
  static Tracked* Resolve(RefId id) {
    if (id.slot == 0) return nullptr;  // None, which may be read before anything has been tracked.
    const Slot& slot = (*slots)[id.slot];
    return slot.generation == id.generation ? slot.occupant : nullptr;
  }

 protected:
  /// Makes every `Ref` to this read as none, ahead of the destructor.
  void Untrack();

 private:
  friend class CopyScope;

  struct Slot {
    Tracked* occupant = nullptr;
    uint32_t generation = 1;
  };
  static RefId Reserve();
  static void Vacate(RefId id);

  /// Made with the first tracked thing and never destroyed, so that a `Ref` with static storage can be read at any
  /// time. Slot 0 stays empty, for null.
  static inline std::vector<Slot>* slots = nullptr;
  static inline std::vector<uint32_t>* vacant = nullptr;
  static inline unsigned departures = 0;

  RefId id;
};

/// While one exists, a copied `Ref` to an announced original points to that original's copy instead, even if the copy
/// is made later. This is how the links inside a tree of objects follow a deep copy.
class CopyScope {
 public:
  CopyScope();
  CopyScope(const CopyScope&) = delete;
  ~CopyScope();

  void Announce(const Tracked& original);
  static RefId Translate(RefId id) { return current ? current->Lookup(id) : id; }

 private:
  RefId Lookup(RefId id) const;

  static inline CopyScope* current = nullptr;
  std::unordered_map<uint32_t, RefId> copies;
};

/// A weak pointer that reads as null once its target is destroyed. `T` may be incomplete except where a `Ref` is made
/// from a pointer or reference.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    const Tracked* tracked = target;
    id = tracked->Id();
    offset = static_cast<int32_t>(reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(tracked));
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}
  Ref(const Ref& other) noexcept : id(CopyScope::Translate(other.id)), offset(other.offset) {}
  Ref& operator=(const Ref& other) noexcept {
    id = CopyScope::Translate(other.id);
    offset = other.offset;
    return *this;
  }

  T* Get() const {
    Tracked* tracked = Tracked::Resolve(id);
    return tracked ? reinterpret_cast<T*>(reinterpret_cast<char*>(tracked) + offset) : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  RefId id;
  int32_t offset = 0;  ///< From the target's `Tracked` base to its `T`, in bytes.
};

}  // namespace taviq

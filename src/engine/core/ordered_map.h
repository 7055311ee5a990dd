/*
 * Keeps key and value pairs in one vector and searches it from the front, so a lookup takes time
 * in proportion to the size.
 */
#pragma once

#include <utility>
#include <vector>

namespace taviq {

/// A small map that iterates in the order of insertion. Adding or erasing invalidates pointers into it.
template <class Key, class Value>
class OrderedMap {
 public:
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    for (const auto& entry : entries)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    // A missing key is appended with a default value, so even reading through `[]` can grow the
    // map; `Find` looks without adding.
    return entries.emplace_back(key, Value{}).second;
  }
  bool Erase(const Key& key) {
    return std::erase_if(entries, [&](const auto& entry) { return entry.first == key; }) > 0;
  }
  void Clear() { entries.clear(); }

  int Size() const { return static_cast<int>(entries.size()); }
  bool Empty() const { return entries.empty(); }
  // Keys are mutable through this iterator. Changing one must not duplicate another, as `Find`
  // returns only the first match.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<std::pair<Key, Value>> entries;
};

}  // namespace taviq

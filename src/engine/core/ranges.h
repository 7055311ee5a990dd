#pragma once

#include <iterator>

// Lists are counted and indexed with plain ints, as stored data and the rules count.
namespace taviq {

template <class Items>
constexpr int Count(const Items& items) {
  return static_cast<int>(std::size(items));
}

template <class Items>
constexpr bool HasIndex(const Items& items, int index) {
  return index >= 0 && index < Count(items);
}

/// -1 when absent.
template <class Items, class Value>
constexpr int IndexOf(const Items& items, const Value& value) {
  int index = 0;
  for (const auto& item : items) {
    if (item == value) return index;
    ++index;
  }
  return -1;
}

template <class Items, class Value>
constexpr bool Includes(const Items& items, const Value& value) {
  return IndexOf(items, value) >= 0;
}

}  // namespace taviq

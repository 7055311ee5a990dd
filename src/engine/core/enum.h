#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` that knows its enumerators' names: `TAVIQ_ENUM(Side, None = -1, Left, Right);`
/// A value is an integer literal or an earlier enumerator. Inside a class use `TAVIQ_MEMBER_ENUM`.
#define TAVIQ_ENUM(Name, ...)                                                      \
  enum class Name { __VA_ARGS__ };                                                 \
  [[maybe_unused]] constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define TAVIQ_MEMBER_ENUM(Name, ...)                                     \
  enum class Name { __VA_ARGS__ };                                       \
  friend constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace taviq {

/// The names and values of one enumeration, in the order declared.
struct EnumTable {
  explicit EnumTable(std::string_view enumerators);

  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;
  bool Has(int value) const;

  std::vector<std::string> names;
  std::vector<int> values;
};

template <class E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumSource(E{}));
  return table;
}

template <class E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

/// The first name with this value, or else the number.
template <class E>
std::string EnumName(E value) {
  return TableOf<E>().NameOf(ToInt(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = TableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// None for a number that no enumerator has.
template <class E>
std::optional<E> EnumFromInt(int value) {
  return TableOf<E>().Has(value) ? std::optional(static_cast<E>(value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> all;
  for (const int value : TableOf<E>().values) all.push_back(static_cast<E>(value));
  return all;
}

}  // namespace taviq

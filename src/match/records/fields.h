#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace taviq {

/// Reads a separated text field by field. A missing field, or a non-number where a number belongs, spoils the reader
/// for good, so that a caller reads everything and asks `IsGood` once.
class FieldReader {
 public:
  FieldReader(std::string_view text, char separator);

  std::string Text();
  /// A number that must lie in [min, max].
  int Int(int min, int max);
  /// Runs, balls or the like.
  int Count() { return Int(0, kLargestCount); }
  /// A player's id, or -1.
  int PlayerID() { return Int(-1, kLargestCount); }
  bool Flag() { return Int(0, 1) == 1; }
  /// An enumerator, by its number.
  template <class E>
  E Enum() {
    const std::optional<E> value = EnumFromInt<E>(Count());
    if (!value) good = false;
    return value.value_or(E{});
  }

  bool AtEnd() const { return next == fields.size(); }
  bool IsGood() const { return good; }

 private:
  static constexpr int kLargestCount = 1'000'000;

  std::vector<std::string> fields;
  size_t next = 0;
  bool good = true;
};

/// Builds the text that `FieldReader` reads.
class FieldWriter {
 public:
  explicit FieldWriter(char separator) : separator(separator) {}

  FieldWriter& Add(std::string field);
  FieldWriter& Add(int number) { return Add(std::to_string(number)); }
  std::string Text() const;

 private:
  std::vector<std::string> fields;
  char separator;
};

}  // namespace taviq

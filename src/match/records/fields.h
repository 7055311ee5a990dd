#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq {

/// Reads a separated text field by field. A missing field, or a non-number where a number belongs, spoils the reader
/// for good, so that a caller reads everything and asks `IsGood` once.
class FieldReader {
 public:
  FieldReader(std::string_view text, char separator);

  std::string Text();
  int Int();
  /// A number that must lie in [min, max].
  int Int(int min, int max);
  bool Flag() { return Int(0, 1) == 1; }

  bool AtEnd() const { return !rest.has_value(); }
  bool IsGood() const { return good; }

 private:
  std::optional<std::string_view> rest;
  char separator;
  bool good = true;
};

/// Builds the text that `FieldReader` reads.
class FieldWriter {
 public:
  explicit FieldWriter(char separator) : separator(separator) {}

  FieldWriter& Add(std::string_view field);
  FieldWriter& Add(int number) { return Add(std::to_string(number)); }
  const std::string& Text() const { return text; }

 private:
  std::string text;
  char separator;
  bool first = true;
};

/// The whole of `text` as a decimal number.
std::optional<int> ParseWholeNumber(std::string_view text);

/// Every field of `text`; an empty text has none.
std::vector<std::string> SplitFields(std::string_view text, char separator);

}  // namespace taviq

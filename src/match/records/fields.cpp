#include "match/records/fields.h"

#include <charconv>

namespace taviq {

FieldReader::FieldReader(std::string_view text, char separator) : separator(separator) {
  if (!text.empty()) rest = text;
}

std::string FieldReader::Text() {
  if (!rest) {
    good = false;
    return {};
  }
  const size_t end = rest->find(separator);
  std::string field(rest->substr(0, end));
  if (end == std::string_view::npos) {
    rest.reset();
  } else {
    rest->remove_prefix(end + 1);
  }
  return field;
}

int FieldReader::Int() {
  const std::optional<int> number = ParseWholeNumber(Text());
  if (!number) good = false;
  return number.value_or(0);
}

int FieldReader::Int(int min, int max) {
  const int number = Int();
  if (number >= min && number <= max) return number;
  good = false;
  return min;
}

FieldWriter& FieldWriter::Add(std::string_view field) {
  if (!first) text += separator;
  first = false;
  text += field;
  return *this;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::vector<std::string> SplitFields(std::string_view text, char separator) {
  std::vector<std::string> fields;
  for (FieldReader reader(text, separator); !reader.AtEnd();) fields.push_back(reader.Text());
  return fields;
}

}  // namespace taviq

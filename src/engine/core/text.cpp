/*
 * Splits, joins, trims, parses and formats text without consulting the locale. The typed number
 * parsers share one template over `std::from_chars`, and `Replace` is a split followed by a join.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace taviq {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  const std::string trimmed = Trim(text);
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // `from_chars` accepts a minus but no plus, so a plus is skipped here. In "+-5" it is kept,
  // which makes the text fail instead of reading as -5.
  if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) ++first;
  Number number{};
  const auto [end, error] = std::from_chars(first, last, number);
  // Refuses overflow, leftovers as in "12px", and the "inf" and "nan" that `from_chars` reads as
  // floats.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted)
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at position 0 for ever, so it leaves the text whole.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
  return fmt::to_string(fmt::join(numbers, separator));
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank exists by now, so the search from the end cannot fail.
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
  // Inserted text is not searched again: "aba" with "a" replaced by "aa" gives "aabaa". An empty
  // `what` changes nothing.
  return Join(Split(text, what), with);
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string FormatFloat(float value) { return fmt::to_string(value); }

// The pattern's length is the least width and the characters after its point are the decimals:
// 12.5 as "000.0" has width 5 and one decimal, giving "012.5".
std::string FormatNumber(double value, std::string_view pattern) {
  const size_t point = pattern.find('.');
  const size_t decimals = point == std::string_view::npos ? 0 : pattern.size() - point - 1;
  const double unit = std::pow(10.0, static_cast<double>(decimals));
  // Rounds the magnitude, so halves move away from zero for either sign.
  const double rounded = std::round(std::abs(value) * unit) / unit;
  // The minus stands outside the padded width, so -7 as "00" is "-07". It is dropped when the
  // value rounds to zero: -0.001 as "0.00" is "0.00".
  return fmt::format("{}{:0{}.{}f}", value < 0 && rounded != 0 ? "-" : "", rounded, pattern.size(), decimals);
}

}  // namespace taviq

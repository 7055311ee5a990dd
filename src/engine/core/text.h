#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and numbers, the same in every locale.
namespace taviq {

/// Keeps empty pieces: "a__b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
/// These two change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

// The whole text must be the number, apart from blanks round it and a sign. Floats are finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as `value`: "3", "0.4".
std::string FormatFloat(float value);
/// By a pattern of zeros: 7 as "00" is "07", and 8.333 as "0.00" is "8.33".
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace taviq

#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// Forms of text that the data documents and the stored values share.
namespace taviq {

/// The whole numbers among the pieces of `text`, in order. Any other piece is skipped.
std::vector<int> ParseIds(std::string_view text, char separator = '_');

/// Runs, coins or the like: 0 unless `text` is a positive whole number, and never so large that a sum of them
/// overflows.
int ParseAmount(std::string_view text);

/// The value of the first word that `text` contains, case counting; `fallback` when it contains none. The order of the
/// words decides where one contains another.
template <class Value>
Value FirstMatch(std::string_view text, std::initializer_list<std::pair<std::string_view, Value>> words,
                 Value fallback = {}) {
  for (const auto& [word, value] : words)
    if (text.find(word) != std::string_view::npos) return value;
  return fallback;
}

}  // namespace taviq

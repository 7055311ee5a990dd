/*
 * Turns text into whole numbers without failing: unreadable pieces are skipped, and unreadable
 * amounts become 0.
 */
#include "data/data_text.h"

#include <algorithm>

#include "engine/core/text.h"

namespace taviq {

std::vector<int> ParseIds(std::string_view text, char separator) {
  std::vector<int> ids;
  for (const std::string& piece : Split(text, separator))
    if (const std::optional<int> id = ParseInt(piece)) ids.push_back(*id);
  return ids;
}

int ParseAmount(std::string_view text) {
  // Even 400 amounts at this limit add up to 2,000,000,000, which still fits a 32-bit int.
  constexpr int kLargest = 5'000'000;
  return std::clamp(ParseInt(text).value_or(0), 0, kLargest);
}

}  // namespace taviq

#include "data/data_text.h"

#include "engine/core/text.h"

namespace taviq {

std::vector<int> ParseIds(std::string_view text, char separator) {
  std::vector<int> ids;
  for (const std::string& piece : Split(text, separator))
    if (const std::optional<int> id = ParseInt(piece)) ids.push_back(*id);
  return ids;
}

}  // namespace taviq

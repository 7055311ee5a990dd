/*
 * Fields are joined by length, a space and their bytes, so that a field may itself hold spaces or
 * digits without escapes.
 */
#include "server/redis/packed_fields.h"

#include <fmt/core.h>

#include <charconv>

namespace taviq::server::redis {

std::string Pack(const std::vector<std::string>& fields) {
  std::string packed;
  for (const std::string& field : fields) packed += fmt::format("{} ", field.size()) + field;
  return packed;
}

std::vector<std::string> Unpack(std::string_view packed) {
  std::vector<std::string> fields;
  while (!packed.empty()) {
    const size_t space = packed.find(' ');
    if (space == std::string_view::npos) break;
    size_t length = 0;
    const auto [end, error] = std::from_chars(packed.data(), packed.data() + space, length);
    // `space` lies inside the text, so the subtraction cannot wrap; a length beyond the bytes left
    // ends the reading.
    if (error != std::errc() || end != packed.data() + space || length > packed.size() - space - 1) break;
    fields.emplace_back(packed.substr(space + 1, length));
    packed.remove_prefix(space + 1 + length);
  }
  return fields;
}

}  // namespace taviq::server::redis

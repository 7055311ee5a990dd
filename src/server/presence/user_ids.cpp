/*
 * Accepts user ids only as canonical positive decimals, and strips the IPv4-mapped prefix from
 * dotted addresses.
 */
#include <charconv>
#include <string>

#include "server/presence/presence.h"

namespace taviq::server {

std::optional<int32_t> ParseUserId(std::string_view text) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // Printing the id back refuses other spellings: "007" parses to 7, which prints as "7".
  if (error != std::errc() || end != text.data() + text.size() || id <= 0 || std::to_string(id) != text)
    return std::nullopt;
  return id;
}

std::string NormalAddress(std::string_view address) {
  constexpr std::string_view kMappedV4 = "::ffff:";
  if (address.starts_with(kMappedV4) && address.find('.') != std::string_view::npos)
    address.remove_prefix(kMappedV4.size());
  return std::string(address);
}

}  // namespace taviq::server

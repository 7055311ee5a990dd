#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace taviq::server::redis {

/// Texts of any bytes in one value, each after its length and a space: "3 Ann0 5 x y z".
std::string Pack(const std::vector<std::string>& fields);
/// The fields of a packed value, up to the first that does not read.
std::vector<std::string> Unpack(std::string_view packed);

}  // namespace taviq::server::redis

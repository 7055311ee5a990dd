#pragma once

#include <string>
#include <string_view>

namespace taviq {

/// The MD5 digest of `bytes` as 32 lower-case hexadecimal digits, two per byte in byte order.
std::string Md5Hex(std::string_view bytes);

}  // namespace taviq

#pragma once

#include <string>
#include <string_view>

namespace taviq {

/// The content server's name in links. It is the same at every launch, since caches and stored keys hold links; the
/// application maps it to the server in use.
inline constexpr const char* kContentOrigin = "http://content.taviq.invalid";

/// The link to a path on the content server, such as "taviq/config.json".
inline std::string ContentLink(std::string_view path) { return std::string(kContentOrigin).append("/").append(path); }

}  // namespace taviq

#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/net/wire.h"

namespace taviq {

/// A typed object of the game server's wire, for the samples: whole numbers and texts under their keys.
inline net::Object WireObject(std::initializer_list<std::pair<const char*, int32_t>> ints,
                              std::initializer_list<std::pair<const char*, const char*>> texts = {}) {
  net::Object object;
  for (const auto& [key, value] : ints) object.PutInt(key, value);
  for (const auto& [key, value] : texts) object.PutText(key, value);
  return object;
}

}  // namespace taviq

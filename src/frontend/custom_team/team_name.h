#pragma once

#include <string_view>

namespace taviq {

/// The warning that this name for the custom team earns; empty for one that is accepted.
std::string_view TeamNameWarning(std::string_view name);

}  // namespace taviq

#pragma once

#include <optional>
#include <string>

#include "framework/enums.h"

namespace taviq {

/// The scene that the Loading scene loads for this value; none for Loading itself, NONE and unknown values.
std::optional<std::string> SceneName(Scenes scene);

}  // namespace taviq

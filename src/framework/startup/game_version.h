#pragma once

namespace taviq {

/// Of this build, such as "14.7".
const char* GameVersion();

}  // namespace taviq

/*
 * Returns the version text that the build supplies as TAVIQ_VERSION.
 */
#include "framework/startup/game_version.h"

namespace taviq {

const char* GameVersion() { return TAVIQ_VERSION; }

}  // namespace taviq

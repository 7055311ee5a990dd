#pragma once

#include "engine/net/http.h"

namespace taviq {

/// Waits until the request is done or so much game time has passed, whichever is first; the request goes on.
/// To be awaited at once.
Routine WaitAtMost(const http::Request& request, float seconds);

}  // namespace taviq

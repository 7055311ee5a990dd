/*
 * Checks the request before each frame's wait, adding up frame time until the limit is passed.
 */
#include "framework/downloads/patient_wait.h"

#include "engine/core/time.h"

namespace taviq {

Routine WaitAtMost(const http::Request& request, float seconds) {
  for (float waited = 0; !request.IsDone() && waited <= seconds; waited += time::Delta()) co_await NextFrame();
}

}  // namespace taviq

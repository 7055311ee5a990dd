/*
 * Ends an object's time on screen by a delayed destroy, or by adding up frame times until they
 * exceed a limit.
 */
#include "framework/widgets/timed_objects.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace taviq {

void TimedObjectDestructor::OnStart() { Object().Destroy(delay); }

void TimedObjectDisabler::OnFrame() {
  shownFor += ignoreTimeScale ? time::RealDelta() : time::Delta();
  if (shownFor > time) SetObjectActive(false);
}

}  // namespace taviq

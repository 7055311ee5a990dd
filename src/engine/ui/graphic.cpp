/*
 * A restarted fade takes the colour it shows at that moment as its origin, so interruptions cause
 * no jump.
 */
#include "engine/ui/graphic.h"

#include "engine/core/time.h"

namespace taviq::ui {

void ColorFade::Start(Color target, float seconds) {
  from = Now();
  to = target;
  startedAt = time::RealNow();
  duration = seconds;
}

Color ColorFade::Now() const { return duration > 0 ? Lerp(from, to, (time::RealNow() - startedAt) / duration) : to; }

}  // namespace taviq::ui

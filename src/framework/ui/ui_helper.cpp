/*
 * Keeps running timers in starting order, so the first match is the owner's oldest.
 */
#include "framework/ui/ui_helper.h"

namespace taviq {

void UIHelper::StartTimer(float seconds, const Tracked& owner) { timers.emplace_back(seconds, &owner).StartTimer(); }

float UIHelper::GetTimeLeft(const Tracked& owner) const {
  for (const SimpleTimer& timer : timers) {
    if (timer.AssosiatedObj() == &owner) return timer.GetTimeLeft();
  }
  return 0;
}

void UIHelper::OnFrame() {
  // Removal comes before the update, so a timer that finishes now stays listed until the next
  // frame.
  std::erase_if(timers, [](const SimpleTimer& timer) { return timer.IsFinished() || timer.IsStopped(); });
  for (SimpleTimer& timer : timers) timer.Update();
}

}  // namespace taviq

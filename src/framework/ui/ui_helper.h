#pragma once

#include <vector>

#include "framework/core/simple_timer.h"
#include "framework/core/singleton.h"

namespace taviq {

/// Counts timers for owners that may be hidden meanwhile.
class UIHelper : public SingleTon<UIHelper> {
 public:
  void StartTimer(float seconds, const Tracked& owner);
  /// Of the owner's oldest timer; 0 when it has none.
  float GetTimeLeft(const Tracked& owner) const;

  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
  void OnFrame() override;

 private:
  std::vector<SimpleTimer> timers;
};

}  // namespace taviq

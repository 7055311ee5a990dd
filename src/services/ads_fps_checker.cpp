/*
 * Averages the frame rate over windows of `duration` seconds. A window below `minFPS` raises the
 * static block flags, which hold until a delayed reset starts measuring again.
 */
#include "services/ads_fps_checker.h"

#include "engine/core/time.h"
#include "framework/game_manager.h"

namespace taviq {

void AdsFPSChecker::OnFrame() {
  constexpr float kSmoothing = 0.1f;
  smoothedFrameSeconds = Lerp(smoothedFrameSeconds, time::RealDelta(), kSmoothing);
  if (!isMeasuring) return;
  windowSeconds += time::RealDelta();
  // The frame that ends a window is not counted in it.
  if (windowSeconds > duration) return Judge();
  if (smoothedFrameSeconds <= 0) return;
  rateSum += 1 / smoothedFrameSeconds;
  ++frameCount;
}

void AdsFPSChecker::Judge() {
  // With the defaults, an average of 18 blocks for 26 seconds; 20 exactly passes.
  if (frameCount == 0 || rateSum / static_cast<float>(frameCount) >= minFPS) return ResetTimer();
  isMeasuring = false;
  isAdsBlocked = isReplayBlock = true;
  GameManager::Instance()->SetUserSelectedDisableReplay(true);
  Invoke(&AdsFPSChecker::ResetTimer, 2 * duration);
}

void AdsFPSChecker::ResetTimer() {
  smoothedFrameSeconds = rateSum = windowSeconds = 0;
  frameCount = 0;
  isAdsBlocked = isReplayBlock = false;
  isMeasuring = true;
}

}  // namespace taviq

#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Watches the frame rate, and spares a slow device the banner and the replays.
class AdsFPSChecker : public Component {
 public:
  static inline bool isAdsBlocked = false;
  static inline bool isReplayBlock = false;

  float duration = 13;  ///< Seconds of one measuring window.
  float minFPS = 20;

 private:
  void OnStart() override { ResetTimer(); }
  void OnFrame() override;
  void OnDestroy() override { isAdsBlocked = isReplayBlock = false; }
  void Judge();
  void ResetTimer();

  float smoothedFrameSeconds = 0;
  float rateSum = 0;
  int frameCount = 0;
  float windowSeconds = 0;
  bool isMeasuring = false;
};

/// Counts adverts up to a maximum.
class OmbrelAdsLimiter {
 public:
  explicit OmbrelAdsLimiter(int maximum) : maximum(maximum) {}

  void IncrementCounter() { ++counter; }
  bool IsMaxLimitReached() const { return counter >= maximum; }

 private:
  int maximum;
  int counter = 0;
};

}  // namespace taviq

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
  void OnStart() override;
  void OnFrame() override;
  void ResetTimer();

  float smoothedFrameSeconds = 0;
  float rateSum = 0;
  int frameCount = 0;
  float windowSeconds = 0;
  bool isMeasuring = false;
};

}  // namespace taviq

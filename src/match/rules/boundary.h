#pragma once

#include <cstdint>

namespace taviq {

/// Metres from the scoring centre.
struct ScoringRings {
  float singleRadius = 25;
  float doubleRadius = 40;
  float trippleRadius = 54;
  float fourRadius = 76;
};

/// 6, 4, or the 0 to 3 runs that the timed modes give for distance, for a ball that ended `distance` from the centre
/// after first landing `firstBounceDistance` from it.
int RunsByDistance(const ScoringRings& rings, float distance, float firstBounceDistance);

struct MetreBand {
  int shortest = 0;
  int longest = 0;
};

/// The band from which the announced length of a six is drawn.
MetreBand SixDistanceBand(float predictedLandingDistance);
/// The length of a six within `band` for a draw that two devices share, so that both announce the same.
int SixDistanceOfDraw(MetreBand band, uint32_t draw);

}  // namespace taviq

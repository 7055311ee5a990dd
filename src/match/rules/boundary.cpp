/*
 * Turns distances from the scoring centre into runs, and into the announced length of a six.
 */
#include "match/rules/boundary.h"

#include <algorithm>

namespace taviq {

int RunsByDistance(const ScoringRings& rings, float distance, float firstBounceDistance) {
  // With the default rings, a ball ending at 80 m scores 6 if it first landed at 77 and 4 if at
  // 60.
  if (distance >= rings.fourRadius) return firstBounceDistance >= rings.fourRadius ? 6 : 4;
  if (distance >= rings.trippleRadius) return 3;
  if (distance >= rings.doubleRadius) return 2;
  return distance >= rings.singleRadius ? 1 : 0;
}

MetreBand SixDistanceBand(float predictedLandingDistance) {
  if (predictedLandingDistance >= 351) return {125, 149};
  if (predictedLandingDistance >= 181) return {100, 124};
  return {82, 99};
}

int SixDistanceOfDraw(MetreBand band, uint32_t draw) {
  // Both ends count: {82, 99} has width 18, so draw 40 gives 82 + 40 % 18 = 86. The minimum of 1
  // avoids a modulo by zero.
  const auto width = static_cast<uint32_t>(std::max(band.longest - band.shortest + 1, 1));
  return band.shortest + static_cast<int>(draw % width);
}

}  // namespace taviq

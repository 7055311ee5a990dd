/*
 * Steps a 64-bit state, scrambles it into each output and narrows that to a range. The free
 * functions share one source, so a draw by one caller shifts what the next gets.
 */
#include "engine/core/random.h"

namespace taviq {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Int(int low, int high) {
  // Draws nothing, so the stream does not advance.
  if (high <= low) return low;
  // Widened first, because `high - low` can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomSource::Float(float low, float high) {
  constexpr int kMantissaBits = 24;
  return low + (high - low) * static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

namespace random {
namespace {
RandomSource source;
}

void Seed(uint64_t seed) { source = RandomSource(seed); }
int Int(int low, int high) { return source.Int(low, high); }
float Float(float low, float high) { return source.Float(low, high); }

}  // namespace random
}  // namespace taviq

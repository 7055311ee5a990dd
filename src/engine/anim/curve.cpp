/*
 * Evaluates keyed curves as cubics that pass through their keys. At finds the two keys around a
 * time and blends their values, with the slopes that SlopeAt derives from the neighbouring keys.
 */
#include "engine/anim/curve.h"

#include <algorithm>

namespace taviq {
namespace {

float Secant(const Curve::Key& from, const Curve::Key& to) {
  return to.seconds > from.seconds ? (to.value - from.value) / (to.seconds - from.seconds) : 0;
}

/// The harmonic mean of the slopes on either side of a key, which is what keeps a cubic from overshooting.
float MonotoneSlope(float before, float after) {
  // Slopes 1 and 3 give 1.5. Where the curve turns or is flat on one side the slope is 0, so the
  // key stays the peak.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::SlopeAt(size_t key) const {
  // Needs two keys or more, which At ensures by returning early otherwise.
  const size_t last = keys.size() - 1;
  if (key > 0 && key < last) return MonotoneSlope(Secant(keys[key - 1], keys[key]), Secant(keys[key], keys[key + 1]));
  if (ends == Ends::Eased) return 0;
  const float opening = Secant(keys[0], keys[1]);
  const float closing = Secant(keys[last - 1], keys[last]);
  // Both ends get the same slope, so one lap runs smoothly into the next.
  if (ends == Ends::Periodic) return MonotoneSlope(closing, opening);
  return key == 0 ? opening : closing;
}

float Curve::At(float seconds) const {
  if (keys.empty()) return 0;
  if (seconds <= keys.front().seconds) return keys.front().value;
  // Written as a negation so that NaN also ends here and not in the search.
  if (!(seconds < keys.back().seconds)) return keys.back().value;

  const size_t next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds) - keys.begin();
  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  // Above zero, since `from` is at or before `seconds` and `to` is after it.
  const float span = to.seconds - from.seconds;
  const float t = (seconds - from.seconds) / span;
  const float rest = 1 - t;
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

void Curve3::Add(float seconds, glm::vec3 value) {
  x.Add(seconds, value.x);
  y.Add(seconds, value.y);
  z.Add(seconds, value.z);
}

}  // namespace taviq

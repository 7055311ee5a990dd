/*
 * Implements the vector, angle and rotation helpers on top of glm. Private templates hold the
 * arithmetic once, and the float, `Vec2` and `Vec3` overloads forward to them. `AngleAxis` and
 * `LookRotation` normalise first and take a zero vector coming back as no direction, hence
 * identity.
 */
#include "engine/core/math.h"

#include <cmath>

namespace taviq {
namespace {

constexpr float kTiny = 1e-6f;

template <class V>
V StepTowards(V from, V to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative `maxStep`, which moves away from the target: from 2 to 5
  // by -1 gives 1.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// Evaluates the exact path of a critically damped spring, so splitting a step changes nothing but
// rounding. From 0 to 1 at rest with both times 1, `omega` is 2, `push` is -2 and the result is 1
// - 3 * exp(-2), about 0.59.
template <class V>
V Damp(V from, V to, V& velocity, float smoothSeconds, float deltaSeconds) {
  // The floor keeps `omega` finite when `smoothSeconds` is 0.
  const float omega = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-omega * deltaSeconds);
  const V gap = from - to;
  const V push = (velocity + omega * gap) * deltaSeconds;
  velocity = (velocity - omega * push) * decay;
  return to + (gap + push) * decay;
}

template <class V>
V UnitOrZero(V v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : V(0);
}

// Avoids crossing nearly parallel vectors, whose product shrinks towards zero.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.z) < 0.9f ? kForward : kUp, unit)); }

}  // namespace

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float MoveTowards(float from, float to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // `Slerp` clamps its fraction, so a negative `maxDegrees` stays at `from` instead of turning
  // away.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
  return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
  return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Floor brings negatives into range: -30 over 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative can round up to `length` itself, which must read as 0; NaN ends up there too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// Folds a double span: 4 over length 3 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(double value) {
  constexpr double kLimit = 2147483647;
  // Casting an out-of-range double or NaN to int is undefined, so both are dealt with first.
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Unlike acos, atan2 stays precise near 0 and 180. Adding 0 turns a dot product of -0 into +0,
// without which zero vectors could give 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg; }

float Angle(Quat a, Quat b) {
  const Quat between = glm::conjugate(a) * b;
  // A quaternion and its negation are the same rotation; the absolute `w` picks the shorter turn.
  return 2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Facing straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
    // turn and roll stays 0.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Rounding noise just below 0 must not read as 360.
  const auto wrap = [](float angle) { return std::abs(angle) < kTiny ? 0 : Repeat(angle * kRadToDeg, 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` was zero or parallel to `forward`.
  if (right == Vec3(0)) right = AnyPerpendicular(forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // Opposite directions fix no axis, and the sum below would be close to a zero quaternion.
  if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(from));
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace taviq

#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with y up, in metres; angles are degrees. Positive yaw turns +z towards +x and positive pitch
// looks down. Vectors start at zero and rotations at identity.
namespace taviq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Channels from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  static constexpr Color Hex(int rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).WithAlpha(alpha);
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1 and brighter above; alpha stays.
  constexpr Color Shade(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0}, kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kYellow{1, 0.92f, 0.016f};
}  // namespace colors

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// `t` is clamped to 0..1 in all of these.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Quat Slerp(Quat a, Quat b, float t);

/// Where `value` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
/// Eases 0..1 in and out.
constexpr float Smooth(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }

// These step at most `maxStep` and land exactly on the target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// A critically damped approach that arrives in about `smoothSeconds`; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// `value` folded back and forth over 0..length.
float PingPong(float value, float length);
/// The shortest turn from one heading to another, in -180..180.
float DeltaAngle(float from, float to);
/// Rounds halves to the even neighbour.
int RoundToInt(double value);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
bool IsFinite(Vec3 v);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// The inverse of `Euler`, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

}  // namespace taviq

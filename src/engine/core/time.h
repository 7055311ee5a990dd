#pragma once

#include <cstdint>

namespace taviq {

/// The engine's clocks, in seconds. "Real" time ignores the time scale; under a script it is simulated like the rest.
namespace time {

inline constexpr float kPhysicsStep = 0.02f;

/// Scaled length of this frame; inside a physics step, the step.
float Delta();
float RealDelta();
/// Since the start of the application.
float Now();
float RealNow();
int Frame();

float Scale();
void SetScale(float scale);
/// Stops scaled time whatever the scale, which stays the game's to set: for something that covers the game.
void SetSuspended(bool suspended);

/// The device's clock, in seconds since 1970 (UTC).
int64_t UnixNow();

// For the main loop.
void Reset(int64_t unixSeconds);
void BeginFrame(float realSeconds);
/// True once for each physics step that is due; `Delta` is the step until it answers false.
bool NextPhysicsStep();
/// How far the frame lies between the last physics step and the next, 0..1.
float PhysicsBlend();

}  // namespace time

/// A moment on the calendar, with no time zone.
struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  static DateTime FromUnix(int64_t seconds);
  int64_t ToUnix() const;
  bool IsValid() const;
  bool operator==(const DateTime&) const = default;
};

}  // namespace taviq

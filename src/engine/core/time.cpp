/*
 * Keeps the process's single set of clocks and converts between Unix seconds and calendar fields.
 * BeginFrame moves the clocks once per frame and adds the scaled frame length to a debt of physics
 * time. NextPhysicsStep pays that debt in fixed steps, and PhysicsBlend reads what is left of it,
 * so it belongs after the loop of steps.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace taviq {
namespace time {
namespace {

struct Clock {
  int64_t unixStart = 0;
  double now = 0;
  double realNow = 0;
  // Carried from frame to frame: a frame of 0.05 s runs two steps of 0.02 and leaves 0.01, which
  // is a blend of 0.5.
  double physicsOwed = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int frame = 0;
  bool inPhysicsStep = false;
  bool suspended = false;
} clock;

}  // namespace

float Delta() { return clock.inPhysicsStep ? kPhysicsStep : clock.delta; }
float RealDelta() { return clock.realDelta; }
float Now() { return static_cast<float>(clock.now); }
float RealNow() { return static_cast<float>(clock.realNow); }
int Frame() { return clock.frame; }
float Scale() { return clock.scale; }
void SetScale(float scale) { clock.scale = std::max(scale, 0.0f); }
void SetSuspended(bool suspended) { clock.suspended = suspended; }
int64_t UnixNow() { return clock.unixStart + static_cast<int64_t>(clock.realNow); }

// Names one field only, so the others go back to their defaults: scale 1, frame 0, not suspended.
void Reset(int64_t unixSeconds) { clock = {.unixStart = unixSeconds}; }

void BeginFrame(float realSeconds) {
  // After a hitch the game slows down rather than leaping.
  constexpr float kLongestFrame = 0.1f;
  ++clock.frame;
  clock.realDelta = realSeconds;
  clock.realNow += realSeconds;
  // Cut before scaling: 0.5 real seconds at scale 2 give 0.2, while realNow still gains the full
  // 0.5.
  clock.delta = clock.suspended ? 0 : std::min(realSeconds, kLongestFrame) * clock.scale;
  clock.now += clock.delta;
  clock.physicsOwed += clock.delta;
}

bool NextPhysicsStep() {
  clock.inPhysicsStep = clock.physicsOwed >= kPhysicsStep;
  if (clock.inPhysicsStep) clock.physicsOwed -= kPhysicsStep;
  return clock.inPhysicsStep;
}

float PhysicsBlend() { return static_cast<float>(clock.physicsOwed) / kPhysicsStep; }

}  // namespace time

namespace {

std::chrono::year_month_day CalendarDay(const DateTime& moment) {
  return std::chrono::year(moment.year) / moment.month / moment.day;
}

}  // namespace

DateTime DateTime::FromUnix(int64_t seconds) {
  const std::chrono::sys_seconds moment{std::chrono::seconds(seconds)};
  // Rounds towards the past before 1970 too, so the second of the day is not negative: -1 becomes
  // 23:59:59 on 31 December 1969.
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const auto ofDay = static_cast<int>((moment - midnight).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          ofDay / 3600,
          ofDay / 60 % 60,
          ofDay % 60};
}

int64_t DateTime::ToUnix() const {
  const std::chrono::sys_seconds midnight = std::chrono::sys_days(CalendarDay(*this));
  return midnight.time_since_epoch().count() + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

bool DateTime::IsValid() const {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first because chrono keeps a month or day in a type too narrow for an
  // arbitrary int; ok() then refuses days such as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && CalendarDay(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

}  // namespace taviq

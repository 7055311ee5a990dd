#pragma once

#include <cstdint>
#include <ctime>

namespace taviq::server {

/// Where the weekly contest stands at a moment. Weeks run from Monday 00:00 UTC for seven days, one after another,
/// numbered from 1; a contest day is a UTC day.
struct ContestCalendar {
  bool isRunning = false;
  int32_t week = 0;                   ///< 0 before the first week.
  int32_t prevWeek = 0;               ///< 0 when there is none.
  int32_t currentDay = 0;             ///< 1 to 7 while running.
  int32_t timeLeft = 0;               ///< Seconds until the week ends, or until the first one starts.
  int32_t currentDaySecondsLeft = 0;  ///< Seconds until the contest day ends.
};

/// Monday, 1 January 2024, 00:00 UTC: the start of week 1.
inline constexpr std::time_t kFirstWeekStart = 1704067200;
inline constexpr int32_t kDaySeconds = 24 * 60 * 60;
inline constexpr int32_t kWeekSeconds = 7 * kDaySeconds;

ContestCalendar CalendarAt(std::time_t now);

}  // namespace taviq::server

/*
 * Works out by integer arithmetic from kFirstWeekStart which contest week and day a moment falls
 * in, and the seconds left of each.
 */
#include "server/contest/contest_calendar.h"

namespace taviq::server {

ContestCalendar CalendarAt(std::time_t now) {
  if (now < kFirstWeekStart) {
    const auto untilStart = static_cast<int32_t>(kFirstWeekStart - now);
    return {.timeLeft = untilStart, .currentDaySecondsLeft = untilStart % kDaySeconds};
  }
  const std::time_t since = now - kFirstWeekStart;
  const auto intoWeek = static_cast<int32_t>(since % kWeekSeconds);
  const auto week = static_cast<int32_t>(since / kWeekSeconds) + 1;
  // At 90000 seconds into a week, currentDay is 90000 / 86400 + 1 = 2, with 86400 - 3600 = 82800
  // seconds left.
  return {.isRunning = true,
          .week = week,
          .prevWeek = week - 1,
          .currentDay = intoWeek / kDaySeconds + 1,
          .timeLeft = kWeekSeconds - intoWeek,
          .currentDaySecondsLeft = kDaySeconds - intoWeek % kDaySeconds};
}

}  // namespace taviq::server

/*
 * Measures elapsed milliseconds on the steady clock and reports durations of 5 or more to stderr.
 */
#pragma once
#include <chrono>
#include <cstdio>
namespace probe {
inline double Ms(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}
inline void Slow(const char* what, double ms, long extra = 0) {
  if (ms < 5) return;
  /* Steady-clock seconds, not the time of day. */
  const double at = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  std::fprintf(stderr, "PROBE %.3f %s %.1f ms (%ld)\n", at, what, ms, extra);
}
}

/*
 * Counts the branches taken between Begin() and End() in one shared table, which End() then merges
 * into the caller's map.
 */
#include "fuzz/coverage.h"

#include <bit>
#include <cstring>

namespace taviq::coverage {
namespace {

uint8_t hits[sizeof(Map)];
uintptr_t previousPlace = 0;

}  // namespace

void Begin() {
  std::memset(hits, 0, sizeof hits);
  previousPlace = 0;
}

[[gnu::no_sanitize("address", "undefined")]] bool End(Map& seen) {
  bool isNew = false;
  uint8_t* known = seen.data();
  for (size_t branch = 0; branch < sizeof hits; ++branch) {
    if (hits[branch] == 0) continue;
    // Keeps the highest bit, so 5 hits count as 4. The map gathers these bits, and 7 hits after 5
    // are nothing new.
    const uint8_t magnitude = std::bit_floor(hits[branch]);
    isNew |= (known[branch] & magnitude) == 0;
    known[branch] |= magnitude;
  }
  return isNew;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the compiler calls.
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
  constexpr uintptr_t kScatter = 0x9E3779B97F4A7C15;
  const uintptr_t place = reinterpret_cast<uintptr_t>(__builtin_return_address(0)) * kScatter >> 48;
  uint8_t& count = hits[place ^ previousPlace];
  // Stops at 255, since wrapping round to 0 would look like a branch never taken.
  count += count < UINT8_MAX;
  // Halved, so that going from one place to another and going back land on different bytes.
  previousPlace = place >> 1;
}

}  // namespace taviq::coverage

#pragma once

#include <array>
#include <cstdint>

// The sanitize preset has the compiler report each branch that a reader takes. In other builds nothing is counted.
namespace taviq::coverage {

/// One byte for each branch, by a hash of its place.
using Map = std::array<uint8_t, 1 << 16>;

/// Counts from zero.
void Begin();
/// Notes in `seen` the branches taken since, each with the order of magnitude of its count. True if any of it is new.
bool End(Map& seen);

}  // namespace taviq::coverage

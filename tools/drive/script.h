#pragma once

#include <cstdint>
#include <iosfwd>

namespace taviq {

class Driver;

/// Runs one command a line; blank lines and those that start with '#' are skipped. Results go to `out`, one JSON
/// object a line. It stops at the first line that fails, which the driver's `Failure` then names.
bool RunScript(Driver& driver, std::istream& script, std::ostream& out, uint64_t seed = 1);

}  // namespace taviq

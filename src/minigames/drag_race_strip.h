#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace taviq {

class Bundle;

/// The drag strip as the race bundle describes it, in its entry "DragRace". A bundle is data: this reads numbers,
/// colours and names within their limits, and nothing that it reads is run, loaded as a type, or used as a path.
struct DragStrip {
  static constexpr const char* kEntry = "DragRace";

  /// None, with a warning, unless the document is whole and every value is within its limits. A picture that it
  /// names must be in the bundle.
  static std::optional<DragStrip> Read(std::string_view document, const Bundle* bundle = nullptr);
  /// From the bundle's own entry.
  static std::optional<DragStrip> Of(const Bundle& bundle);

  std::string title;
  float length = 402;  ///< Metres, from the start line to the finish.
  float width = 16;    ///< Metres of tarmac.
  int lanes = 2;
  Color sky, ground, tarmac, lines, barrier;
  std::string banner;  ///< A picture of the bundle over the start, or empty.
};

}  // namespace taviq

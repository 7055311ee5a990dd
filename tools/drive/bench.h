#pragma once

#include <optional>
#include <string>

namespace taviq {

class Driver;

struct BenchReport {
  std::string ToJson() const;

  double fps = 0;
  double p99Milliseconds = 0;
  int triangles = 0;  ///< In the fullest frame.
  double rssMegabytes = 0;
  int videoFrames = -1;  ///< Written to the screen recording; -1 when none was made.
};

/// Draws every frame, as fast as it can, while the expert plays `seconds` of the match that is on or loading. Timing
/// starts after a first frame in the stadium, which makes the meshes and textures. `records` records the screen
/// meanwhile, as the video task does, into "Videos/bench.mp4" in the data folder.
std::optional<BenchReport> RunBench(Driver& driver, float seconds, bool records = false);

/// Of this process.
double ResidentMegabytes();

}  // namespace taviq

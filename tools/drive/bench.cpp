/*
 * Times every frame of a match while the expert Autoplay plays it, and reduces the times to one
 * report. A hook on the driver gathers the samples, so drawing and the hook are switched on before
 * play and off again after it.
 */
#include "drive/bench.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "drive/autoplay.h"
#include "drive/driver.h"
#include "engine/core/time.h"
#include "engine/render/render.h"
#include "engine/render/screen_recorder.h"
#include "engine/storage/files.h"
#include "match/in_game_manager.h"

namespace taviq {

std::string BenchReport::ToJson() const {
  // The fragment brings its own comma, so the JSON is valid with or without it.
  const std::string video = videoFrames < 0 ? "" : fmt::format(R"(,"video_frames":{})", videoFrames);
  return fmt::format(R"({{"fps":{:.1f},"p99_ms":{:.1f},"triangles":{},"rss_mb":{:.1f}{}}})", fps, p99Milliseconds,
                     triangles, rssMegabytes, video);
}

std::optional<BenchReport> RunBench(Driver& driver, float seconds, bool records) {
  using Clock = std::chrono::steady_clock;
  if (!driver.GetEngine().EnsureGraphics()) {
    driver.Fail(driver.GetEngine().Failure());
    return std::nullopt;
  }
  if (!driver.Until([] { return InGameManager::Instance() != nullptr; })) return std::nullopt;
  driver.draws = true;
  driver.Step();
  if (records) {
    files::Write("Videos/.keep", "");
    if (!render::StartRecordingScreen(files::DataFolder() + "/Videos/bench.mp4")) {
      driver.Fail("the screen recording did not start");
      return std::nullopt;
    }
  }

  BenchReport report;
  std::vector<double> milliseconds;
  Clock::time_point last = Clock::now();
  driver.afterFrame = [&] {
    const Clock::time_point now = Clock::now();
    // Measures from the end of one frame to the end of the next, game logic and touches included.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count());
    report.triangles = std::max(report.triangles, render::TrianglesDrawn());
  };
  driver.Step();
  const float end = time::RealNow() + seconds;
  const bool played = Autoplay(driver, Skill::expert).PlayUntil([end] { return time::RealNow() >= end; });
  // The hook refers to local variables here, so it must be gone before the function returns.
  driver.afterFrame = nullptr;
  driver.draws = false;
  // Stopped before the check on play, so a stuck match still closes its recording.
  if (records) report.videoFrames = render::StopRecordingScreen();
  if (!played) return std::nullopt;

  std::ranges::sort(milliseconds);
  // Frames over total time, not the mean of each frame's rate: 10, 10 and 20 ms give 3000 / 40 =
  // 75.
  report.fps = 1000.0 * static_cast<double>(milliseconds.size()) /
               std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
  // Of 200 sorted times this takes index 198, the second longest.
  report.p99Milliseconds = milliseconds[milliseconds.size() * 99 / 100];
  report.rssMegabytes = ResidentMegabytes();
  return report;
}

double ResidentMegabytes() {
  double total = 0, residentPages = 0;
  // The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100
  // MB.
  std::ifstream("/proc/self/statm") >> total >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace taviq

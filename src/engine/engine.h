#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace taviq {

class Window;

struct EngineOptions {
  enum class Display {
    None,    ///< Nothing is drawn, until `EnsureGraphics`.
    Window,  ///< With sound, input and the real clock.
  };

  Display display = Display::None;
  std::string title;
  IVec2 size{1280, 720};
  bool fullscreen = false;
  std::string dataFolder;  ///< Empty makes a temporary one, which goes with the engine.
  uint64_t seed = 1;
  int64_t unixTime = 0;  ///< What the device's clock reads at the start; 0 asks the system.
  /// For `Step`: 0 holds the simulated clock while network requests are in flight, so that the same seed gives the
  /// same game; above 0 the clock runs that many times as fast as the wall clock, and waits for nothing.
  float pace = 0;
};

/// Owns the main loop and everything under it. One exists at a time; a test makes one and steps it.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  ~Engine();

  /// Opens the window, or without one an off-screen GL context. On failure false, with the reason in `Failure`.
  bool EnsureGraphics();
  const std::string& Failure() const { return failure; }

  /// Runs on the real clock until the game quits or the window closes.
  void Run();
  /// One frame on the simulated clock.
  void Step(bool draw = false);
  /// Frames, until this much real time has passed on the simulated clock.
  void Advance(float seconds);
  /// Tells the game that it went to the background or came back.
  void SetPaused(bool inBackground);

 private:
  void Frame(float realSeconds, bool draw);

  EngineOptions options;
  std::unique_ptr<Window> window;
  std::string failure;
  double pacedSeconds = 0;  ///< Simulated, since the first paced step.
  std::chrono::steady_clock::time_point pacedSince;
  bool ownsDataFolder = false;
  bool paused = false;
};

}  // namespace taviq

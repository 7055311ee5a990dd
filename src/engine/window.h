#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

struct SDL_Window;

namespace taviq {

/// The window, or its off-screen stand-in, with a GL ES 3.0 context.
class Window {
 public:
  /// Null, with the reason in `failure`, when there is no display or no GL.
  static std::unique_ptr<Window> Open(const EngineOptions& options, std::string& failure);

  Window() = default;
  Window(const Window&) = delete;
  ~Window();

  /// Hands the system's events to `input` and `application`, and tells when the game leaves or regains the screen.
  void PumpEvents(const std::function<void(bool paused)>& onPause);
  void Present();

 private:
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace taviq

/*
 * Runs the game frame by frame, either on the real clock through Run or on a simulated one through
 * Step and Advance. Both ways poll the network first and then call Frame, which fixes the order of
 * input, physics, scene phases, drawing and saving. The constructor resets the process-wide
 * services that Frame relies on and opens the data folder; the destructor unloads the scene before
 * it closes preferences, sound and rendering.
 */
#include "engine/engine.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/net/game_link.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/render/screen_recorder.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "engine/window.h"

namespace taviq {
namespace {

float TargetFrameSeconds() { return 1 / static_cast<float>(application::TargetFrameRate()); }

/// Wall time that a paced step may fall behind its schedule before the schedule moves on without it.
constexpr std::chrono::milliseconds kMostPaceLag{50};

/// Painting a scene's pictures leaves holes in the heap, which the allocator would otherwise keep from the system.
void ReturnFreeMemory() {
#ifdef __GLIBC__
  constexpr int kFramesApart = 150;
  if (time::Frame() % kFramesApart == 0) malloc_trim(0);
#endif
}

std::string MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "taviq-XXXXXX";
  // mkdtemp writes the folder's name over the X's in place, so on success pattern holds the
  // finished path.
  return mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

// Members are initialised in the order of their declaration, so options is filled when
// ownsDataFolder reads it. The flag must be taken before the body replaces an empty folder name.
Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)), ownsDataFolder(options.dataFolder.empty()) {
  application::Reset();
  application::SetScreenSize(options.size);
  random::Seed(options.seed);
  time::Reset(options.unixTime != 0 ? options.unixTime : std::time(nullptr));

  if (ownsDataFolder) options.dataFolder = MakeTemporaryFolder();
  std::error_code reportedByTheStore;
  std::filesystem::create_directories(options.dataFolder, reportedByTheStore);
  files::SetDataFolder(options.dataFolder);
  prefs::Open(options.dataFolder + "/preferences.db");
}

Engine::~Engine() {
  application::Quit();
  World::Get().Broadcast(&Component::OnAppQuit);
  scenes::Unload();
  // Closed before the folder that holds its database is removed below.
  prefs::Close();
  audio::CloseDevice();
  // The window is a member and outlives this body, so rendering stops while it still exists.
  if (window) render::Stop();
  std::error_code ignored;
  if (ownsDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
}

bool Engine::EnsureGraphics() {
  if (window) return true;
  window = Window::Open(options, failure);
  if (window) render::Start();
  return window != nullptr;
}

// Needs the window that EnsureGraphics opens, since events are pumped from it without a check.
void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<float>;
  audio::OpenDevice();
  for (Clock::time_point last = Clock::now(); !application::IsQuitting();) {
    std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(Duration(TargetFrameSeconds())));
    window->PumpEvents([this](bool inBackground) { SetPaused(inBackground); });
    const Clock::time_point now = Clock::now();
    // Measured even while paused, so last keeps moving and the first frame after a pause does not
    // count the rounds that were skipped.
    const Duration elapsed = now - std::exchange(last, now);
    if (paused) continue;
    http::Poll(false);
    net::Poll(false);
    Frame(elapsed.count(), true);
  }
}

void Engine::Step(bool draw) {
  const bool isPaced = options.pace > 0;
  http::Poll(!isPaced);
  net::Poll(!isPaced);
  // An undrawn step does not reach EnsureGraphics; when graphics cannot be opened, the frame still
  // runs, undrawn.
  Frame(TargetFrameSeconds(), draw && EnsureGraphics());
  if (!isPaced) return;
  using Clock = std::chrono::steady_clock;
  if (pacedSeconds == 0) pacedSince = Clock::now();
  pacedSeconds += TargetFrameSeconds();
  // At pace 2, a total of 3 simulated seconds is due 1.5 wall seconds after pacedSince.
  const std::chrono::duration<double> wall(pacedSeconds / options.pace);
  const Clock::time_point due = pacedSince + std::chrono::duration_cast<Clock::duration>(wall);
  // A process that was held up (stopped, or waiting for its script) goes on at its pace from now, as a game that
  // stalled would, rather than racing through the time that it missed.
  if (const Clock::duration late = Clock::now() - due; late > kMostPaceLag) {
    // Moves the whole schedule, so the next step is due one paced frame from about now. A smaller
    // lag is left alone, and the following steps make it up by sleeping less.
    pacedSince += late;
  } else {
    std::this_thread::sleep_until(due);
  }
}

void Engine::Advance(float seconds) {
  for (int frames = RoundToInt(seconds / TargetFrameSeconds()); frames > 0; --frames) Step();
}

void Engine::SetPaused(bool inBackground) {
  // A repeated call with the same value ends here, so components hear of changes only.
  if (std::exchange(paused, inBackground) == inBackground) return;
  World::Get().Broadcast([&](Component& component) { component.OnAppPause(inBackground); });
  audio::SetListenerPaused(inBackground);
  // Run skips Frame while paused, so sound and preferences are brought up to date here instead.
  audio::Update();
  prefs::Commit();
}

void Engine::Frame(float realSeconds, bool draw) {
  World& world = World::Get();
  time::BeginFrame(realSeconds);
  input::BeginFrame();
  ui::ProcessInput();
  physics::DispatchPointer();

  // May run no step or several: at 1/60 s and scale 1 the first frame owes 0.0167 s and runs none,
  // the second owes 0.0333 s and runs one.
  while (time::NextPhysicsStep()) {
    physics::BeginStep();
    world.Run(World::Phase::PhysicsStep);
    physics::EndStep();
    world.scheduler.ResumeAll(Wait::Kind::PhysicsStep);
  }
  world.Run(World::Phase::Frame);
  world.scheduler.RunFrame();
  world.Run(World::Phase::Animate);
  world.Run(World::Phase::AfterMovement);

  if (draw) {
    render::DrawFrame();
    render::OnFrameDrawn(realSeconds);
    window->Present();
    ReturnFreeMemory();
  } else {
    render::OnFrameNotDrawn();
  }

  world.Run(World::Phase::EndOfFrame);
  world.scheduler.ResumeAll(Wait::Kind::EndOfFrame);
  world.Collect();
  // Comes after the phases and the scheduler, so that they finish the frame on the scene they
  // began with.
  scenes::SwitchIfDue();
  audio::Update();
  prefs::Commit();
}

}  // namespace taviq

/*
 * Records the drawn screen into numbered files and tells one listener how the overlay's state
 * changes. A successful start reports shown and then started, and stopping reports stopped.
 * Whether a recording is under way is asked of the renderer each time, so no flag here can
 * disagree with it.
 */
#include "services/ombrel_video.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/screen_recorder.h"
#include "engine/storage/files.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

constexpr const char* kVideoFolder = "Videos";

void Say(const std::string& message) {
  log::Info("{}", message);
  // Without a screen manager the message goes to the log alone.
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowToastMessage(message);
}

/// The first free name, so that no recording overwrites another.
std::string NextVideoName() {
  for (int number = 1;; ++number) {
    // With 001 and 002 taken this gives match_003.mp4; a deleted number is used again. The padding
    // is a minimum, so 1000 follows 999.
    std::string name = fmt::format("{}/match_{:03}.mp4", kVideoFolder, number);
    if (!files::Exists(name)) return name;
  }
}

}  // namespace

OmbrelVideo& OmbrelVideo::Get() {
  static OmbrelVideo video;
  return video;
}

bool OmbrelVideo::IsCaptureSupported() const { return render::AreFramesDrawn(); }

void OmbrelVideo::IsCaptureAvailable(const std::function<void(Status, bool)>& onAnswer) const {
  if (!IsCaptureSupported()) return onAnswer(Status::NotSupported, false);
  // The status says that capture is supported; the second value says whether it is free now.
  onAnswer(Status::Success, !render::IsRecordingScreen());
}

void OmbrelVideo::GetCaptureCapabilities(const std::function<void(Status, const Capabilities&)>& onAnswer) const {
  if (!IsCaptureSupported()) return onAnswer(Status::NotSupported, {});
  onAnswer(Status::Success, {.writeStorage = true, .captureToFile = true, .standardQuality = true});
}

void OmbrelVideo::ShowCaptureOverlay() {
  if (!IsCaptureSupported()) {
    Say("Nothing is drawn on screen, so no video is recorded");
    return;
  }
  // Leaves the running recording, its name and the listener undisturbed.
  if (render::IsRecordingScreen()) return;
  Report(Shown);
  // The folder must be there before the encoder opens its file.
  files::Write(fmt::format("{}/.keep", kVideoFolder), "");
  const std::string name = NextVideoName();
  if (!render::StartRecordingScreen(files::DataFolder() + "/" + name)) {
    // The overlay stays at "shown": no recording was made.
    return Say("The screen could not be recorded");
  }
  // Set only once recording has started, so a failed attempt keeps the name of the previous video.
  lastVideo = name;
  Report(Started);
  Say("Recording the screen to " + name);
}

void OmbrelVideo::StopCapture() {
  // Without a recording the listener hears nothing.
  if (!render::IsRecordingScreen()) return;
  const int frames = render::StopRecordingScreen();
  log::Info("Recorded {} frames into {}/{}", frames, files::DataFolder(), lastVideo);
  Report(Stopped);
}

void OmbrelVideo::RegisterOverlayStateListener(std::function<void(int)> listener) {
  // There is one listener: a new one replaces the last.
  overlayListener = std::move(listener);
}

void OmbrelVideo::UnregisterOverlayStateListener() { overlayListener = {}; }

void OmbrelVideo::Report(OverlayState state) const {
  // Calling an empty `std::function` would throw.
  if (overlayListener) overlayListener(state);
}

}  // namespace taviq

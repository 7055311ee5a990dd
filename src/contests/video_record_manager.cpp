/*
 * Opens and stops the service's video capture and keeps the last state that its overlay reported.
 * The listener is registered while the manager exists and overwrites one number with each report;
 * WasVideoRecorded judges by that number.
 */
#include "contests/video_record_manager.h"

#include "engine/core/log.h"
#include "services/ombrel_video.h"

namespace taviq {

void VideoRecordStateListener::InitListener() {
  // The callback holds a bare pointer to this listener, so RemoveListener must run before the
  // listener is destroyed; the manager's OnDestroy sees to that.
  OmbrelVideo::Get().RegisterOverlayStateListener([this](int state) { OnCaptureOverlayStateChanged(state); });
}

void VideoRecordStateListener::RemoveListener() { OmbrelVideo::Get().UnregisterOverlayStateListener(); }

void VideoRecordManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  listener.InitListener();
}

void VideoRecordManager::OnDestroy() { listener.RemoveListener(); }

bool VideoRecordManager::StartRecording() {
  // Cleared before anything else, so that a stop reported for an earlier recording cannot count
  // for this one.
  listener.currentState = 0;
  OmbrelVideo& video = OmbrelVideo::Get();
  if (!video.IsCaptureSupported()) {
    log::Info("Video capture is not supported here");
    video.ShowCaptureOverlay();  // which says so on screen
    return false;
  }
  bool result = false;
  video.IsCaptureAvailable([&](OmbrelVideo::Status status, bool available) {
    if (status != OmbrelVideo::Status::Success) return log::Warn("Video capture: {}", static_cast<int>(status));
    result = true;
    if (available) {
      video.ShowCaptureOverlay();
    } else {
      log::Info("Video capture is unavailable. Is the overlay already open?");
    }
  });
  return result;
}

void VideoRecordManager::StopRecording() { OmbrelVideo::Get().StopCapture(); }

bool VideoRecordManager::WasVideoRecorded() const {
  // Only the latest report counts: if another state follows the stop, the answer is false again.
  return listener.currentState == OmbrelVideo::Stopped || listener.currentState == OmbrelVideo::Dismissed;
}

void VideoRecordManager::CheckCapablities() {
  OmbrelVideo::Get().GetCaptureCapabilities([](OmbrelVideo::Status status, const OmbrelVideo::Capabilities& caps) {
    if (status != OmbrelVideo::Status::Success)
      return log::Info("Video capture capabilities: status {}", static_cast<int>(status));
    // A single missing capability makes the logged value false. The result is logged and not kept.
    log::Info("Video capture capabilities: all needed supported {}",
              caps.camera && caps.microphone && caps.writeStorage && caps.captureToFile && caps.standardQuality);
  });
}

}  // namespace taviq

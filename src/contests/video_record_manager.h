#pragma once

#include "framework/core/singleton.h"

namespace taviq {

/// What the games service last reported of its capture overlay; 0 before any report.
class VideoRecordStateListener {
 public:
  void InitListener();
  void RemoveListener();
  void OnCaptureOverlayStateChanged(int overlayState) { currentState = overlayState; }

  int currentState = 0;
};

/// The video task's recorder: opens the service's capture overlay and remembers what the overlay last reported, so that
/// the task's end can tell whether a video was made. It lives across scenes, from the menu into the match.
class VideoRecordManager : public SingleTon<VideoRecordManager> {
 public:
  /// True when the service said, before returning, that capture is available; the overlay then opens. Forgets what
  /// the overlay reported of any earlier recording.
  bool StartRecording();
  /// Closes the overlay's recording, as its stop button does.
  void StopRecording();
  /// The overlay was stopped or dismissed.
  bool WasVideoRecorded() const;
  int GetCurrentState() const { return listener.currentState; }
  void CheckCapablities();

  VideoRecordStateListener listener;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnAppQuit() override { StopRecording(); }
};

}  // namespace taviq

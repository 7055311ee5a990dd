#pragma once

#include <functional>
#include <string>

// The games service's screen recorder. Here the recorder is the game's own: its capture overlay starts recording what
// is drawn at once into a video file under "Videos" in the data folder, and stopping it finishes the file.
namespace taviq {

class OmbrelVideo {
 public:
  /// What the service reports of its overlay.
  enum OverlayState { Undetermined = -1, Shown = 1, Started = 2, Stopped = 3, Dismissed = 4 };
  enum class Status { Success, NotSupported, InternalError };

  struct Capabilities {
    bool camera = false;
    bool microphone = false;
    bool writeStorage = false;
    bool captureToFile = false;
    bool standardQuality = false;
  };

  static OmbrelVideo& Get();

  /// Only a game whose frames are drawn has anything to record.
  bool IsCaptureSupported() const;
  /// Answers at once: available unless a recording is under way.
  void IsCaptureAvailable(const std::function<void(Status, bool available)>& onAnswer) const;
  void GetCaptureCapabilities(const std::function<void(Status, const Capabilities&)>& onAnswer) const;
  /// Starts a recording; says on screen where it goes, or that nothing can be recorded.
  void ShowCaptureOverlay();
  /// Finishes the recording under way, if any.
  void StopCapture();

  void RegisterOverlayStateListener(std::function<void(int state)> listener);
  void UnregisterOverlayStateListener();

  /// The file of the last recording, relative to the data folder; empty before one.
  const std::string& LastVideo() const { return lastVideo; }

 private:
  void Report(OverlayState state) const;

  std::function<void(int)> overlayListener;
  std::string lastVideo;
};

}  // namespace taviq

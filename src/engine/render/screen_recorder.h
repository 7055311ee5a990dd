#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

// Recording what is drawn into a video file (H.264 in MP4) that any common player opens. The frames are read back on
// the main thread as they are drawn and encoded on a thread of their own; a frame that arrives while the encoder is
// still busy is dropped, and the one before it simply shows longer, so the game keeps its frame rate.
namespace taviq::render {

class ScreenRecorder {
 public:
  /// Frames a second of the video, on the game's clock.
  static constexpr int kFramesPerSecond = 30;

  ScreenRecorder();
  ScreenRecorder(const ScreenRecorder&) = delete;
  ~ScreenRecorder();

  /// Opens `path` for a video of `size` pixels (made even). False, with the reason logged, when no encoder or no file.
  bool Open(const std::string& path, IVec2 size);
  bool IsOpen() const;
  /// Takes the picture in the bound framebuffer when the video is due a frame after `seconds` more of the game's clock.
  void OnFrameDrawn(float seconds);
  /// Encodes what is still queued and closes the file. The frames written.
  int Close();

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder;
};

/// The recorder of the main loop. Recording needs frames that are really drawn: without them it starts nothing.
bool StartRecordingScreen(const std::string& path);
/// The frames written; 0 when nothing was recording.
int StopRecordingScreen();
bool IsRecordingScreen();
/// Whether the main loop draws its frames (a game on screen does; a game run headless does not).
bool AreFramesDrawn();

// For the main loop.
void OnFrameDrawn(float seconds);
void OnFrameNotDrawn();

}  // namespace taviq::render

#pragma once

#include "engine/render/bitmap.h"

namespace taviq {
class Camera;
}

namespace taviq::render {

/// Whether there is a GL context to draw with.
bool IsAvailable();
/// Draws the frame as it now stands, with the interface, and reads it back. Empty without a context.
Bitmap CaptureScreen();
/// What one camera sees, running or not, without the interface. Empty without a context.
Bitmap CaptureCamera(const Camera& camera, IVec2 size);
/// In the world part of the last frame drawn, shadows included.
int TrianglesDrawn();

// For the main loop.
void Start();
void DrawFrame();
void Stop();

}  // namespace taviq::render

#pragma once

#include "engine/core/math.h"

/// The interface: objects under a `Canvas`, each with a `Rect` and any number of widgets. The tree is the drawing
/// order, parents first, and the pointer finds what is drawn last.
namespace taviq::ui {

/// Whether this frame's press, hold or release belongs to a usable control. Nothing stays selected afterwards.
bool ControlHasFocus();
/// Whether the pointer is over anything that stops it: a control, a panel or a shade.
bool PointerIsOverInterface();
/// Whether a text field is waiting for keys.
bool IsTyping();

/// Arranges every visible layout now. Rarely needed: reading a `Rect`, drawing and hit tests all see to it.
void UpdateLayout();

// For the main loop.
void ProcessInput();
void Draw();
void ReleaseGraphics();

}  // namespace taviq::ui

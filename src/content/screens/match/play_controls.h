#pragma once

#include "content/theme/node.h"

/// What the player touches during a ball. Each covers the screen and keeps the middle, where the pitch is, clear; the
/// bottom 96 units are left to the score strip, and the top left corner to the HUD's own buttons.
namespace taviq::content {

/// The `HUDController`: both batting schemes, the run button and the power shot in a bottom corner, the field map with
/// its ring of presets at the top right, and the overlays of the batting lessons.
Node BattingControlsLayout();

/// The `BowlingControls`: the swing and speed meters at the right edge, the choice of side at the left, and the
/// "TimingLabel" above the score strip.
Node BowlingControlsLayout();

/// The slider "BattingTimingSlider", which counts the ball down to the shot, with its child "TimingTutorial".
Node BattingTimingLayout();

}  // namespace taviq::content

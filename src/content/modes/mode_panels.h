#pragma once

#include "content/theme/node.h"
#include "modes/tutorial/ui_screen_tutorial.h"

namespace taviq::content {

/// "StoryModeUpgrade", hidden until the result screen of a story match offers the star's next level.
Node StoryUpgradePanel();

/// Puts a tutorial overlay with the theme's arrow and message box on `screen`. The caller adds its steps.
UIScreenTutorial& AddScreenTutorial(SceneObject& screen);

}  // namespace taviq::content

#pragma once

namespace taviq::content {

/// Registers the scenes around the matches (the first scene, "Intro", "Menu" and "Loading") and the templates of
/// pop-ups, toasts and cool-downs.
void RegisterLaunchScenes();

}  // namespace taviq::content

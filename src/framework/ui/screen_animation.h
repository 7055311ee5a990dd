#pragma once

#include "engine/anim/animator_graph.h"

namespace taviq {

class Animator;

// What screens and pop-ups expect of their animators.
inline constexpr const char* kIsOpenParameter = "IsOpen";
inline constexpr const char* kOpenState = "Open";
inline constexpr const char* kCloseState = "Close";

/// Fades the object's `ui::InputGroup` in and out by `kIsOpenParameter`. `entrance`, if given, also runs while it
/// opens.
AnimatorGraph OpenCloseGraph(Clip::Track entrance = {});

/// Told to close, and at the end of its closing clip.
bool HasClosed(const Animator& animator);

}  // namespace taviq

/*
 * Builds the default open and close animation and tells when it has ended. `kIsOpenParameter`
 * alone drives the graph, and it may flip midway.
 */
#include "framework/ui/screen_animation.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/ui/widget.h"

namespace taviq {
namespace {

constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.12f;
constexpr float kClosedAt = 0.95f;  // of the closing clip

/// Never brightens, so that what closes before it has opened does not flash.
void FadeOut(SceneObject& object, float t) {
  ui::InputGroup& group = object.GetOrAdd<ui::InputGroup>();
  // If closing starts at alpha 0.4, alpha stays there until `t` passes 0.6.
  group.alpha = std::min(group.alpha, 1 - t);
}

}  // namespace

AnimatorGraph OpenCloseGraph(Clip::Track entrance) {
  const auto fadeIn = [entrance = std::move(entrance)](SceneObject& object, float t) {
    object.GetOrAdd<ui::InputGroup>().alpha = Smooth(t);
    if (entrance) entrance(object, t);
  };
  AnimatorGraph graph;
  graph.Bool(kIsOpenParameter);
  // Plays nothing and only picks the first state; an object that wakes without being told to open
  // goes straight to Close.
  AnimatorState& waking = graph.State("Waking");
  waking.To(kOpenState).When(kIsOpenParameter);
  waking.To(kCloseState).Unless(kIsOpenParameter);
  graph.State(kOpenState).Plays(MakeClip(kOpenSeconds, fadeIn)).To(kCloseState).Unless(kIsOpenParameter);
  graph.State(kCloseState).Plays(MakeClip(kCloseSeconds, FadeOut)).To(kOpenState).When(kIsOpenParameter);
  return graph;
}

bool HasClosed(const Animator& animator) {
  // The parameter is checked too, since an object told to reopen can still be in the Close state.
  return !animator.GetBool(kIsOpenParameter) && animator.IsInState(kCloseState) &&
         animator.NormalizedTime() > kClosedAt && !animator.IsInTransition();
}

}  // namespace taviq

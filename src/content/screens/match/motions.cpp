/*
 * Wraps nodes with small animator graphs that fade, scale or turn them. The motions that appear
 * and vanish share `Unfold`, run forwards, backwards or held at its start. The public functions
 * choose what drives a motion: a flag, a trigger, or simply being shown.
 */
#include "content/screens/match/motions.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/ui/widget.h"

namespace taviq::content {
namespace {

constexpr float kUnfoldSeconds = 0.2f;

// Needs an input group on the object. At `t` = 0 the node is invisible and lets the pointer
// through; from the first step above 0 it blocks it.
void Unfold(SceneObject& object, float t) {
  auto& group = *object.Get<ui::InputGroup>();
  group.alpha = Smooth(t);
  group.blocksPointer = t > 0;
  object.SetLocalScale({Lerp(0.85f, 1, Smooth(t)), Lerp(0.4f, 1, Smooth(t)), 1});
}

void Fold(SceneObject& object, float t) { Unfold(object, 1 - t); }
void StayFolded(SceneObject& object, float /*t*/) { Unfold(object, 0); }

Node Fadeable(Node node, AnimatorGraph graph) { return Animated(node.With<ui::InputGroup>(), std::move(graph)); }

Node Unseen(Node node) {
  return node.With<ui::InputGroup>([](ui::InputGroup& group) { group.alpha = 0; });
}

Node Playing(Node node, ClipPtr clip) {
  AnimatorGraph graph;
  graph.State("Play").Plays(std::move(clip));
  return Fadeable(std::move(node), std::move(graph));
}

}  // namespace

Node Animated(Node node, AnimatorGraph graph) {
  // The lambda keeps its graph and hands over a copy, so a node that is repeated can run this for
  // each of its objects.
  return node.With<Animator>([graph = std::move(graph)](Animator& animator) {
    animator.realTime = true;
    animator.SetGraph(graph);
  });
}

Node Unfolding(Node node, const std::string& flag) {
  AnimatorGraph graph;
  graph.Bool(flag);
  graph.State("Away").Plays(MakeClip(kUnfoldSeconds, StayFolded)).To("Open").When(flag);
  graph.State("Open").Plays(MakeClip(kUnfoldSeconds, Unfold)).To("Close").Unless(flag);
  // Folding leads back to "Open" and not to "Away", which is just the silent start: a new node
  // must not play a fold.
  graph.State("Close").Plays(MakeClip(kUnfoldSeconds, Fold)).To("Open").When(flag);
  return Fadeable(Unseen(std::move(node)), std::move(graph));
}

Node Entering(Node node) { return Playing(std::move(node), MakeClip(kUnfoldSeconds, Unfold)); }

Node Punching(Node node, const std::string& trigger) {
  AnimatorGraph graph;
  graph.Trigger(trigger).State("Rest");
  graph.State("Punch").Plays(
      MakeClip(0.3f, [](SceneObject& object, float t) { object.SetLocalScale(Vec3(Lerp(1.5f, 1, Smooth(t)))); }));
  // Any state can start the punch, including a punch under way.
  graph.AnyStateTo("Punch").On(trigger);
  return Fadeable(std::move(node), std::move(graph));
}

Node Flashing(Node node, const std::string& trigger) {
  AnimatorGraph graph;
  graph.Trigger(trigger).State("Away").Plays(MakeClip(kUnfoldSeconds, StayFolded));
  // The factor 8 reaches 1 at `t` = 0.125, so over 1.6 seconds the node unfolds in 0.2, stands
  // until 1.4 and folds by the end. Midway the value is 4, which relies on `Smooth` limiting its
  // input.
  graph.State("Flash").Plays(
      MakeClip(1.6f, [](SceneObject& object, float t) { Unfold(object, 8 * std::min(t, 1 - t)); }));
  graph.AnyStateTo("Flash").On(trigger);
  return Fadeable(Unseen(std::move(node)), std::move(graph));
}

Node Breathing(Node node) {
  // The sine is 0 at both ends of the loop, so it repeats without a jump.
  return Playing(std::move(node), MakeLoop(1.4f, [](SceneObject& object, float t) {
                   object.SetLocalScale(Vec3(1 + 0.035f * std::sin(2 * std::numbers::pi_v<float> * t)));
                 }));
}

Node Spinning(Node node) {
  return Playing(std::move(node), MakeLoop(1, [](SceneObject& object, float t) {
                   object.SetLocalEuler({0, 0, -360 * t});
                 }));
}

}  // namespace taviq::content

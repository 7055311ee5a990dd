/*
 * Builds the description that an Animator runs: parameters, states with their clips and callbacks,
 * and the transitions between them. The setters return the object they change, so that calls can
 * be chained. States and transitions are kept in deques, where adding at the end leaves references
 * handed out earlier valid.
 */
#include "engine/anim/animator_graph.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace taviq {

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, float value) {
  conditions.push_back({std::string(parameter), Condition::Kind::Equal, value});
  return *this;
}

AnimatorTransition& AnimatorTransition::Unless(std::string_view parameter, float value) {
  conditions.push_back({std::string(parameter), Condition::Kind::NotEqual, value});
  return *this;
}

AnimatorTransition& AnimatorTransition::On(std::string_view trigger) {
  // The condition keeps its default value of 1, which is what SetTrigger writes.
  conditions.push_back({std::string(trigger), Condition::Kind::Trigger});
  return *this;
}

AnimatorTransition& AnimatorTransition::If(Test test) {
  tests.push_back(std::move(test));
  return *this;
}

AnimatorTransition& AnimatorTransition::AtExit(float normalizedTime) {
  // Compared with a fraction that grows past 1, so 2 waits for two laps of a loop. A clip without
  // length stands at 1 from the start.
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
  fadeSeconds = seconds;
  return *this;
}

AnimatorState& AnimatorState::Plays(ClipPtr clip) {
  // Plays, Variants and Chooses all fill the one chooser, so the last call wins.
  return Chooses([clip = std::move(clip)](const Animator&) { return clip; });
}

AnimatorState& AnimatorState::Variants(std::string_view parameter, std::vector<ClipPtr> clips) {
  // An empty list would give the clamp below an upper bound of -1, under its lower one.
  if (clips.empty()) return Plays(nullptr);
  return Chooses([parameter = std::string(parameter), clips = std::move(clips)](const Animator& animator) {
    // With three clips, 5 picks the last and -1 the first. A parameter that the graph lacks reads
    // as 0 and picks the first.
    return clips[std::clamp(animator.GetInt(parameter), 0, static_cast<int>(clips.size()) - 1)];
  });
}

AnimatorState& AnimatorState::Chooses(Chooser newChooser) {
  chooser = std::move(newChooser);
  return *this;
}

AnimatorState& AnimatorState::Rechooses(float fadeSeconds) {
  rechooseFadeSeconds = fadeSeconds;
  return *this;
}

AnimatorState& AnimatorState::OnEnter(Callback callback) {
  onEnter.push_back(std::move(callback));
  return *this;
}

AnimatorState& AnimatorState::OnUpdate(Callback callback) {
  onUpdate.push_back(std::move(callback));
  return *this;
}

AnimatorState& AnimatorState::OnExit(Callback callback) {
  onExit.push_back(std::move(callback));
  return *this;
}

AnimatorTransition& AnimatorState::To(std::string_view state) { return transitions.emplace_back(state); }

AnimatorGraph& AnimatorGraph::Float(std::string_view name, float initial) {
  parameters.push_back({std::string(name), initial, initial});
  return *this;
}

AnimatorState& AnimatorGraph::State(std::string_view name) {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  // An unknown name is not an error here: it adds an empty state.
  return found != states.end() ? *found : states.emplace_back(name);
}

AnimatorTransition& AnimatorGraph::AnyStateTo(std::string_view state) {
  return anyStateTransitions.emplace_back(state);
}

}  // namespace taviq

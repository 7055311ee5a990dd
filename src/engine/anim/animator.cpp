/*
 * Steps a state machine and shows its clips on an object. Advance ages the cross-fades, plays the
 * current clip through its events, runs the update callbacks, tries the transitions and presents
 * the result. The clips being blended lie in `layers`, oldest first, with the current state's clip
 * last. Callbacks and listeners may re-enter the machine, so Enter, PlayClip and Call compare
 * `visit` around them and stop if it has changed.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"

namespace taviq {
namespace {

/// Frame times add up with rounding errors; a moment this near counts as reached.
constexpr float kSlackSeconds = 1e-4f;
constexpr size_t kMostLayers = 4;

/// Shared by all the animators, so that a stamp names one set of values wherever it is met; 0 is never handed out.
unsigned NewParameterStamp() {
  static unsigned last = 0;
  if (++last == 0) ++last;
  return last;
}

/// Where in its clip an ever-growing time falls.
float ClipSeconds(const Clip& clip, float seconds) {
  return clip.loops && clip.seconds > 0 ? std::fmod(seconds, clip.seconds) : std::min(seconds, clip.seconds);
}

float LapsDone(const Clip& clip, float seconds) {
  return clip.loops && clip.seconds > 0 ? std::floor(seconds / clip.seconds) : 0;
}

Vec3 Travelled(const Clip& clip, float seconds) {
  // For a 2 s loop that covers 3 m a lap, 5 s is two laps, 6 m, plus the motion at 1 s.
  return clip.rootMotion.At(clip.seconds) * LapsDone(clip, seconds) + clip.rootMotion.At(ClipSeconds(clip, seconds));
}

}  // namespace

void Animator::SetGraph(AnimatorGraph newGraph) {
  graph = std::move(newGraph);
  Rewind();
}

void Animator::SetBones(std::vector<Ref<SceneObject>> newBones) {
  // Released before the new claim, since afterwards this would also let go of a bone that is in
  // both lists.
  ClaimBones(nullptr);
  bones = std::move(newBones);
  ClaimBones(this);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int index = ParameterIndex(name); index >= 0) SetParameter(index, value);
}

void Animator::SetParameter(int index, float value) {
  float& parameter = graph.parameters[index].value;
  if (parameter == value) return;
  parameter = value;
  parameterStamp = NewParameterStamp();
}

int Animator::GetInt(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }

float Animator::GetFloat(std::string_view name) const { return ParameterValue(ParameterIndex(name)); }

std::string_view Animator::StateName() const {
  return graph.states.empty() ? std::string_view() : graph.states[state].name;
}

float Animator::NormalizedTime() const {
  const Clip* clip = CurrentClip();
  // A clip without a length counts as wholly played once its state is entered: `entered` gives 1
  // or 0. The slack lets 0.99995 s of a 1 s clip reach an exit time of 1.
  return clip && clip->seconds > 0 ? (layers.back().seconds + kSlackSeconds) / clip->seconds : entered;
}

void Animator::Play(std::string_view name, float fadeSeconds) {
  Enter(StateIndex(name), fadeSeconds);
  Present();
}

void Animator::Advance(float seconds) {
  if (graph.states.empty()) return;
  deltaSeconds = seconds;
  shown.clear();
  if (!entered) {
    // The first step after a rewind enters the state with its clip at 0 and spends none of
    // `seconds` on it.
    Enter(0, 0);
  } else {
    stateSeconds += seconds;
    AdvanceFades(seconds);
    PlayClip(seconds);
  }
  // Tested again before each step, as a listener or callback may have rewound the animator and
  // left it without layers.
  if (entered) Call(graph.states[state].onUpdate);
  if (entered) TakeTransition();
  Present();
}

void Animator::Show(const Moment& moment) {
  shown = moment;
  poseIsStale = true;
}

void Animator::OnCreate() { ClaimBones(this); }

void Animator::OnAnimate() { Advance(realTime ? time::RealDelta() : time::Delta()); }

void Animator::OnDisable() {
  if (!Object().IsActive()) Rewind();
}

void Animator::OnDestroy() { ClaimBones(nullptr); }

int Animator::ParameterIndex(std::string_view name) const {
  int16_t& guess = foundParameters[(reinterpret_cast<uintptr_t>(name.data()) >> 3) % foundParameters.size()];
  // The name is compared before a guess is used, so texts that share one of the 16 slots cost only
  // a search.
  if (HasIndex(graph.parameters, guess) && graph.parameters[guess].name == name) return guess;
  const auto found = std::ranges::find(graph.parameters, name, &AnimatorGraph::Parameter::name);
  if (found == graph.parameters.end()) return -1;
  guess = static_cast<int16_t>(found - graph.parameters.begin());
  return guess;
}

int Animator::StateIndex(std::string_view name) const {
  const auto found = std::ranges::find(graph.states, name, &AnimatorState::name);
  if (found != graph.states.end()) return static_cast<int>(found - graph.states.begin());
  log::Error("The animator of {} has no state \"{}\"", Object().Path(), name);
  return -1;
}

void Animator::Rewind() {
  for (AnimatorGraph::Parameter& parameter : graph.parameters) parameter.value = parameter.initial;
  parameterStamp = NewParameterStamp();
  layers.clear();
  state = 0;
  stateSeconds = 0;
  entered = false;
  ++visit;
}

void Animator::Enter(int next, float fadeSeconds) {
  if (next < 0) return;
  const unsigned thisVisit = ++visit;
  // Cleared before the callbacks run, so that an exit callback that calls Play does not set off
  // the exits again. Its choice then stands, and the change under way is dropped.
  if (std::exchange(entered, false)) Call(graph.states[state].onExit);
  if (visit != thisVisit) return;

  state = next;
  stateSeconds = 0;
  entered = true;
  const AnimatorState& current = graph.states[state];
  StartClip(current.chooser ? current.chooser(*this) : nullptr, fadeSeconds);
  Call(current.onEnter);
}

void Animator::StartClip(ClipPtr clip, float fadeSeconds) {
  const bool fades = fadeSeconds > 0 && !layers.empty();
  // A cut drops the older layers. With none to fade from, the clip starts at full weight even if a
  // fade was asked for.
  if (!fades) layers.clear();
  if (layers.size() == kMostLayers) layers.erase(layers.begin());
  layers.push_back({std::move(clip), 0, fades ? 0.0f : 1.0f, fadeSeconds});
  eventsSent = 0;
}

/// Stops at each event on the way, so that its listeners find the object and its bones where the clip has them then.
void Animator::PlayClip(float seconds) {
  // Held by value, because a listener may enter another state and drop the layer that shares the
  // clip.
  const ClipPtr clip = layers.back().clip;
  const float end = layers.back().seconds + seconds;
  const unsigned thisVisit = visit;
  while (clip && !clip->events.empty() && seconds > 0) {
    // With events at 0.2 s and 0.7 s of a 1 s loop, the fourth has `eventsSent` at 3: lap 1,
    // second event, due at 1.7 s.
    const size_t lap = eventsSent / clip->events.size();
    const ClipEvent& event = clip->events[eventsSent % clip->events.size()];
    const float due = static_cast<float>(lap) * clip->seconds + event.seconds;
    if ((lap > 0 && !(clip->loops && clip->seconds > 0)) || due > end + kSlackSeconds) break;
    ++eventsSent;
    MoveClipTo(due);
    Present();
    Object().SendMessage(event.name, static_cast<float>(event.argument));
    // After a change of state `end` is a time in the old clip, and moving on to it would throw the
    // new one ahead.
    if (visit != thisVisit || event.holds) return;
  }
  MoveClipTo(end);
}

void Animator::MoveClipTo(float seconds) {
  Layer& layer = layers.back();
  if (applyRootMotion && layer.clip && !layer.clip->rootMotion.Empty()) {
    const Vec3 step = Travelled(*layer.clip, seconds) - Travelled(*layer.clip, layer.seconds);
    Object().SetPosition(Object().TransformPoint(step));
  }
  layer.seconds = seconds;
}

void Animator::AdvanceFades(float seconds) {
  if (!IsInTransition()) return;
  for (Layer& layer : layers) {
    // PlayClip moves the last layer itself; adding the time here as well would run it at double
    // speed.
    if (&layer != &layers.back()) layer.seconds += seconds;
    if (layer.weight < 1) layer.weight = std::min(layer.weight + (seconds + kSlackSeconds) / layer.fadeSeconds, 1.0f);
  }
  // The newest layer at full weight hides those under it, so they go. The base of a reverse
  // iterator lies one past its element, hence the step back.
  const auto covering = std::find_if(layers.rbegin(), layers.rend(), [](const Layer& l) { return l.weight >= 1; });
  if (covering != layers.rend()) layers.erase(layers.begin(), std::prev(covering.base()));
}

void Animator::TakeTransition() {
  AnimatorState& current = graph.states[state];
  const auto restarts = [](const AnimatorTransition& transition) {
    return std::ranges::count(transition.conditions, AnimatorTransition::Condition::Kind::Trigger,
                              &AnimatorTransition::Condition::kind) > 0;
  };
  // Most ways out stay shut from frame to frame, and are passed over here without a call.
  const auto isShut = [this](const AnimatorTransition& transition) {
    return transition.shutUnder != 0 && transition.shutUnder == parameterStamp;
  };
  for (AnimatorTransition& transition : graph.anyStateTransitions) {
    if (isShut(transition)) continue;
    // Without the check on the target, a condition that goes on holding would restart its state in
    // every frame. A trigger is used up by Take, and so may restart it.
    if (IsOpen(transition) && (transition.target != current.name || restarts(transition))) return Take(transition);
  }
  for (AnimatorTransition& transition : current.transitions) {
    if (isShut(transition)) continue;
    if (IsOpen(transition)) return Take(transition);
  }
  if (!current.rechooseFadeSeconds || !current.chooser) return;
  // Clips are compared by pointer, so a chooser must return the same ClipPtr while its answer
  // stands, or a fade begins in each frame. The state is not entered anew: no callbacks run, and
  // its time goes on.
  if (ClipPtr clip = current.chooser(*this); clip != layers.back().clip) {
    StartClip(std::move(clip), *current.rechooseFadeSeconds);
  }
}

bool Animator::IsOpen(AnimatorTransition& transition) const {
  using Kind = AnimatorTransition::Condition::Kind;
  for (AnimatorTransition::Condition& condition : transition.conditions) {
    if (condition.index < 0) condition.index = ParameterIndex(condition.parameter);
    // True when the condition fails: for `When("IsOpen")` at 0 both sides are false, for
    // `Unless("IsOpen")` at 1 both are true.
    if ((ParameterValue(condition.index) == condition.value) == (condition.kind == Kind::NotEqual)) {
      transition.shutUnder = parameterStamp;
      return false;
    }
  }
  // Time and tests can change while the parameters do not, so a failure here must not mark the
  // transition as shut.
  return NormalizedTime() >= transition.exitTime &&
         std::ranges::all_of(transition.tests, [this](const auto& test) { return test(*this); });
}

void Animator::Take(const AnimatorTransition& transition) {
  for (const AnimatorTransition::Condition& condition : transition.conditions) {
    // Reset ahead of Enter, so that a callback there can set the trigger anew.
    if (condition.kind == AnimatorTransition::Condition::Kind::Trigger) SetParameter(condition.index, 0);
  }
  Enter(StateIndex(transition.target), transition.fadeSeconds);
}

void Animator::Call(const std::vector<AnimatorState::Callback>& callbacks) {
  const unsigned thisVisit = visit;
  // Once a callback has moved the machine on, the rest belong to a state already left.
  for (size_t i = 0; i < callbacks.size() && visit == thisVisit; ++i) callbacks[i](*this);
}

void Animator::Present() {
  const Clip* clip = CurrentClip();
  if (!clip) return;
  if (clip->pose) poseIsStale = true;
  // A callback may have switched the animator off, to take the object over.
  if (!clip->track || !Enabled()) return;
  clip->track(Object(), clip->seconds > 0 ? ClipSeconds(*clip, layers.back().seconds) / clip->seconds : 1);
}

void Animator::ClaimBones(DeferredPose* owner) {
  for (SceneObject* bone : bones) {
    if (bone) bone->SetDeferredPose(owner);
  }
}

void Animator::ApplyPose() {
  poseIsStale = false;
  Pose pose, next;
  for (const Layer& layer : shown.empty() ? layers : shown) {
    if (!layer.clip || !layer.clip->pose) continue;
    layer.clip->pose(ClipSeconds(*layer.clip, layer.seconds), next);
    // The first layer with a pose is the base whatever its weight, as StartClip may have dropped
    // the one that had full weight.
    if (pose.empty()) {
      pose.swap(next);
    } else {
      BlendTowards(pose, next, Smooth(layer.weight));
    }
  }
  for (size_t i = 0; i < std::min(pose.size(), bones.size()); ++i) {
    if (!bones[i]) continue;
    bones[i]->SetLocalPosition(pose[i].position);
    bones[i]->SetLocalRotation(pose[i].rotation);
  }
}

}  // namespace taviq

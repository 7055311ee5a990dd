#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace taviq {

class Animator;

/// A way into a state. It is taken in the first frame in which all of its conditions hold.
class AnimatorTransition {
 public:
  using Test = std::function<bool(const Animator&)>;

  explicit AnimatorTransition(std::string_view target) : target(target) {}

  /// The int, float or bool parameter has this value (true is 1).
  AnimatorTransition& When(std::string_view parameter, float value = 1);
  /// The parameter has any other value: `Unless("IsOpen")` holds while it is false.
  AnimatorTransition& Unless(std::string_view parameter, float value = 1);
  /// The trigger is set. Taking the transition resets it.
  AnimatorTransition& On(std::string_view trigger);
  AnimatorTransition& If(Test test);
  /// The state being left has played at least this fraction of its clip.
  AnimatorTransition& AtExit(float normalizedTime = 1);
  /// Cross-fades the skeleton over this long, where the default is a cut.
  AnimatorTransition& Fade(float seconds);

 private:
  friend class Animator;
  struct Condition {
    enum class Kind { Equal, NotEqual, Trigger };
    std::string parameter;
    Kind kind = Kind::Equal;
    float value = 1;
    int index = -1;
  };

  std::string target;
  std::vector<Condition> conditions;
  std::vector<Test> tests;
  float exitTime = 0;
  float fadeSeconds = 0;
  /// The animator's parameter values, by their stamp, under which a condition was last found not to hold: until
  /// one of them changes it stays shut, and a frame need not test it again. 0 for none.
  unsigned shutUnder = 0;
};

/// A named state: the clip it plays, its ways out and its callbacks.
class AnimatorState {
 public:
  using Chooser = std::function<ClipPtr(const Animator&)>;
  using Callback = std::function<void(Animator&)>;

  explicit AnimatorState(std::string_view name) : name(name) {}

  AnimatorState& Plays(ClipPtr clip);
  /// Plays the clip whose index is nearest to the parameter's value on entry.
  AnimatorState& Variants(std::string_view parameter, std::vector<ClipPtr> clips);
  /// Plays the clip that `chooser` names on entry.
  AnimatorState& Chooses(Chooser chooser);
  /// Keeps choosing while the state plays, and cross-fades whenever the answer changes.
  AnimatorState& Rechooses(float fadeSeconds);

  /// Callbacks add up. The old state's exit runs before the new state chooses its clip and is entered.
  AnimatorState& OnEnter(Callback callback);
  AnimatorState& OnUpdate(Callback callback);
  AnimatorState& OnExit(Callback callback);
  /// Keeps `behaviour` and calls whichever of `OnEnter`, `OnUpdate` and `OnExit`, each taking `Animator&`, it has.
  template <class T>
  AnimatorState& Behaviour(T behaviour);

  /// Adds a way out. They are tried in the order in which they were added.
  AnimatorTransition& To(std::string_view state);

  std::string name;

 private:
  friend class Animator;

  Chooser chooser;
  std::optional<float> rechooseFadeSeconds;
  std::vector<Callback> onEnter, onUpdate, onExit;
  std::deque<AnimatorTransition> transitions;
};

/// What an `Animator` plays. The first state named is where it starts, and a state may be led to before it is named.
///
///     AnimatorGraph graph;
///     graph.Bool("IsOpen");
///     graph.State("Close").Plays(MakeClip(0.2f, FadeOut)).To("Open").When("IsOpen");
///     graph.State("Open").Plays(MakeClip(0.3f, FadeIn)).To("Close").Unless("IsOpen");
///     object.Add<Animator>().SetGraph(graph);
class AnimatorGraph {
 public:
  AnimatorGraph& Int(std::string_view name, int initial = 0) { return Float(name, static_cast<float>(initial)); }
  AnimatorGraph& Float(std::string_view name, float initial = 0);
  AnimatorGraph& Bool(std::string_view name, bool initial = false) { return Int(name, initial); }
  /// A bool that stays set until a transition uses it up or it is reset.
  AnimatorGraph& Trigger(std::string_view name) { return Bool(name); }

  /// The state of that name, added if it is new.
  AnimatorState& State(std::string_view name);
  /// A way into `state` from every other one, tried before their own. One that waits `On` a trigger also restarts it.
  AnimatorTransition& AnyStateTo(std::string_view state);

 private:
  friend class Animator;
  struct Parameter {
    std::string name;
    float initial = 0;
    float value = 0;
  };

  std::vector<Parameter> parameters;
  std::deque<AnimatorState> states;
  std::deque<AnimatorTransition> anyStateTransitions;
};

template <class T>
AnimatorState& AnimatorState::Behaviour(T behaviour) {
  const auto kept = std::make_shared<T>(std::move(behaviour));
  if constexpr (requires(Animator & a) { kept->OnEnter(a); }) OnEnter([kept](Animator& a) { kept->OnEnter(a); });
  if constexpr (requires(Animator & a) { kept->OnUpdate(a); }) OnUpdate([kept](Animator& a) { kept->OnUpdate(a); });
  if constexpr (requires(Animator & a) { kept->OnExit(a); }) OnExit([kept](Animator& a) { kept->OnExit(a); });
  return *this;
}

}  // namespace taviq

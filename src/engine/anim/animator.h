#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animator_graph.h"
#include "engine/scene/scene_object.h"

namespace taviq {

/// Plays an `AnimatorGraph` on its object, between the frame's `OnFrame` and `OnAfterMovement`.
///
/// States, callbacks, events, tracks and root motion always run, seen or not; the skeleton's pose is computed only
/// when a bone is read or drawn. Disabling the component freezes it where it is. Deactivating its object takes it back
/// to the first state and the initial parameters, without exit callbacks.
class Animator : public Component, private DeferredPose {
 public:
  /// One clip's share in what is shown.
  struct Layer {
    ClipPtr clip;
    float seconds = 0;  ///< since the clip began; runs past its end
    float weight = 1;   ///< over the layers before it
    float fadeSeconds = 0;
  };
  /// All that decides the pose of one instant: far smaller than the bones, and so the thing for a replay to record.
  using Moment = std::vector<Layer>;

  void SetGraph(AnimatorGraph newGraph);
  /// A state of this animator's own copy of the graph, to add callbacks to.
  AnimatorState& State(std::string_view name) { return graph.State(name); }
  /// The objects that a clip's pose moves, in the pose's order.
  void SetBones(std::vector<Ref<SceneObject>> newBones);

  // A parameter that the graph lacks reads as 0 and ignores what is written to it.
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetInt(name, value); }
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  bool HasParameter(std::string_view name) const { return ParameterIndex(name) >= 0; }

  /// The state entered last, also while it is still fading in.
  std::string_view StateName() const;
  bool IsInState(std::string_view name) const { return StateName() == name; }
  bool IsInTransition() const { return layers.size() > 1; }
  float StateSeconds() const { return stateSeconds; }
  /// The fraction of the state's clip that has played. It runs past 1.
  float NormalizedTime() const;
  const Clip* CurrentClip() const { return layers.empty() ? nullptr : layers.back().clip.get(); }
  /// The step of the current frame on this animator's clock, for `OnUpdate` callbacks.
  float DeltaSeconds() const { return deltaSeconds; }

  /// Enters a state at once, with its callbacks, whatever the transitions say.
  void Play(std::string_view state, float fadeSeconds = 0);
  /// One frame's work. The scene calls it; so may a tool or a test.
  void Advance(float seconds);

  const Moment& CurrentMoment() const { return layers; }
  /// Shows that pose, without events, until the animator next advances: disable it first.
  void Show(const Moment& moment);

  /// Runs on real time, and so also while the game is paused.
  bool realTime = false;
  bool applyRootMotion = true;

 protected:
  void OnCreate() override;
  void OnAnimate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int ParameterIndex(std::string_view name) const;
  float ParameterValue(int index) const { return index < 0 ? 0 : graph.parameters[index].value; }
  int StateIndex(std::string_view name) const;
  void SetParameter(int index, float value);
  void Rewind();
  void Enter(int next, float fadeSeconds);
  void StartClip(ClipPtr clip, float fadeSeconds);
  void PlayClip(float seconds);
  void MoveClipTo(float seconds);
  void AdvanceFades(float seconds);
  void TakeTransition();
  bool IsOpen(AnimatorTransition& transition) const;
  void Take(const AnimatorTransition& transition);
  void Call(const std::vector<AnimatorState::Callback>& callbacks);
  void Present();
  void ClaimBones(DeferredPose* owner);
  void ApplyPose() override;

  AnimatorGraph graph;
  std::vector<Ref<SceneObject>> bones;
  Moment layers;
  Moment shown;  ///< takes the place of `layers` while it is not empty
  int state = 0;
  bool entered = false;
  /// Counts entries and rewinds, so that a step notices when a callback has moved the animator on.
  unsigned visit = 0;
  /// The parameter last found for a name, by where the name's text lies: most are asked for by the same literals.
  mutable std::array<int16_t, 16> foundParameters{};
  /// Changes whenever a parameter does, and is never the same for two sets of values, in this animator or another.
  unsigned parameterStamp = 0;
  size_t eventsSent = 0;  ///< by the current clip, over all of its laps
  float stateSeconds = 0;
  float deltaSeconds = 0;
};

}  // namespace taviq

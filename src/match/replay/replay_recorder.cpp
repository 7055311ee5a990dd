#include "match/replay/replay_recorder.h"

#include <algorithm>
#include <array>

#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"

namespace taviq {
namespace {

/// Of the speed levels -3 to 3.
constexpr std::array kPlaybackRates = {0.f, 0.25f, 0.5f, 1.f, 1.5f, 2.f, 3.f};
constexpr int kNormalSpeedIndex = 3;
/// Metres between two samples beyond which a thing was put there, and did not travel.
constexpr float kLongestStep = 4;

/// Leaves a copy only what draws it.
void StripBehaviour(SceneObject& copy) {
  for (const auto& component : copy.Components()) {
    Component* part = component.get();
    if (dynamic_cast<Animator*>(part)) {
      part->SetEnabled(false);
    } else if (dynamic_cast<Trail*>(part) || !(dynamic_cast<Renderer*>(part) || dynamic_cast<Skin*>(part))) {
      part->DestroyComponent();
    }
  }
}

/// Takes no notice of ancestors, whose own nodes hide it.
bool IsShown(const SceneObject& object) {
  const Renderer* renderer = object.Get<MeshRenderer>();
  return object.ActiveSelf() && (!renderer || renderer->Enabled());
}

}  // namespace

ReplayRecorder& ReplayRecorder::OfScene() {
  static Ref<ReplayRecorder> recorder;
  if (!recorder) recorder = SceneObject::Create("ReplayRecorder").Add<ReplayRecorder>();
  return *recorder;
}

void ReplayRecorder::Mark(SceneObject& original, bool isWorldPos) {
  if (!IsMarked(original)) marked.push_back({original, isWorldPos});
}

bool ReplayRecorder::IsMarked(const SceneObject& object) const {
  return std::ranges::any_of(marked, [&](const Marked& mark) { return mark.object.Get() == &object; });
}

void ReplayRecorder::Record() {
  if (copies) copies->Destroy();
  copies = nullptr;
  nodes.clear();
  frameSeconds.clear();
  for (const ReplayRecorded* mark : scenes::FindAll<ReplayRecorded>(Inactive::Include)) {
    if (!mark->Object().IsInside(Object())) Mark(mark->Object(), mark->useWorldPosition);
  }
  std::erase_if(marked, [](const Marked& mark) { return !mark.object; });
  for (const Marked& mark : marked) {
    const Skin* skin = mark.object->GetInChildren<Skin>(Inactive::Include);
    AddNodes({.original = mark.object, .isMarked = true, .isWorldPos = mark.isWorldPos},
             skin && !skin->bones.empty() ? skin->bones.front().Get() : nullptr);
  }
  seconds = 0;
  mode = Mode::Recording;
  Sample();
}

void ReplayRecorder::AddNodes(Node node, const SceneObject* skeleton) {
  const SceneObject& object = *node.original;
  node.isPosed = skeleton && object.IsInside(*skeleton);
  if (Animator* animator = object.Get<Animator>(); animator && skeleton) node.animator = animator;
  // A bare bone has nothing of its own to record.
  if (!node.isPosed || !object.Components().empty() || !object.ActiveSelf()) nodes.push_back(std::move(node));
  for (SceneObject* child : object.Children()) {
    if (!IsMarked(*child)) AddNodes({.original = child}, skeleton);
  }
}

void ReplayRecorder::OnEndOfFrame() {
  if (mode != Mode::Recording) return;
  seconds += time::Delta();
  while (Count(frameSeconds) < kMostFrames && Count(frameSeconds) <= seconds * kSamplesPerSecond) Sample();
}

void ReplayRecorder::Sample() {
  frameSeconds.push_back(seconds);
  for (Node& node : nodes) {
    NodeSample& sample = node.samples.emplace_back();
    if (node.animator) node.moments.push_back(node.animator->CurrentMoment());
    const SceneObject* object = node.original;
    if (!object) continue;
    sample.isShown = IsShown(*object) && (!node.isMarked || object->IsActive());
    if (node.isPosed) continue;
    sample.position = node.isWorldPos ? object->Position() : object->LocalPosition();
    sample.rotation = node.isWorldPos ? object->Rotation() : object->LocalRotation();
    sample.scale = object->LocalScale();
  }
}

SceneObject& ReplayRecorder::Copies() {
  if (copies) return *copies;
  copies = Object().AddChild("ReplayCopies");
  copies->SetActive(false);
  for (Node& node : nodes) {
    if (node.isMarked && node.original) Adopt(*node.original, node.original->Clone(copies));
  }
  return *copies;
}

void ReplayRecorder::Adopt(const SceneObject& original, SceneObject& copy) {
  StripBehaviour(copy);
  if (MeshRenderer* renderer = copy.Get<MeshRenderer>()) renderer->SetEnabled(true);
  const auto node = std::ranges::find_if(nodes, [&](const Node& n) { return n.original.Get() == &original; });
  if (node != nodes.end()) node->copy = copy;
  for (int i = 0; i < copy.ChildCount(); ++i) {
    if (IsMarked(*original.Child(i))) {
      copy.Child(i)->SetActive(false);  // The ball in a hand has a copy of its own.
    } else {
      Adopt(*original.Child(i), *copy.Child(i));
    }
  }
}

void ReplayRecorder::Play(int speedLevel, int from, int to) {
  if (frameSeconds.empty()) return;
  const int last = Count(frameSeconds) - 1;
  const int speed = kNormalSpeedIndex + speedLevel;
  playbackRate = kPlaybackRates[HasIndex(kPlaybackRates, speed) ? speed : kNormalSpeedIndex];
  seconds = frameSeconds[std::clamp(from, 0, last)];
  endSeconds = frameSeconds[to < 0 ? last : std::min(to, last)];
  Copies();
  mode = Mode::Playing;
}

void ReplayRecorder::ShowLive() {
  Stop();
  SetActive(copies, false);
}

int ReplayRecorder::Cursor() const {
  const auto after = std::ranges::upper_bound(frameSeconds, seconds);
  return std::max(0, static_cast<int>(after - frameSeconds.begin()) - 1);
}

void ReplayRecorder::OnFrame() {
  if (mode != Mode::Playing) return;
  // Not before now: a copy must lose its behaviour, which takes a frame, before it wakes.
  copies->SetActive(true);
  Show();
  if (seconds >= endSeconds) Stop();
  seconds = std::min(seconds + time::Delta() * playbackRate, endSeconds);
}

void ReplayRecorder::Show() {
  const int frame = Cursor();
  const int next = std::min(frame + 1, Count(frameSeconds) - 1);
  const float blend = InverseLerp(frameSeconds[frame], frameSeconds[next], seconds);
  for (const Node& node : nodes) {
    SceneObject* copy = node.copy;
    if (!copy) continue;
    const NodeSample& now = node.samples[frame];
    const NodeSample& then = node.samples[next];
    copy->SetActive(now.isShown);
    if (Animator* animator = copy->Get<Animator>(); animator && HasIndex(node.moments, frame)) {
      Animator::Moment moment = node.moments[frame];
      for (Animator::Layer& layer : moment) layer.seconds += seconds - frameSeconds[frame];
      animator->Show(moment);
    }
    if (node.isPosed) continue;
    const float t = then.isShown && Distance(now.position, then.position) < kLongestStep ? blend : 0;
    copy->SetLocalPosition(Lerp(now.position, then.position, t));
    copy->SetLocalRotation(Slerp(now.rotation, then.rotation, t));
    copy->SetLocalScale(now.scale);
  }
}

}  // namespace taviq

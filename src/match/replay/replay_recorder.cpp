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

/// The last key at or before `frame`. There is always one: the first is taken with the recording.
template <class Key>
int KeyAt(const std::vector<Key>& keys, int frame) {
  const auto after = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  return std::max(0, static_cast<int>(after - keys.begin()) - 1);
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
  // The scene marks what moves as it is built; a search of all of it each ball would cost more than the ball.
  if (!std::exchange(hasGatheredMarks, true)) {
    for (const ReplayRecorded* mark : scenes::FindAll<ReplayRecorded>(Inactive::Include)) {
      if (!mark->Object().IsInside(Object())) Mark(mark->Object(), mark->useWorldPosition);
    }
  }
  std::erase_if(marked, [](const Marked& mark) { return !mark.object; });
  for (const Marked& mark : marked) {
    const Skin* skin = mark.object->GetInChildren<Skin>(Inactive::Include);
    AddNodes({.original = mark.object, .isMarked = true, .isWorldPos = mark.isWorldPos},
             skin && !skin->bones.empty() ? skin->bones.front().Get() : nullptr);
  }
  loudNodes.clear();
  quietNodes.clear();
  for (int i = 0; i < Count(nodes); ++i) {
    const Node& node = nodes[i];
    if (node.isMarked || node.isAnimated) {
      loudNodes.push_back(i);
    } else {
      quietNodes.push_back({.original = node.original, .changesSeen = node.changesSeen, .node = i});
    }
  }
  departuresSeen = Tracked::Departures() - 1;
  seconds = 0;
  mode = Mode::Recording;
  Sample();
}

void ReplayRecorder::AddNodes(Node node, const SceneObject* skeleton) {
  const SceneObject& object = *node.original;
  node.isPosed = skeleton && object.IsInside(*skeleton);
  if (Animator* animator = object.Get<Animator>(); animator && skeleton) {
    node.animator = animator;
    node.isAnimated = true;
  }
  node.renderer = object.Get<MeshRenderer>();
  node.changesSeen = object.Changes() - 1;  // Which the first sample takes for a change.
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
  const int frame = Count(frameSeconds);
  frameSeconds.push_back(seconds);
  for (const int node : loudNodes) SampleNode(nodes[node], frame);
  // Most parts stay as they were in every frame; until something goes, they need no looking up.
  if (std::exchange(departuresSeen, Tracked::Departures()) != Tracked::Departures()) {
    for (Quiet& quiet : quietNodes) quiet.resolved = quiet.original;
  }
  for (Quiet& quiet : quietNodes) {
    const SceneObject* object = quiet.resolved;
    if (object && object->Changes() == quiet.changesSeen) continue;
    Node& node = nodes[quiet.node];
    SampleNode(node, frame);
    quiet.changesSeen = node.changesSeen;
  }
}

void ReplayRecorder::SampleNode(Node& node, int frame) {
  if (node.isAnimated) {
    if (const Animator* animator = node.animator) node.moments.push_back(animator->CurrentMoment());
  }
  const SceneObject* object = node.original;
  // A part that has not changed still looks as its last key says. A marked object answers to its ancestors too.
  if (object && !node.isMarked && object->Changes() == node.changesSeen) return;
  NodeSample sample;
  if (object) {
    node.changesSeen = object->Changes();
    // An object's own node hides it when an ancestor's does.
    const MeshRenderer* renderer = node.renderer;
    sample.isShown =
        object->ActiveSelf() && (!renderer || renderer->Enabled()) && (!node.isMarked || object->IsActive());
    if (!node.isPosed) {
      sample.position = node.isWorldPos ? object->Position() : object->LocalPosition();
      sample.rotation = node.isWorldPos ? object->Rotation() : object->LocalRotation();
      sample.scale = object->LocalScale();
    }
  }
  if (node.keys.empty() || !(node.keys.back().sample == sample)) node.keys.push_back({frame, sample});
}

SceneObject& ReplayRecorder::Copies() {
  if (copies) return *copies;
  copies = Object().AddChild("ReplayCopies");
  copies->SetActive(false);
  std::unordered_map<const SceneObject*, Node*> byOriginal;
  for (Node& node : nodes) {
    node.shownKey = -1;
    if (node.original) byOriginal.emplace(node.original.Get(), &node);
  }
  for (Node& node : nodes) {
    if (node.isMarked && node.original) Adopt(*node.original, node.original->Clone(copies), byOriginal);
  }
  return *copies;
}

void ReplayRecorder::Adopt(const SceneObject& original, SceneObject& copy,
                           const std::unordered_map<const SceneObject*, Node*>& byOriginal) {
  StripBehaviour(copy);
  if (MeshRenderer* renderer = copy.Get<MeshRenderer>()) renderer->SetEnabled(true);
  if (const auto found = byOriginal.find(&original); found != byOriginal.end()) {
    Node& node = *found->second;
    node.copy = copy;
    if (node.animator) node.copyAnimator = copy.Get<Animator>();
  }
  for (int i = 0; i < copy.ChildCount(); ++i) {
    if (IsMarked(*original.Child(i))) {
      copy.Child(i)->SetActive(false);  // The ball in a hand has a copy of its own.
    } else {
      Adopt(*original.Child(i), *copy.Child(i), byOriginal);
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
  for (Node& node : nodes) {
    if (node.isAnimated && HasIndex(node.moments, frame)) {
      if (Animator* animator = node.copyAnimator) {
        Animator::Moment moment = node.moments[frame];
        for (Animator::Layer& layer : moment) layer.seconds += seconds - frameSeconds[frame];
        animator->Show(moment);
      }
    }
    // A copy that stands as it stood needs nothing more.
    const bool isStill = node.keys.size() == 1;
    if (isStill && node.shownKey == 0) continue;
    SceneObject* copy = node.copy;
    if (!copy) continue;
    const int key = isStill ? 0 : KeyAt(node.keys, frame);
    const int nextKey = isStill ? 0 : KeyAt(node.keys, next);
    if (key == nextKey && std::exchange(node.shownKey, key) == key) continue;
    if (key != nextKey) node.shownKey = -1;
    const NodeSample& now = node.keys[key].sample;
    const NodeSample& then = node.keys[nextKey].sample;
    copy->SetActive(now.isShown);
    if (node.isPosed) continue;
    const float t = then.isShown && Distance(now.position, then.position) < kLongestStep ? blend : 0;
    copy->SetLocalPosition(Lerp(now.position, then.position, t));
    copy->SetLocalRotation(Slerp(now.rotation, then.rotation, t));
    copy->SetLocalScale(now.scale);
  }
}

}  // namespace taviq

#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace taviq {

class MeshRenderer;

/// Samples the marked objects of its scene at a fixed rate, and plays the samples back on lifeless copies of them,
/// which are its own children. Hiding the originals meanwhile is the caller's business.
class ReplayRecorder : public Component {
 public:
  static constexpr float kSamplesPerSecond = 30;
  /// A longer recording loses its end.
  static constexpr int kMostFrames = 999;

  enum class Mode { Stopped, Recording, Playing };

  /// The scene's recorder, made on first use.
  static ReplayRecorder& OfScene();

  void Mark(SceneObject& original, bool isWorldPos);
  /// Drops the last recording and begins a new one.
  void Record();
  /// `to` is -1 for the last frame. Stops by itself at the end, with the copies still showing.
  void Play(int speedLevel, int from, int to);
  void Stop() { mode = Mode::Stopped; }
  void ShowLive();

  Mode CurrentMode() const { return mode; }
  int Cursor() const;
  /// The parent of the copies, which are made as the originals look now unless this recording already has them.
  SceneObject& Copies();

 protected:
  void OnFrame() override;
  void OnEndOfFrame() override;

 private:
  struct NodeSample {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{};
    bool isShown = false;

    bool operator==(const NodeSample&) const = default;
  };
  /// A sample that holds from its frame until the next key's. Most parts of a figure keep their place on it and
  /// their looks for a whole ball, and so have one key.
  struct Key {
    int frame = 0;
    NodeSample sample;
  };
  /// A marked object or one of its descendants.
  struct Node {
    Ref<SceneObject> original{};
    Ref<SceneObject> copy{};
    Ref<Animator> animator{};      ///< Whose moments pose a skeleton.
    Ref<Animator> copyAnimator{};  ///< The copy's, which shows them.
    Ref<MeshRenderer> renderer{};  ///< Of the original, which can hide it while it is active.
    bool isMarked = false;
    bool isWorldPos = false;
    bool isAnimated = false;  ///< Has an `animator`, or had one.
    /// Inside a skeleton, whose pose comes from its animator's moments.
    bool isPosed = false;
    std::vector<Key> keys{};
    std::vector<Animator::Moment> moments{};
    /// The key that the copy shows as it stands, unblended; -1 for none.
    int shownKey = -1;
    /// The original's count of changes at the last sample, or one short of its count when recording began.
    unsigned changesSeen = 0;
  };
  struct Marked {
    Ref<SceneObject> object;
    bool isWorldPos = false;
  };
  /// A node that neither is marked nor has moments, and so is sampled only once its original has changed: most of
  /// a figure's parts, which a sample passes over in a short list of their own.
  struct Quiet {
    Ref<SceneObject> original;
    const SceneObject* resolved = nullptr;  ///< What `original` was at the last departure seen.
    unsigned changesSeen = 0;               ///< As its node's.
    int node = 0;
  };

  bool IsMarked(const SceneObject& object) const;
  void AddNodes(Node node, const SceneObject* skeleton);
  void Sample();
  void SampleNode(Node& node, int frame);
  void Adopt(const SceneObject& original, SceneObject& copy,
             const std::unordered_map<const SceneObject*, Node*>& byOriginal);
  void Show();

  Mode mode = Mode::Stopped;
  bool hasGatheredMarks = false;
  std::vector<Marked> marked;
  std::vector<Node> nodes;
  std::vector<int> loudNodes;  ///< The others, by index.
  std::vector<Quiet> quietNodes;
  /// `Tracked::Departures` when the quiet nodes were last resolved, one short of it when none have been yet.
  unsigned departuresSeen = 0;
  /// When each frame was really taken, which is up to one drawn frame after it was due.
  std::vector<float> frameSeconds;
  Ref<SceneObject> copies;
  float seconds = 0;  ///< Into the recording.
  float endSeconds = 0;
  float playbackRate = 1;
};

/// Marks its object for the replays, even while that is inactive.
class ReplayRecorded : public Component {
 public:
  bool useWorldPosition = true;
};

}  // namespace taviq

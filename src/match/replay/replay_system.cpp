/*
 * Forwards replay requests to the scene's recorder and remembers, for the ball at hand, the frame
 * at which each notable moment fell. The recorder is looked up anew on each call through one
 * helper, and callers test its result for null before use. StartRecording wipes the moments,
 * RecordCriticalPoint fills them from the recorder's cursor, and StopRecording adds the last one.
 */
#include "match/replay/replay_system.h"

#include <array>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "match/replay/replay_recorder.h"

namespace taviq {
namespace {

using CriticalPoints = std::array<int, 7>;
constexpr int kNone = ReplaySystem::kNotMarked;
// Indexed by ToInt of a ReplayType, so a new enumerator needs a further slot here. Default starts
// at 0, so it reads as the first frame without ever being marked.
constexpr CriticalPoints kUnmarked = {0, kNone, kNone, kNone, kNone, kNone, kNone};

CriticalPoints criticalPoints = kUnmarked;

/// Null when the project has no replays.
ReplayRecorder* Recorder() {
  return GameManager::Instance()->projectSettings.allowReplaySystem ? &ReplayRecorder::OfScene() : nullptr;
}

ReplayRecorder::Mode RecorderMode() {
  const ReplayRecorder* recorder = Recorder();
  return recorder ? recorder->CurrentMode() : ReplayRecorder::Mode::Stopped;
}

}  // namespace

void ReplaySystem::RecordObject(SceneObject& object, bool isWorldPos) {
  if (ReplayRecorder* recorder = Recorder()) recorder->Mark(object, isWorldPos);
}

void ReplaySystem::StartRecording() {
  // Leaving here also keeps the previous ball's moments and the isRecorded flag as they were.
  if (GameManager::Instance()->IsUserSelectedDisableReplay()) return;
  ResetCritialPoints();
  if (ReplayRecorder* recorder = Recorder()) {
    isRecorded = true;
    recorder->Record();
  }
}

void ReplaySystem::StopRecording() {
  // The mark is taken before the recorder stops, while the cursor still belongs to the recording.
  RecordCriticalPoint(ReplayType::Stop);
  if (ReplayRecorder* recorder = Recorder()) recorder->Stop();
}

void ReplaySystem::RecordCriticalPoint(ReplayType type) {
  // A cursor of 0 or -1 leaves the entry untouched; a second mark of the same type replaces the
  // first.
  if (const int cursor = GetCursorPosition(); cursor > 0) criticalPoints[ToInt(type)] = cursor;
}

int ReplaySystem::GetCriticalPointPosition(ReplayType type) { return criticalPoints[ToInt(type)]; }

void ReplaySystem::ResetCritialPoints() { criticalPoints = kUnmarked; }

int ReplaySystem::GetCursorPosition() {
  const ReplayRecorder* recorder = Recorder();
  return recorder ? recorder->Cursor() : -1;
}

void ReplaySystem::Replay(int speed, int from, int to) {
  if (ReplayRecorder* recorder = Recorder()) recorder->Play(speed, from, to);
}

void ReplaySystem::StopReplay() {
  if (ReplayRecorder* recorder = Recorder()) recorder->ShowLive();
}

bool ReplaySystem::IsRecording() { return RecorderMode() != ReplayRecorder::Mode::Stopped; }

bool ReplaySystem::IsReplay() { return RecorderMode() == ReplayRecorder::Mode::Playing; }

SceneObject* ReplaySystem::GetChildByName(std::string_view name) {
  ReplayRecorder* recorder = Recorder();
  if (!recorder) return nullptr;
  for (SceneObject* copy : recorder->Copies().Children()) {
    if (Contains(copy->name, name)) return copy;
  }
  return nullptr;
}

}  // namespace taviq

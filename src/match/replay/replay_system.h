#pragma once

#include <string_view>

namespace taviq {

class SceneObject;

/// The moments of a ball that a replay is cut by. `NoBall` is the release, `RunOut` any throw breaking a wicket.
enum class ReplayType { Default, NoBall, Shot, Catch, Boundary, Stop, RunOut };

/// Records every ball and plays it back, through the scene's `ReplayRecorder`. With replays off in the project's
/// settings it does nothing, and its cursor reads -1.
class ReplaySystem {
 public:
  using ReplayType = taviq::ReplayType;
  /// The position of a moment that did not happen in this ball.
  static constexpr int kNotMarked = 1000;

  ReplaySystem() = delete;

  static void RecordObject(SceneObject& object, bool isWorldPos);
  static void StartRecording();
  static void StopRecording();

  static void RecordCriticalPoint(ReplayType type);
  static int GetCriticalPointPosition(ReplayType type);
  static void ResetCritialPoints();
  /// The frame being recorded or shown.
  static int GetCursorPosition();

  /// Plays frames `from` to `to` (-1: the last). `speed` runs from -3 (still) through 0 (as recorded) to 3.
  static void Replay(int speed, int from, int to);
  static void StopReplay();

  /// True while playing back, too.
  static bool IsRecording();
  static bool IsReplay();
  /// The first replay copy whose name contains `name`.
  static SceneObject* GetChildByName(std::string_view name);

  /// A ball has been recorded since the match last looked.
  static inline bool isRecorded = false;
};

}  // namespace taviq

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "minigames/drag_race_run.h"

namespace taviq {

class MeshRenderer;
class AudioSource;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// Runs one race on the strip of the scene "DragRace": the countdown on the lights, the throttle pedal that sets the
/// revs for the start, the shift button, the bikes and the camera that follows the player's, the read-outs, and at
/// the finish the result with the rank that it earns, which is stored for the menu's ranking.
class DragRaceDirector : public Component {
 public:
  /// Null outside the race's scene.
  static DragRaceDirector* Instance() { return instance; }

  /// Lines up the chosen bike against the rivals of the player's rank, one to each other lane.
  void Begin(int bike, int rank, int lanes, float length, std::vector<float> laneCentres);
  /// The shift button.
  void OnShift();
  void RaceAgain();

  const drag_race::Race* CurrentRace() const { return race ? &*race : nullptr; }
  /// The result is on the screen.
  bool IsOver() const { return isResultShown; }
  /// The player's last gear change, as judged.
  std::optional<drag_race::Shift> LastShift() const { return lastShift; }

  /// By runner: the player's first. The content builds them once `Begin` has named the rivals.
  std::vector<Ref<SceneObject>> bikes;
  Ref<SceneObject> cameraRig;
  Ref<AudioSource> engineSound;
  /// Three ambers and a green over each lane.
  std::vector<Ref<MeshRenderer>> treeAmbers, treeGreens;
  std::vector<Ref<ui::Image>> lamps;  ///< The three ambers and the green of the read-out.
  Ref<ui::Button> throttle;
  Ref<ui::Text> speedTxt, gearTxt, countdownTxt, shiftTxt, hintTxt, resultTitle, resultRows, rankTxt;
  std::vector<Ref<ui::Image>> progressFills;  ///< By runner.
  std::vector<Ref<ui::Text>> progressNames;
  Ref<SceneObject> needle, controls, resultPanel, winnersCup;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void PlaceBikes(float seconds);
  void FollowWithCamera();
  void ShowReadOuts();
  void ShowLights();
  void ShowResult();
  void Flash(const std::string& text, Color color);
  void HideFlash();

  std::optional<drag_race::Race> race;
  std::vector<float> lanes;
  std::vector<float> lastSpeeds;
  std::optional<drag_race::Shift> lastShift;
  bool isResultShown = false;
  bool wasGreen = false;

  static inline Ref<DragRaceDirector> instance;
};

/// The name shown for a runner: "YOU" for the player, else the rival's.
std::string RunnerName(const drag_race::Race& race, int runner);

}  // namespace taviq

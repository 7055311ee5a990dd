#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui

/// How far a hit has flown against its target, and where it landed. Distances are metres.
class DistanceProgressDisplay : public Component {
 public:
  void DistanceTrackingSetVisibility(bool isVisible);
  void SetDistanceToDisplay(float distance, float targetDistance);
  void SetDistanceAchieved(bool isAchieved);
  /// The ball has landed: the panel slides, then counts up to the distance.
  void SetDistanceReachedStatus(int distance);

  float maxDistance = 1000;  ///< At the end of the bars.
  Color achievedColor = colors::kGreen;
  Color failedColor = colors::kRed;
  Ref<ui::Image> distanceAchievedIndicator;
  std::vector<Ref<ui::Slider>> distanceSliders;
  std::vector<Ref<ui::Slider>> targetSliders;
  Ref<ui::Text> currentDistanceText;
  Ref<ui::Text> targetDistanceText;
  Ref<ui::Text> finalDistanceCounterText;

 private:
  /// The slide's clip ends with the event "PanelSlidingCompleted".
  void OnMessage(const Message& message) override;
  Routine CountTo(int target);
  void DisplayScoreText(int value);

  int landingDistance = 0;
  int counted = 0;
};

/// A heart for each chance that is left. They empty from the left.
class LivesDisplay : public Component {
 public:
  void UpdateLives(int lives);

  std::vector<Ref<SceneObject>> hearts;  ///< The full ones, each lying over an empty one.

 private:
  void OnEnable() override;
};

/// Advises a stronger bat.
class RecommendedBatPopup : public Component {
 public:
  void SetRecommendedContents(const std::string& batName);
};

/// A label that flashes up a distance in metres.
class DistanceMarker : public Component {
 public:
  void DistanceMarkerSetVisibility(bool isVisible) { SetObjectActive(isVisible); }
  void ShowDistanceAchieved(float distance);
};

}  // namespace taviq

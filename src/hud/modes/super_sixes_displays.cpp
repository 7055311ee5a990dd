/*
 * Shows the distances, lives and advice of the super sixes mode. During the flight the bars and
 * labels follow the ball; on landing, SetDistanceReachedStatus stores the distance and starts the
 * slide, and the message at its end starts the count-up. The other components are small displays
 * that callers fill directly.
 */
#include "hud/modes/super_sixes_displays.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/children.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

constexpr float kCountSeconds = 0.5f;

// The cast drops the fraction, so 87.9 reads 87.
std::string WholeMetres(float distance) { return std::to_string(static_cast<int>(distance)); }

void PlayState(const Component& owner, std::string_view state) {
  if (auto* animator = owner.Object().Get<Animator>()) animator->Play(state);
}

}  // namespace

void DistanceProgressDisplay::DistanceTrackingSetVisibility(bool isVisible) {
  // A repeated call stops here, so the default animation is not started again while the display is
  // already on.
  if (isVisible == Object().ActiveSelf()) return;
  SetObjectActive(isVisible);
  if (isVisible) PlayState(*this, "DistanceProgressDefault");
}

void DistanceProgressDisplay::SetDistanceToDisplay(float distance, float targetDistance) {
  // Hidden until SetDistanceAchieved gives a verdict, so the colour of the last hit does not show
  // during this one.
  if (distanceAchievedIndicator) distanceAchievedIndicator->SetEnabled(false);
  // Bars take a share of maxDistance, which must not be zero: 250 of 1000 sets 0.25.
  for (ui::Slider* bar : targetSliders) bar->SetValue(targetDistance / maxDistance);
  for (ui::Slider* bar : distanceSliders) bar->SetValue(distance / maxDistance);
  ui::SetText(targetDistanceText, WholeMetres(targetDistance));
  ui::SetText(currentDistanceText, WholeMetres(distance));
}

void DistanceProgressDisplay::SetDistanceAchieved(bool isAchieved) {
  if (!distanceAchievedIndicator) return;
  distanceAchievedIndicator->SetEnabled(true);
  distanceAchievedIndicator->color = isAchieved ? achievedColor : failedColor;
}

void DistanceProgressDisplay::SetDistanceReachedStatus(int distance) {
  landingDistance = distance;
  PlayState(*this, "DistanceProgressEnd");
}

void DistanceProgressDisplay::OnMessage(const Message& message) {
  if (message.name == "PanelSlidingCompleted") StartRoutine(CountTo(landingDistance));
}

Routine DistanceProgressDisplay::CountTo(int target) {
  // Starts from the number last shown, not from zero, and is kept because DisplayScoreText
  // overwrites counted in every frame. From 80 to 120, a quarter of a second shows 100.
  const auto start = static_cast<float>(counted);
  for (float seconds = 0; seconds < kCountSeconds; seconds += time::Delta()) {
    DisplayScoreText(static_cast<int>(Lerp(start, static_cast<float>(target), seconds / kCountSeconds)));
    co_await NextFrame();
  }
  // The loop ends without drawing the full share, so the exact target is written here.
  DisplayScoreText(target);
}

void DistanceProgressDisplay::DisplayScoreText(int value) {
  counted = value;
  ui::SetText(finalDistanceCounterText, fmt::format("{} M", value));
}

void LivesDisplay::OnEnable() { UpdateLives(SuperSixesModeManager::Instance()->GetRemainingChance()); }

void LivesDisplay::UpdateLives(int lives) {
  // With three hearts and two lives, the first needs 3 and goes off, while the others need 2 and 1
  // and stay on.
  for (int i = 0; i < Count(hearts); ++i) SetActive(hearts[i], Count(hearts) - i <= lives);
}

void RecommendedBatPopup::SetRecommendedContents(const std::string& batName) {
  WriteText(&Object(), fmt::format("Its recommended to use a {} for this challenge", batName));
}

void DistanceMarker::ShowDistanceAchieved(float distance) {
  DistanceMarkerSetVisibility(true);
  WriteText(&Object(), WholeMetres(distance));
  PlayState(*this, "DistanceAchieved");
}

}  // namespace taviq

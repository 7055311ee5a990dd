/*
 * Stores the selected kind of shot in GameMechanics and sends the direction separately as a
 * BatsmanSwipeEvent. The event carries no kind, so Select has to come before PlayTappedShot. In
 * lessons, the same steps are also reported to the tutorial.
 */
#include "delivery/controls/shot_input.h"

#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq::shot_input {
namespace {

constexpr int kDefenceLessonVisit = 3;

void ReportType(ShotType type) {
  play::ReportToTutorial(type == ShotType::LOFT ? TutorialActions::SetShotTypeLoft
                                                : TutorialActions::SetShotTypeGround);
}

}  // namespace

void Select(ShotType type) {
  // The computer's batsman, and a stroke that has been decided, have made their own choice.
  GameMechanics* mechanics = GameMechanics::Instance();
  if (mechanics && !play::IsComputer(play::Striker()) && !mechanics->IsShotDecided())
    mechanics->selectedShotType = type;
}

void Choose(ShotType type) {
  Select(type);
  // Reported even when Select left the stored type alone.
  ReportType(type);
}

ShotType TypeOfTapAt(Vec2 pixel) {
  // On a screen 1080 pixels high, y = 539 is grounded and y = 540 is lofted.
  return pixel.y < static_cast<float>(application::ScreenSize().y) / 2 ? ShotType::GROUNDED : ShotType::LOFT;
}

void PlayTappedShot(SwipeDirection direction) {
  events::Queue(BatsmanSwipeEvent{direction});
  const GameMechanics* mechanics = GameMechanics::Instance();
  if (!mechanics || !play::IsBattingTutorial()) return;
  // Reports the stored type, not that of the tap, because Select may have refused the tap's
  // choice.
  ReportType(mechanics->selectedShotType);
  // On the third visit to PlayShot the stroke also counts as the defensive one.
  if (TutorialManager::Instance()->GetNoOfTimesStateVisited(TutorialStates::PlayShot) == kDefenceLessonVisit) {
    play::ReportToTutorial(TutorialActions::Deffend);
  }
}

void ReportChosenDirection(SwipeDirection direction) {
  if (direction != SwipeDirection::Left && direction != SwipeDirection::Right) return;
  if (!play::IsTutorial() || TutorialManager::Instance()->activeTutorial != TutorialType::BattingTap) return;
  events::Queue(SwipeEvent{direction, SwipeLength::Short, true});
}

bool IsCameraBehindBatsman() { return GameManager::Instance()->CameraView() == CameraView::Back; }

}  // namespace taviq::shot_input

/*
 * Chooses the take for a ball from its height and the fielder's situation, and tells how far each
 * take slides and how far the keeper must stretch.
 */
#include "players/fielding/take.h"

#include <cmath>

namespace taviq {

using enum CatchType;

TakeHeight HeightOfTake(float metres) {
  if (metres > kCatchHighMargin) return TakeHeight::High;
  return metres < kCatchMidMargin ? TakeHeight::Low : TakeHeight::Middle;
}

bool CrossesRun(Vec3 runDirection, Vec3 ballVelocity, GameType edition) {
  const float degreesOffSquare = edition == GameType::Pendro ? 20 : 45;
  // The Pendro edition counts 75 degrees as crossing but not 65; elsewhere both count.
  return std::abs(Angle(runDirection, WithY(ballVelocity, 0)) - 90) < degreesOffSquare;
}

CatchType ChooseTake(const TakeSituation& situation, int roll) {
  const bool isOnTheMove = situation.isDiving || situation.isOnlyBackingUp;
  const bool isEven = roll % 2 == 0;
  if (situation.height == TakeHeight::High) return High_Catch;
  if (situation.height == TakeHeight::Middle) return isOnTheMove ? Mid_Dive : Mid_Catch;
  // Only low balls get this far, so the roll has no say in the higher takes.
  if (!isOnTheMove) return isEven ? Low_Left_PickUp : Low_Right_PickUp;
  if (situation.isNearStumps) return situation.isDiving ? Mid_Dive : Low_Run_PickUp;
  if (situation.edition == GameType::Pendro) return Mid_Dive;
  if (!situation.areStumpsToHisLeft) return Low_Run_Slide;
  return isEven ? Low_Crouch : Mid_Dive;
}

bool IsStandingTake(CatchType type) {
  return type == Low_Left_PickUp || type == Low_Right_PickUp || type == Mid_Catch || type == High_Catch;
}

TakeSlide SlideOf(CatchType type) {
  switch (type) {
    case Low_Run_PickUp:
      return {0.5f, 0.1f};
    case Low_Dive:
    case Mid_Dive:
      return {0.5f, 0.66f};
    case Low_Crouch:
      return {0.5f, 1.0f};
    case Low_Run_Slide:
      return {0.3f, 1.2f};
    default:
      // Zero seconds makes FielderUnits::OnUpdate return before it moves anybody.
      return {};
  }
}

std::optional<int> KeeperReach(float metresToHisRight) {
  constexpr float kWithoutStretching = 0.8f;
  constexpr float kAtFullStretch = 2.3f;
  // Both limits belong to the outer case: 0.8 is already a stretch and 2.3 is out of reach, while
  // -1.5 gives -1.
  if (std::abs(metresToHisRight) >= kAtFullStretch) return std::nullopt;
  if (std::abs(metresToHisRight) < kWithoutStretching) return 0;
  return metresToHisRight > 0 ? 1 : -1;
}

}  // namespace taviq

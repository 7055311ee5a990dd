#pragma once

namespace taviq {

/// What a cricketer is there for during the current ball; also the animator's "PlayerType".
enum class PlayerRole { PT_Default, PT_Bowler, PT_Batsman, PT_Fielder, PT_Keeper, PT_Runner };

/// The ids of a cricketer's action states, and the values of the animator's "PlayerState".
enum class PlayerAction {
  PA_Spawned = 0,
  PA_BowlingSideSelection = 1,
  PA_MarkerPlacement = 2,
  PA_DirectionSelection = 3,
  PA_BowlingMeter = 4,
  PA_BowlingIdle = 5,
  PA_BowlingRun = 6,
  PA_ReleaseBall = 7,
  PA_FieldingIdle = 8,
  PA_FieldingRun = 9,
  PA_FieldingCatch = 10,
  PA_FieldingThrow = 11,
  PA_FielderWaitForBall = 12,
  PA_FielderGratification = 13,
  PA_Running = 14,  ///< No state behind it.
  PA_BattingIdle = 15,
  PA_ReadyToBat = 16,
  PA_Batting = 17,
  PA_BatsmanRunning = 18,
  PA_KeepingIdle = 19,
  PA_KeepingCatch = 20,
  PA_BatsmanSideKeeping = 21,
  PA_BowlingSideKeeping = 22,
  PA_BatsmanMovement = 23,
  PA_Bowling = 24,
  PA_WicketStumping = 25,
  PA_FielderAppealing = 26,
  PA_SwipeBowling = 27,
  PA_DirectCatch = 28,  ///< No state behind it.
  PA_RunStop = 29,
  PA_BowlingMachine = 30,
  PA_BatsmanCelebration = 31,  ///< An animation only.
  PA_PlayerTaunt = 32,         ///< An animation only.
  PA_MAX = 33,                 ///< No state was asked for yet.
};

/// How a fielder takes the ball; the animator's "CatchType".
enum class CatchType {
  None = -1,
  LeftDive = 0,
  Low_Left_PickUp = 1,
  Low_Right_PickUp = 2,
  Low_Run_PickUp = 3,
  Low_Run_Roll = 4,
  Low_Dive = 5,
  Mid_Dive = 6,
  Mid_Catch = 7,
  High_Catch = 8,
  Right_Dive = 9,
  Low_Crouch = 10,
  Low_Run_Slide = 11,
};

/// Metres. A ball above this is a high catch, and nobody dives for it.
inline constexpr float kCatchHighMargin = 1.5f;
/// Metres. A ball below this is a low take.
inline constexpr float kCatchMidMargin = 0.6f;
/// Seconds from the start of a take to the hands closing on the ball.
inline constexpr float kFrameTimeToGrab = 11.0f / 30;
/// Seconds from the start of a shot to the bat meeting the ball.
inline constexpr float kFrameTimeToPlayBattingAnim = 1.0f / 6;

}  // namespace taviq

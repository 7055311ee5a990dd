#pragma once

#include <optional>

#include "delivery/shot_types.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/state_machine.h"
#include "framework/enums.h"
#include "players/ai/ai_controller.h"
#include "players/kit/outfit.h"
#include "players/player_action.h"
#include "players/player_animation.h"

namespace taviq {

class Animator;
class BatsmanRunning;
class ReleaseTheBall;
struct BatsmanSwipeEvent;
struct PlayerData;

/// One cricketer: his role for this ball, his record, his kit and the state machine of what he is doing. His object
/// also carries his `Animator`, `AIController` and `ReleaseTheBall`.
class MyPlayer : public Component {
 public:
  using PlayerAction = taviq::PlayerAction;
  using PlayerType = PlayerRole;

  MyPlayer();
  MyPlayer(const MyPlayer&) = delete;

  // ---- What he is doing

  /// Leaves his state and enters that one, both inside this call. Asking for the one he is in does nothing.
  void SetStateTo(PlayerAction action);
  PlayerAction CurrentPlayerAction() const;
  PlayerAction GetPreviousState() const;
  void GotoPrevState();
  BatsmanRunning& RunningState() const;
  PlayerAnimation& PlayerAnimationSys();

  // ---- Who he is

  /// Gives him the equipment and the first state of that role.
  void SetPlayerType(PlayerRole role);
  /// Takes his id, number, skills, bat and face from the record. A null one is logged and skipped.
  void SetProperties(const PlayerData* record);
  /// The ratings that are shown and graded.
  float GetBattingParam() const;
  float GetBowlingParam() const;
  bool IsTheStar() const;
  bool IsLeftHanded() const;
  BowlingStyle GetBowlingStyle() const;
  bool IsSpinner() const;

  // ---- His skills, and the computer's choices for him

  bool IsAIPlayer() const;
  void SetAsAIPlayer(bool isAI);
  float BattingSkill() const;
  float BowlingRating() const;
  void SetBattingPercentage(float rating);
  void SetBowlingPercentage(float rating);
  BowlingAIBallType GetBowlingAIBallType() const { return BowlingAIBallType::VALID; }
  float GetRandomValue(AIController::PropertyType type, BallLength length, BallDirection line) const;
  /// Loft or ground the next ball, as the computer sees the innings.
  ShotType PickShotType(bool isFreeHit) const;
  /// 0 to 1: how much the computer risks on the ball in play.
  float BattingAggression() const;
  /// 0 to 1: the share of it that his side keeps for its wickets on the ball in play.
  float BattingCaution() const;
  /// Once his stroke is chosen.
  ShotTiming GetBatsmanTiming() const;
  /// Not queued.
  BatsmanSwipeEvent GetBatsmanSwipe() const;
  float GetBowlingControlSpeed() const;
  float GetSwingControlSpeed() const;
  /// m/s
  float GetRunningSpeed() const;
  /// Degrees: he takes an interest in a ball hit within this angle of him.
  float GetFeilderRange() const;

  // ---- As a bowler or a fielder

  /// Moves a bowler to the top of his run-up on that side, and the non-striker to the other.
  void ChangeBowlerSide(PlayerSide side);
  void ResetBowlerPosition();
  /// Stops the clock of his throw at the stumps.
  void ResetTimer();
  void EnableFakeBall(bool isShown);
  /// Where his wrist is.
  Vec3 GetVisualPosition() const;
  /// Turns him to `point` and keeps him upright.
  void Face(Vec3 point);

  // ---- As a batsman

  /// One frame's shuffle across the crease; a positive amount is to his right.
  void Move(float amount);
  /// Sets his animation up for the shot that was just decided.
  void SetBattingAnimParams();
  void SetPredefinedBattingParams(int userSwipe, int ballLengthType, int ballDirection, int randomFac);
  /// Has the bat meet the ball when the shot's animation does: at its clip's "BatMeetsBall", or a little after the
  /// moment if the animation never gets there.
  void InvokeBattingBall();
  /// Once a shot.
  void EnableBattingBall();
  void EnableMovementIndication(bool isShown);

  // ---- How he looks

  /// Dresses him in a side's kit; `None` is whites.
  void SetMaterial(Nation nation);
  void SetMaterial(StoryModeNations side);
  /// Tints his present kit in a side's colours, in place of changing its textures.
  void SetMaterial1(Nation nation);
  void SetFace(FaceType type);
  /// Shows his shirt number so that it can be read, on a mirrored left-hander too.
  void ApplyJersyNumber();
  void SetNumPlateUV() { ApplyJersyNumber(); }
  void EnableEquippedBat();
  void EnableEquippedBatForAI(int bat) { outfit.ShowBat(bat); }
  TexturePtr GetMainTexture() const { return TextureOf(outfit.body); }
  void EnableShadow(bool isShown);

  // ---- Set with the scene

  Outfit outfit;
  /// His role when the scene is built. Only the striker's model has the star's own shots.
  PlayerRole templateRole = PlayerRole::PT_Default;
  /// Keeps `SetMaterial` from changing his kit.
  bool isMaterialStatic = false;

  // ---- Found when he is created

  Ref<Animator> playerAnimator;
  Ref<ReleaseTheBall> rball;

  // ---- The ball in play

  PlayerRole playerType = PlayerRole::PT_Default;
  const PlayerData* playerData = nullptr;  ///< `DataManager` owns it. Null until he is given one.
  int playerId = 0;
  /// The action last asked for; every frame sets it to the real one.
  PlayerAction currentPlayerAction = PlayerAction::PA_Spawned;
  PlayerSide bowlerCurrentSide = PlayerSide::Left;
  PlayerPosition playerPosition = PlayerPosition::None;
  RunState runState = RunState::None;

  // A fielder's orders.
  Vec3 fieldingTargetPos{0};
  /// The ball's flight time at which it is at his target. The states at the stumps use it as their clock.
  float timeLeft = 0;
  Vec3 directionToBatsmanPosition{0};
  /// Where a ball that nobody can stop crosses the rope, for the camera.
  Vec3 parkingSpot{0};
  bool divePickUp = false;
  bool isCatch = false;
  bool isBoundary = false;
  bool isSix = false;
  /// He runs only so that the field moves, and never takes the ball.
  bool fakeFileder = false;
  bool isSlipFielder = false;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  /// The clip event "ThrowBall" ends his throw, and "BatMeetsBall" is the contact of his shot.
  void OnMessage(const Message& message) override;

 private:
  AIController& Brain() const;
  float StoryRating(float ownRating, bool isBatting) const;

  StateMachine playerFSM;
  // Both are found on first use, for a cricketer may be given orders before he has ever been active.
  std::optional<PlayerAnimation> animation;
  mutable Ref<AIController> aiController;
  Ref<SceneObject> movementDirIndication;
  bool isContactDue = false;
};

}  // namespace taviq

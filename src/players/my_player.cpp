/*
 * Joins one cricketer's state machine, animator, outfit and AI, and is where other code steers
 * him. The constructor registers the bowler, batsman, fielder and keeper states in one machine, so
 * SetPlayerType can change his role later by choosing clothes and a starting state. SetProperties
 * applies a player's record and should follow the role, because the bat depends on it. On each
 * frame that is not paused the machine runs and its state is copied to currentPlayerAction. Skills
 * and random picks come from the AIController that Brain supplies.
 */
#include "players/my_player.h"

#include <utility>

#include "data/player_data.h"
#include "data/store_manager.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/ball/release_the_ball.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/scene_data.h"
#include "modes/story/story_mode_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/player_management.h"
#include "players/shot_variant.h"
#include "players/states/batsman_running.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;
using enum PlayerAction;
using enum PlayerRole;

MyPlayer::MyPlayer() {
  playerFSM.AddState<PlayerState>(*this, PA_Spawned);
  AddBowlerStates(playerFSM, *this);
  AddBatsmanStates(playerFSM, *this);
  AddFielderStates(playerFSM, *this);
  AddKeeperStates(playerFSM, *this);
}

void MyPlayer::OnCreate() {
  playerAnimator = Object().Get<Animator>();
  rball = Object().Get<ReleaseTheBall>();
  // Until SetProperties knows who he is he has the ordinary face, with the texture it came with.
  outfit.ShowFace(FaceType::Other, nullptr);
}

// Enabling the object runs the whole role set-up again, which also puts a bowler back on his mark.
void MyPlayer::OnEnable() { SetPlayerType(playerType); }

void MyPlayer::OnFrame() {
  const GameMechanics* mechanics = GameMechanics::Instance();
  // A paused ball freezes his state too. Ball() is asked only when there is a GameMechanics;
  // without one the machine keeps running.
  if (mechanics && Ball().curBallState == BallMovement::BallState::PAUSED) return;
  playerFSM.Update();
  // The machine can change without SetStateTo, as in GotoPrevState, so the field is read back from
  // it.
  currentPlayerAction = CurrentPlayerAction();
}

void MyPlayer::OnMessage(const Message& message) {
  if (message.name == "ThrowBall") SetStateTo(PA_FieldingIdle);
  if (message.name == "BatMeetsBall") EnableBattingBall();
}

// ---- What he is doing

void MyPlayer::SetStateTo(PlayerAction action) {
  // Asking for the action already recorded does nothing, so a state is not entered twice in a row.
  // The field is written first, so code that runs inside ChangeState reads the new action.
  if (std::exchange(currentPlayerAction, action) != action) playerFSM.ChangeState(action);
}

PlayerAction MyPlayer::CurrentPlayerAction() const {
  return static_cast<PlayerAction>(playerFSM.CurrentState()->stateID);
}

PlayerAction MyPlayer::GetPreviousState() const { return playerFSM.PreviousState<PlayerAction>(); }

void MyPlayer::GotoPrevState() { playerFSM.ChangeState(GetPreviousState()); }

BatsmanRunning& MyPlayer::RunningState() const {
  // The cast is unchecked: whatever is registered under PA_BatsmanRunning has to be a
  // BatsmanRunning.
  return static_cast<BatsmanRunning&>(*playerFSM.GetState(PA_BatsmanRunning));
}

PlayerAnimation& MyPlayer::PlayerAnimationSys() {
  // Built on first use with its own look-up of the Animator, so it does not depend on OnCreate
  // having run.
  if (!animation) animation.emplace(Object().Get<Animator>());
  return *animation;
}

// ---- Who he is

void MyPlayer::SetPlayerType(PlayerRole role) {
  playerType = role;
  // PT_Default is only recorded; his clothes, state and position stay as they are.
  if (role == PT_Default) return;
  outfit.Equip(role);
  if (role == PT_Batsman || role == PT_Runner) PlayerAnimationSys().SetBatsmanID(role == PT_Runner);
  if (role == PT_Fielder) {
    // The ball goes through a fielder's body; one that he is holding when he becomes a fielder is not part of it.
    for (Collider* collider : Object().GetAllInChildren<Collider>(Inactive::Include)) {
      if (!collider->Object().Get<Body>()) collider->SetEnabled(false);
    }
  }
  SetStateTo(role == PT_Keeper ? PA_KeepingIdle : PA_Spawned);
  // This acts for a bowler alone and tests playerType, which therefore has to be set by now.
  ChangeBowlerSide(bowlerCurrentSide);
}

void MyPlayer::SetProperties(const PlayerData* record) {
  if (!record) return log::Warn("There is no record for {}", Object().name);
  // The record and the id are stored first because the calls below read them: the number and the
  // face use playerData, and IsTheStar compares playerId.
  playerData = record;
  playerId = record->id;
  ApplyJersyNumber();
  // The AI's skills are built from the second rating of each pair, while GetBattingParam and
  // GetBowlingParam report the first.
  SetBattingPercentage(record->battingParam2);
  SetBowlingPercentage(record->bowlingParam2);
  if (playerType == PT_Batsman || playerType == PT_Runner)
    IsAIPlayer() ? EnableEquippedBatForAI(0) : EnableEquippedBat();
  SetFace(IsTheStar() ? FaceType::SpecificPlayer : FaceType::Other);
  if (templateRole == PT_Batsman) PlayerAnimationSys().SetAsTaviq(IsTheStar());
}

float MyPlayer::GetBattingParam() const {
  return playerData ? StoryRating(playerData->battingParam1, true) : kDefaultRating;
}

float MyPlayer::GetBowlingParam() const {
  return playerData ? StoryRating(playerData->bowlingParam1, false) : kDefaultRating;
}

float MyPlayer::StoryRating(float ownRating, bool isBatting) const {
  // Only the star in Pendro's story mode can have an upgraded rating. The mode is tested before
  // the story manager is fetched and dereferenced.
  if (!IsTheStar() || !IsMode(GameMode::Story) || !IsPendro()) return ownRating;
  const StoryModeManager& story = *StoryModeManager::Instance();
  const Challenge* chapter = story.currentStoryChallenge;
  // The upgrade counts only for the skill that the chapter is about: in a bowling chapter his
  // batting keeps its own rating.
  if (!story.playerUpgradeData || !chapter || chapter->IsBattingChallenge() != isBatting) return ownRating;
  return UpgradedRating(story.playerUpgradeData->currentUpgradedLevel, ownRating, Game().maxRatingOneStar,
                        Game().maxRatingTwoStar);
}

bool MyPlayer::IsTheStar() const { return playerId == Game().projectSettings.specificPlayerId; }

bool MyPlayer::IsLeftHanded() const { return playerData && playerData->battingStyle == BattingStyle::LeftHand; }

BowlingStyle MyPlayer::GetBowlingStyle() const { return playerData ? playerData->bowlingStyle : BowlingStyle::None; }

bool MyPlayer::IsSpinner() const { return ClassOf(GetBowlingStyle()) == BowlerClass::Spin; }

// ---- His skills

AIController& MyPlayer::Brain() const {
  // The controller is found or added on first use, so the methods below work on an object that
  // came without one.
  if (!aiController) aiController = Object().GetOrAdd<AIController>();
  return *aiController;
}

bool MyPlayer::IsAIPlayer() const { return Brain().isAIPlayer; }
void MyPlayer::SetAsAIPlayer(bool isAI) { Brain().isAIPlayer = isAI; }
float MyPlayer::BattingSkill() const { return Brain().battingSkill.rating; }
float MyPlayer::BowlingRating() const { return Brain().bowlingSkill.rating; }
void MyPlayer::SetBattingPercentage(float rating) { Brain().BuildBattingSkill(rating); }
void MyPlayer::SetBowlingPercentage(float rating) { Brain().bowlingSkill.BuildStats(rating); }
float MyPlayer::GetSwingControlSpeed() const { return Brain().bowlingSkill.swingValue; }
float MyPlayer::GetRunningSpeed() const { return Brain().fielderSpeed; }
float MyPlayer::GetFeilderRange() const { return Brain().fielderRange; }

float MyPlayer::GetRandomValue(AIController::PropertyType type, BallLength length, BallDirection line) const {
  return Brain().PickValue(type, length, line);
}

ShotType MyPlayer::PickShotType(bool isFreeHit) const { return Brain().PickShotType(isFreeHit); }
float MyPlayer::BattingAggression() const { return Brain().aggression; }

float MyPlayer::BattingCaution() const { return Brain().caution; }

ShotTiming MyPlayer::GetBatsmanTiming() const {
  // In the bowling lesson the batsman misses every ball, whatever his skill; GetBatsmanSwipe
  // likewise gives a fixed direction there.
  return Tutorial().IsBowingTutorial() ? ShotTiming::MISS : Brain().PickTiming();
}

BatsmanSwipeEvent MyPlayer::GetBatsmanSwipe() const {
  return {Tutorial().IsBowingTutorial() ? SwipeDirection::Up : Brain().PickDirection()};
}

float MyPlayer::GetBowlingControlSpeed() const {
  if (!Tutorial().IsBowingTutorial()) return Brain().bowlingSkill.speedValue;
  // The lesson ignores the bowler's skill: the value is 2.0 while it waits for the ball to be
  // bowled and 0.4 in its other states.
  return Tutorial().IsBowlingState(BowlingTutorialStates::BOWLING_WAIT) ? 2.0f : 0.4f;
}

// ---- As a bowler or a fielder

void MyPlayer::ChangeBowlerSide(PlayerSide side) {
  if (playerType != PT_Bowler) return;
  // The side is stored before ResetBowlerPosition, which looks up his mark by it.
  bowlerCurrentSide = side;
  ResetBowlerPosition();
  Players().UpdateRunnerPos();
}

void MyPlayer::ResetBowlerPosition() {
  Object().SetPosition(Ground().GetBowlerPos(GetBowlingStyle(), bowlerCurrentSide));
  Object().SetRotation({});
}

void MyPlayer::ResetTimer() {
  if (rball) rball->startTimer = false;
}

void MyPlayer::EnableFakeBall(bool isShown) {
  if (rball) rball->EnableFakeBall(isShown);
}

Vec3 MyPlayer::GetVisualPosition() const {
  return rball && rball->wristPosTransfrom ? rball->wristPosTransfrom->Position() : Object().Position();
}

void MyPlayer::Face(Vec3 point) {
  // Dropping the height makes him turn without tilting. A point straight above or below him leaves
  // no direction to look in, so he keeps his rotation.
  const Vec3 ahead = WithY(point - Object().Position(), 0);
  if (ahead != Vec3(0)) Object().SetRotation(LookRotation(ahead));
}

// ---- As a batsman

void MyPlayer::Move(float amount) {
  constexpr float kShuffleSpeed = 1.5f;  // m/s for an amount of 1
  // The lesson is held while the game is paused.
  const bool isLesson = Tutorial().currentState == TutorialStates::BatsManMovementTutorial;
  Vec3 position = Object().Position();
  position += Object().Right() * (amount * kShuffleSpeed * (isLesson ? time::RealDelta() : time::Delta()));
  // With the markers at x = 1 and x = 5 he can move between 1.5 and 4.8. FullLength has to be the
  // one with the smaller x.
  position.x = Clamp(position.x, Ground().GetTransform("FullLength")->Position().x + 0.5f,
                     Ground().GetTransform("ShortLength")->Position().x - 0.2f);
  Object().SetPosition(position);
  if (IsBattingOnline()) Network().OnBatsmanPositionChanged(position.x);
}

void MyPlayer::SetBattingAnimParams() {
  const Stroke stroke{Mechanics().userSwipeInput, Mechanics().currentBallLengthType, Mechanics().curBallDir};
  const int stars = Game().GetStarsByRating(BattingSkill());
  const int variant = PlaysShotVariant(stroke, stars, IsAIPlayer(), Game().projectSettings, Roll());
  const int length = static_cast<int>(stroke.length), line = static_cast<int>(stroke.line);
  SetPredefinedBattingParams(static_cast<int>(stroke.swipe), length, line, variant);
  // The variant depends on a roll, so the result is sent; rolling again at the other end could
  // give a different shot.
  if (IsBattingOnline()) Network().OnShotParameter(length, line, variant);
}

void MyPlayer::SetPredefinedBattingParams(int userSwipe, int ballLengthType, int ballDirection, int randomFac) {
  PlayerAnimation& shot = PlayerAnimationSys();
  shot.SetPlayerState(PA_Batting);
  shot.SetDirection(userSwipe);
  shot.SetHeight(ballLengthType);
  shot.SetAngle(ballDirection);
  shot.SetRandomness(randomFac);
  // The loft is not a parameter but is read from the mechanics, so the shot type must be selected
  // before this call.
  shot.SetLofted(Mechanics().selectedShotType == ShotType::LOFT);
}

void MyPlayer::InvokeBattingBall() {
  // As long as the longest frame: the clip's moment comes in the frame that reaches it.
  constexpr float kLatestContactSeconds = 0.1f;
  // Contact comes from the "BatMeetsBall" message or from this timer, whichever is first. The
  // timer makes sure that the ball is still played when no message arrives.
  isContactDue = true;
  Invoke(&MyPlayer::EnableBattingBall, kFrameTimeToPlayBattingAnim + kLatestContactSeconds);
}

void MyPlayer::EnableBattingBall() {
  // The flag is cleared as it is read, so the later of the two does nothing, and neither does a
  // message when no contact is due.
  if (std::exchange(isContactDue, false)) Mechanics().EnableBattingBall();
}

void MyPlayer::EnableMovementIndication(bool isShown) {
  // The indicator is made once, as his child, and then reused. If it cannot be made, the next call
  // tries again.
  if (!movementDirIndication) movementDirIndication = templates::Instantiate("BatsmanMoveIndication", &Object());
  if (!movementDirIndication) return;
  movementDirIndication->SetLocalPosition({0.2f, 0.35f, 0});
  movementDirIndication->SetActive(isShown);
}

// ---- How he looks

void MyPlayer::SetMaterial(Nation nation) {
  if (!isMaterialStatic && PlayerManagement::Instance()) outfit.Wear(Players().KitOf(nation));
}

void MyPlayer::SetMaterial(StoryModeNations side) {
  using enum StoryModeNations;
  // Sides up to Afghanisthan are nations and wear the full kit. For the others only the number
  // plates are set here, by a range test that relies on the order of the enumerators.
  if (side <= Afghanisthan) return SetMaterial(static_cast<Nation>(side));
  outfit.ShowNumberPlates((side >= Pune && side <= Punjab) || side == Hyderabad);
}

void MyPlayer::SetMaterial1(Nation nation) {
  outfit.ShowNumberPlates(nation != Nation::None);
  if (IsOnlineMatch() && nation != Nation::None) {
    // Online the nations' own kits are replaced by two fixed ones. On the server teamA wears
    // VariziVudUzuve and the other side Taviq11; on a client it is the reverse.
    nation = (nation == Game().teamA) == (Network().isServer == 1) ? Nation::VariziVudUzuve : Nation::Taviq11;
  }
  const TeamJerseyData* record = nation == Nation::None ? nullptr : Ground().GetTeamMaterials(nation);
  // Without a record the default colours are applied, so tints from an earlier kit do not linger.
  const TeamJerseyData kit = record ? *record : TeamJerseyData();
  SetTint(outfit.body, kit.jerseyMat);
  SetTint(outfit.pant, kit.pantColor);
  SetTint(outfit.batsmanPads, kit.padsColor);
  SetTint(outfit.cap, kit.padsColor);
}

void MyPlayer::SetFace(FaceType type) {
  // A player without a record draws from the mixed faces that Nation::None gets.
  const int face = FaceTextureIndex(playerData ? playerData->nation : Nation::None, playerId);
  const bool exists = HasIndex(Ground().faceTextures, face);
  if (!exists) log::Warn("The scene has no face {}", face);
  outfit.ShowFace(type, exists ? Ground().faceTextures[face] : nullptr);
}

void MyPlayer::ApplyJersyNumber() {
  // A negative x scale marks a mirrored model, on which the digits have to be turned back.
  if (playerData) outfit.ShowNumber(playerData->jersyNo, Object().LocalScale().x < 0, Ground().numTextures);
}

void MyPlayer::EnableEquippedBat() {
  // In timer mode and when bowling online, bat 0 is shown instead of the equipped one.
  const bool usesOwnBat = !IsMode(GameMode::TimerMode) && !IsBowlingOnline();
  const int bat = outfit.ShowBat(usesOwnBat ? StoreManager::Instance()->equippedBatId : 0);
  const std::vector<TexturePtr>& looks = Mechanics().batTextures;
  // ShowBat may have fallen back to bat 0, so the texture follows the index it returned. Either
  // list can be too short for it.
  if (HasIndex(outfit.bats, bat) && HasIndex(looks, bat)) SetTexture(outfit.bats[bat], looks[bat]);
}

void MyPlayer::EnableShadow(bool isShown) { SetActive(Object().Find("HardShadowProjector"), isShown); }

}  // namespace taviq

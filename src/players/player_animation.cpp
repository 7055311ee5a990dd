/*
 * Turns requests about one cricketer into named parameters on his animator. Writes all end in
 * `Set` and value reads in `Get`, and both tolerate a missing animator; the intro check alone asks
 * the animator which state it is in. Where a state or trigger depends on a detail such as a
 * variant, angle or id, the detail is written first and the state or trigger last. Taunts, intros
 * and bowling styles share the "Angle" parameter, and throws and celebrations share
 * "RandomFactor", so the latest writer wins.
 */
#include "players/player_animation.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "match/score_manager.h"
#include "players/my_player.h"

namespace taviq {
namespace {

constexpr int kLongThrows = 3;
/// The variant after the long ones.
constexpr int kShortThrow = kLongThrows;
constexpr int kCelebrations = 6;

/// Shared by everybody on the field, so that no two celebrations in a row are alike.
int NextCelebration() {
  // Hands out the present value and stores the following one: 0, 1, and so on to 5, then (5 + 1) %
  // 6 = 0 again.
  static int next = 0;
  return std::exchange(next, (next + 1) % kCelebrations);
}

}  // namespace

PlayerAnimation::PlayerAnimation(Animator* animator) : animator(animator) {
  if (!animator) log::Warn("A cricketer has no animator");
}

void PlayerAnimation::SetPlayerState(PlayerAction action) {
  // `Set` copes with a null animator, but `ThrowVariant` dereferences it, so the check has to come
  // before the draw.
  if (!animator) return;
  // The variant goes in ahead of "PlayerState", so that it is already there when the animator sees
  // the new state.
  if (action == PlayerAction::PA_FieldingThrow) Set("RandomFactor", ThrowVariant());
  if (action == PlayerAction::PA_FielderGratification) Set("RandomFactor", NextCelebration());
  if (action == PlayerAction::PA_PlayerTaunt) SetAngle(random::Int(0, 2));
  Set("PlayerState", static_cast<int>(action));
}

int PlayerAnimation::ThrowVariant() const {
  const SceneObject& figure = animator->Object();
  const MyPlayer* player = figure.Get<MyPlayer>();
  const ScoreManager* scoring = ScoreManager::Instance();
  // The bowler and the keeper throw short wherever they stand; for anyone else the distance from
  // the scoring centre decides. Without a `ScoreManager` nobody counts as in the ring, so a plain
  // fielder then draws a long throw.
  const bool isAtStumps =
      player && (player->playerType == PlayerRole::PT_Bowler || player->playerType == PlayerRole::PT_Keeper);
  const bool isInRing = scoring && Distance(figure.Position(), ScoreManager::kScoringCenter) < scoring->singleRadius;
  return isAtStumps || isInRing ? kShortThrow : random::Int(0, kLongThrows);
}

void PlayerAnimation::Show(PlayerRole role, PlayerAction action) {
  SetPlayerType(role);
  SetPlayerState(action);
}

void PlayerAnimation::SetPlayerType(PlayerRole role) { Set("PlayerType", static_cast<int>(role)); }
void PlayerAnimation::SetActualPlayerType(int type) { Set("ActualType", type); }
void PlayerAnimation::SetAsTaviq(float value) { Set("IsTaviq", value); }
void PlayerAnimation::PlayTrigger() { Set("Play", true); }
void PlayerAnimation::ResetTrigger(std::string_view name) { Set(name, false); }
void PlayerAnimation::SetDirection(float direction) { Set("Direction", direction); }
void PlayerAnimation::SetHeight(float height) { Set("Height", height); }
void PlayerAnimation::SetAngle(float angle) { Set("Angle", angle); }
void PlayerAnimation::SetQuicklyToIdle() { Set("DominatorQuitAction", true); }
void PlayerAnimation::ResetQuicklyToIdle() { ResetTrigger("DominatorQuitAction"); }
void PlayerAnimation::SetBatsmanID(int id) { Set("BatsmanID", id); }
void PlayerAnimation::SetRunnerSide(int side) { Set("RunnerSide", side); }
void PlayerAnimation::SetBatDragging(bool isDragging) { Set("Drag", isDragging); }
void PlayerAnimation::PlayExit(bool isLeaving) { Set("BatsmanExit", isLeaving); }
void PlayerAnimation::ResetBodyHit() { ResetTrigger("GotHit"); }
void PlayerAnimation::SetRandomness(float variant) { Set("Random", variant); }
void PlayerAnimation::SetLofted(bool isLofted) { Set("Loft", isLofted); }

void PlayerAnimation::SetShotAim(std::optional<Vec3> ball, float contactSeconds) {
  // With no ball only "Aimed" changes. The old contact time and position stay in the animator, so
  // they mean something only while "Aimed" is set.
  Set("Aimed", ball.has_value());
  if (!ball) return;
  Set("ContactSeconds", contactSeconds);
  Set("BallX", ball->x);
  Set("BallY", ball->y);
  Set("BallZ", ball->z);
}
void PlayerAnimation::SetCatchType(CatchType type) { Set("CatchType", static_cast<int>(type)); }
void PlayerAnimation::SetAsSlipFielder(bool isSlip) { Set("IsSlip", isSlip); }
float PlayerAnimation::GetRandom() const { return Get("Random"); }
int PlayerAnimation::GetBowlerType() const { return static_cast<int>(Get("AIBowlerType")); }
bool PlayerAnimation::IsIntroPlaying() const { return animator && animator->IsInState("BatsmanIntro"); }

void PlayerAnimation::SetRun(bool isRunning) {
  // Stopping a run also ends the bat drag, but starting one leaves it as it was.
  if (!isRunning) SetBatDragging(false);
  Set("Run", isRunning);
}

void PlayerAnimation::PlayIntro(int variant) {
  SetAngle(variant);
  Set("PlayIntro", true);
}

void PlayerAnimation::SetBatsmanGotHitID(int id) {
  Set("BodyHitID", id);
  Set("GotHit", true);
}

void PlayerAnimation::PlayQuitHit() {
  // Clears the hit before asking to leave it, so that "GotHit" is not still set when "QuitHit"
  // arrives.
  ResetBodyHit();
  Set("QuitHit", true);
}

int PlayerAnimation::SetRandomShot() {
  const int variant = random::Int(0, 2);
  // The variant is stored and also returned, so the caller can match other things to the animation
  // that was drawn.
  SetRandomness(variant);
  return variant;
}

void PlayerAnimation::SetBowlerType(int id, int randomFac) {
  SetAngle(randomFac);
  Set("AIBowlerType", id);
}

void PlayerAnimation::SetCelebration(bool isCeleb, bool isOtherPlayer, int randomFactor, int otherPlayerFactor) {
  // This factor is written for a team-mate too; only the flag and the second factor depend on
  // `isOtherPlayer`.
  Set("PlayerCelebrationFactor", randomFactor);
  Set(isOtherPlayer ? "OtherPlayerCelebration" : "PlayerCelebration", isCeleb);
  if (isOtherPlayer && otherPlayerFactor != -1) Set("OtherPlayerCelebrationFactor", otherPlayerFactor);
}

// Ints, bools and enum values all arrive here as floats: true becomes 1, and `PA_FieldingThrow`
// becomes 11.
void PlayerAnimation::Set(std::string_view parameter, float value) {
  if (animator) animator->SetFloat(parameter, value);
}

// Without an animator this reads 0, which `GetBowlerType` reports as a pace bowler.
float PlayerAnimation::Get(std::string_view parameter) const { return animator ? animator->GetFloat(parameter) : 0; }

}  // namespace taviq

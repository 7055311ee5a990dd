/*
 * Holds a ball's verdict until the match reaches its umpire state, then turns it into animator
 * parameters, sounds and words on screen. SetAction stores the verdict, and OnFrame passes on one
 * part per frame, extras before score, each put back to rest as it is read. UmpireBehaviour clears
 * a signal's parameter as the animator leaves its clip.
 */
#include "players/umpire/umpire.h"

#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "players/kit/outfit.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;

namespace {

// Values of the animator's "Extra" and "Score".
constexpr int kNoBall = 1, kWide = 2;
constexpr int kFour = 4, kSix = 6, kOut = 10, kNotOut = 12;

bool FollowsWithFreeHit() {
  return !IsMode(GameMode::TestMatch) && PlayerManagement::GetStoryModePlayerNation() != StoryModeNations::ZoneSide;
}

}  // namespace

void Umpire::OnCreate() {
  animator = Object().Get<Animator>();
  // Draws anew on each call, so glasses, hat, face and body vary independently. A hat or body that
  // loses its draw keeps the texture it has.
  const auto evens = [] { return Roll() % 2 == 0; };
  SetActive(Object().Find("SunGlass_geo"), evens());
  if (evens()) SetTexture(Object().Find("Hat_geo"), costumeTexture);
  SetTexture(Object().Find("Face_geo"), evens() ? faceTextureOne : faceTextureTwo);
  if (evens()) SetTexture(Object().Find("Body_geo"), costumeTexture);
}

void Umpire::SetAction(ExtrasAction newExtras, ScoreAction newScore, WicketType type) {
  // Without an animator nothing is stored, so extras and score stay at rest and OnFrame never
  // reaches the signal methods, which use the animator unchecked.
  if (!animator) return;
  extras = newExtras;
  score = newScore;
  wicketType = type;
  animator->SetBool("Skip", false);
}

void Umpire::PerformThirdUmpire() {
  if (animator) animator->SetTrigger("ThirdUmpire");
}

void Umpire::SkipUmpire() {
  if (!animator) return;
  animator->SetBool("Skip", true);
  animator->SetInt("Score", 0);
  animator->SetInt("Extra", 0);
  animator->SetBool("FreeHit", false);
}

void Umpire::OnFrame() {
  if (extras == ExtrasAction::Valid && score == ScoreAction::NONE) return;
  if (Match().CurrentState() != InGameStateType::IGS_Umpire) return;
  // A no-ball hit for four takes two frames: SignalExtras runs in the first and resets extras, so
  // the second falls to SignalScore.
  extras != ExtrasAction::Valid ? SignalExtras() : SignalScore();
}

void Umpire::SignalExtras() {
  const ExtrasAction signal = std::exchange(extras, ExtrasAction::Valid);
  const bool tookWicket = wicketType != WicketType::None;
  if (signal == ExtrasAction::LineNoball) {
    Announce("NO Ball");
    animator->SetInt("Extra", kNoBall);
    // Where no free hit follows, neither the match's flag nor the animator's is touched.
    if (!FollowsWithFreeHit()) return;
    Match().isFreeHit = true;
    animator->SetBool("FreeHit", true);
    if (!tookWicket) CommentVariant(CommentType::FREEHIT_1, 4);
  } else if (signal == ExtrasAction::Wide) {
    Announce("WIDE");
    animator->SetInt("Extra", kWide);
    // A wide does not clear the match's flag here, so one bowled while it is set shows the free
    // hit again.
    animator->SetBool("FreeHit", Match().isFreeHit);
    if (!tookWicket) CommentVariant(CommentType::WIDE_1, 4);
  } else {
    animator->SetInt("Extra", 0);
    animator->SetBool("FreeHit", false);
  }
}

void Umpire::SignalScore() {
  switch (std::exchange(score, ScoreAction::NONE)) {
    case ScoreAction::Four:
      return animator->SetInt("Score", kFour);
    case ScoreAction::Six:
      return animator->SetInt("Score", kSix);
    case ScoreAction::OUT:
      // A catch was announced as it was taken.
      if (!IsInTutorial() && wicketType != WicketType::Caught) {
        Mechanics().PlayAudio(AudioStates::CaughtOut, 0.5f);
        Announce(EnumName(wicketType));
      }
      // Broken stumps need no verdict: no umpire raises his finger to a bowled batsman.
      if (wicketType == WicketType::Bowled) return;
      return animator->SetInt("Score", kOut);
    case ScoreAction::NOTOUT:
      Mechanics().PlayAudio(AudioStates::CrowdApalause);
      CommentVariant(CommentType::RUNOUT_MISSED_1, 3);
      Announce("NOT OUT");
      return animator->SetInt("Score", kNotOut);
    case ScoreAction::NONE:
      return;
  }
}

void UmpireBehaviour::OnEnter(Animator& animator) const {
  if (clip == Clip::Idle) animator.SetBool("Skip", false);
}

// Zero and false are the same resting values that SkipUmpire writes.
void UmpireBehaviour::OnExit(Animator& animator) const {
  if (clip == Clip::Extras) animator.SetInt("Extra", 0);
  if (clip == Clip::FreeHit) animator.SetBool("FreeHit", false);
  if (clip == Clip::Score) animator.SetInt("Score", 0);
}

}  // namespace taviq

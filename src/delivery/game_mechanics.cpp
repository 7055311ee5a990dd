/*
 * Looks up the parts of the scene, sends the ball off from the bowler's wrist and clears the state
 * of the ball before the next one. ReleaseTheBall depends on the parts that FindParts has found in
 * OnCreate, and refuses to bowl without them. Afterwards SetToDirectionSelection schedules
 * BackToDirectionSelection, which drops the shot, the marker and the timing meter. In between,
 * OnFrame runs the batting timer while startTimer is set, and moves the crowd's level as the two
 * audio flags ask.
 */
#include "delivery/game_mechanics.h"

#include "contests/zorl_contest_manager.h"
#include "data/data_manager.h"
#include "data/store_manager.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/batting/grid_follow_batsman.h"
#include "delivery/batting/playable_shots.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/play_context.h"
#include "delivery/stumps.h"
#include "engine/anim/animator.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/render/renderers.h"
#include "engine/ui/slider.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/global_helper.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/camera/camera_manager.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kSpecialModeBallScale = 1.8f;
constexpr float kNextBallSeconds = 0.1f;
constexpr float kHushedCrowdDecibels = -14;
constexpr float kCrowdFadeDecibelsPerSecond = 10;

MeshRenderer* LeatherOf(const SceneObject* ball) { return ball ? ball->Get<MeshRenderer>() : nullptr; }

// Accepts null, so callers need not check whether each player is present.
void SetStateOf(MyPlayer* player, PlayerAction action) {
  if (player) player->SetStateTo(action);
}

}  // namespace

GameMechanics* GameMechanics::Instance() { return SceneInstance<GameMechanics>(); }

void GameMechanics::OnCreate() {
  application::SetTargetFrameRate(kFramesPerSecond);
  FindParts();
}

void GameMechanics::FindParts() {
  SceneObject& self = Object();
  ballMovementScriptObj = bowlingBallObj ? bowlingBallObj->Get<BallMovement>() : nullptr;
  playableShots = self.Get<PlayableShots>();
  ballPostionsTransform = self.Find("BallPositions");
  gridFollowScriptObj = GlobalHelper::FindChild<GridFollowBatsman>(self, "BallPositions");
  battingStumps = GlobalHelper::FindChild<Stumps>(self, "pfWickets");
  bowlingStumps = GlobalHelper::FindChild<Stumps>(self, "pfBowlingWickets");
  bowlingMarkerTransform = scenes::Find("BowlingMarker", Inactive::Include);
  targetObject = GlobalHelper::FindChildObject(self.Parent(), "Target");
  // Inactive objects are searched too, as the slider may be hidden when the scene starts.
  if (const SceneObject* slider = scenes::Find("BattingTimingSlider", Inactive::Include)) {
    timingMeter = slider->Get<ui::Slider>();
  }
  if (!ballMovementScriptObj || !bowlingMarkerTransform || !ballPostionsTransform) {
    log::Error("The scene lacks the ball, the bowling marker or the batting grid");
  }
}

void GameMechanics::OnEnable() {
  allowGridMovement = true;
  currentBallState = BallState::NONE;
}

void GameMechanics::OnStart() {
  events::AddListener(this, &GameMechanics::OnSwipe);
  GameManager::Instance()->difficulty = Difficulty::Standard;
  // The reference is cleared as well, so later code finds no bowling stumps to act on.
  if (IsMode(GameMode::Dominator)) SetActive(std::exchange(bowlingStumps, nullptr), false);
  if (!IsSpecialMode()) {
    EnableTimerModeElements(false);
  } else if (bowlingBallObj) {
    bowlingBallObj->SetLocalScale(Vec3(kSpecialModeBallScale));
  }
  // Hidden until ReleaseTheBall activates it at the wrist.
  SetActive(bowlingBallObj, false);
}

void GameMechanics::OnFrame() {
  if (startTimer) RunBattingTimer();
  // During commentary the level of the crowd stays where it is.
  if (!isCommentary) FadeCrowd();
  if (blackPanel && ballMovementScriptObj && IsMode(GameMode::HitSixer)) {
    // The panel gives way only while a ball that has been hit is still active.
    const bool isHit = ballMovementScriptObj->curBallState == BallMovement::BallState::BAT_HIT;
    blackPanel->SetActive(!(isHit && bowlingBallObj->ActiveSelf()));
  }
}

void GameMechanics::SetEquippedItems(bool isBatting) {
  const StoreManager& store = *StoreManager::Instance();
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  const bool isWhiteKit = PlayerManagement::IsWhiteJersy();
  const bool isBatAllowed = !contest.isPlayingContestTask || contest.IsPlaying(ContestTaskType::SuperSixesMode);
  const bool isBallAllowed = !contest.isPlayingContestTask && !isWhiteKit && store.equippedBallId != 0;

  const DataManager& catalogue = *DataManager::Instance();
  // Only the side that the user is on counts. The other pointer stays null, and the lines below
  // then reset its skill and effect, so nothing carries over from an earlier innings.
  const StoreData* bat = isBatting && isBatAllowed ? catalogue.GetStoreData(store.equippedBatId) : nullptr;
  const StoreData* ball = !isBatting && isBallAllowed ? catalogue.GetStoreData(store.equippedBallId) : nullptr;
  equippedBatType = bat ? bat->batSkillType : BatSkillType::None;
  equippedBatEffectVal = bat ? bat->effectVal : 0;
  equippedBallType = ball ? ball->ballSkillType : BallSkillType::None;
  equippedBallEffectVal = ball ? ball->effectVal : 0;

  // The skills are set by now; only the look of the ball is left as it was.
  if (isBatting && IsMode(GameMode::HitSixer)) return;
  // A ball from the store is counted from kDefaultBallID; otherwise the flag itself is the index,
  // 0 for coloured kits and 1 for whites.
  ShowBallLook(ball ? store.equippedBallId - StoreManager::kDefaultBallID : isWhiteKit);
}

void GameMechanics::ShowBallLook(int index) {
  if (!HasIndex(ballTextures, index)) return log::Warn("There is no ball look {}", index);
  if (MeshRenderer* leather = LeatherOf(bowlingBallObj)) leather->material.texture = ballTextures[index];
  // Repeated after each change of texture, so that the ball in the bowler's hand matches the one
  // he bowls.
  DressBall(fakeBall);
}

void GameMechanics::DressBall(const SceneObject* ball) const {
  MeshRenderer* standIn = LeatherOf(ball);
  if (const MeshRenderer* real = LeatherOf(bowlingBallObj); real && standIn) standIn->material = real->material;
}

void GameMechanics::EnableTimerModeElements(bool isOn) {
  const bool hasBowler = IsMode(GameMode::HitSixer);
  for (SceneObject* element : timerModeElements) {
    // Where a bowler runs in, the machine stays hidden even though the other elements show.
    SetActive(element, isOn && !(hasBowler && element == timerModeBallInitialPos));
  }
  SetActive(bowlingWickets, !isOn);
}

void GameMechanics::SetHighScore(int score, int highScore) {
  tScore = score;
  tHighscore = highScore;
}

void GameMechanics::ReleaseTheBall(Vec3 wristPos) {
  // Checked before anything changes, so a refused ball leaves the state as it was.
  if (!ballMovementScriptObj || !bowlingMarkerTransform || !ballPostionsTransform || !IsFinite(wristPos)) {
    return log::Error("The ball cannot be bowled");
  }
  // Ends the hush for the run-up: FadeCrowd brings the crowd back from here on.
  startbowlingAudio = false;
  stopbowlingAudio = true;
  ShowFakeBall(false);
  // The ball is moved while inactive, so whatever runs on its activation already finds it at the
  // wrist.
  bowlingBallObj->SetActive(false);
  bowlingBallObj->SetParent(&Object());
  bowlingBallObj->SetPosition(wristPos);
  bowlingBallObj->SetActive(true);
  SetStateOf(play::Striker(), PlayerAction::PA_ReadyToBat);
  SetStateOf(play::Bowler(), PlayerAction::PA_FieldingIdle);
  currentBallState = BallState::BOWLING;
  ReplaySystem::RecordCriticalPoint(ReplayType::NoBall);
}

void GameMechanics::SetToDirectionSelection() { Invoke(&GameMechanics::BackToDirectionSelection, kNextBallSeconds); }

void GameMechanics::BackToDirectionSelection() {
  allowGridMovement = true;
  startTimer = playShotAnim = swippedInRightTime = isTutorialSet = false;
  battingBallDir = userSwipeInput = SwipeDirection::None;
  if (BowlingMarker* marker = BowlingMarker::Instance()) {
    marker->ChangeColor(colors::kWhite);
    marker->ShowMarker(false);  // It is still there when no shot was offered.
  }
  if (InGameManager* match = InGameManager::Instance()) match->ResetToDefaults(false);
  ResetTimingMeter();
}

void GameMechanics::ResetPlayerStates() {
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!players) return;
  SetStateOf(players->bowler, PlayerAction::PA_Spawned);
  SetStateOf(players->batsman, PlayerAction::PA_BattingIdle);
  SetStateOf(players->runner, PlayerAction::PA_BattingIdle);
  SetStateOf(players->keeper, PlayerAction::PA_KeepingIdle);
}

void GameMechanics::HideBowlingBall() {
  // Keeps OnFrame from running the batting timer on for a ball that is gone.
  startTimer = false;
  SetActive(bowlingBallObj, false);
}

Routine GameMechanics::FollowBowlingBall(Ref<SceneObject> ball, float seconds) {
  // Held as a Ref and tested again after the wait, since the cameras can go away in the meantime.
  const Ref<CameraManager> cameras = CameraManager::Instance();
  if (cameras) cameras->SetFollowBall(ball);
  co_await Seconds(seconds);
  if (cameras) cameras->SetStartCameraFollow(true);
}

std::span<const PosNTime> GameMechanics::PredictedPath() const {
  // The clamp keeps a count outside the buffer from making an invalid span. A value of 5 gives
  // points 0 to 4.
  return std::span(pointsArr).first(std::clamp(arrayValToConsider, 0, Count(pointsArr)));
}

void GameMechanics::FadeCrowd() {
  // At 10 dB per second the whole way between 0 and -14 dB takes 1.4 s, whatever the frame rate.
  const float step = kCrowdFadeDecibelsPerSecond * time::Delta();
  const float before = crowdDecibels;
  if (startbowlingAudio && crowdDecibels > kHushedCrowdDecibels) crowdDecibels -= step;
  if (stopbowlingAudio && crowdDecibels < 0) crowdDecibels += step;
  // A flag may stay set after its limit is reached: the level no longer changes, and the mixer is
  // left alone.
  if (crowdDecibels == before) return;
  if (AudioManager* audio = AudioManager::Instance())
    audio->SetControlAudioMixer(AudioManager::kCrowdGroup, crowdDecibels);
}

void GameMechanics::PlayAudio(int clip, float clipVolume) {
  using enum AudioStates;
  // The fielders' appeal is one more voice of the ground.
  static constexpr std::array kCrowdReactions = {
      CaughtOut, CrowdApalause, CHeering_BigHits, Bowled_CrowdNoise, Loft_CrowdSound, HitSixerCrowdSound, Appeal};
  if (!HasIndex(audioFiles, clip)) return log::Warn("There is no match sound {}", clip);
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  if (std::ranges::find(kCrowdReactions, static_cast<AudioStates>(clip)) != kCrowdReactions.end()) {
    audio->PlayCrowdReaction(audioFiles[clip], clipVolume);
  } else {
    audio->PlayOneShot(audioFiles[clip], clipVolume);
  }
}

void GameMechanics::StartSixSound(bool isHumanBatsman) {
  // Tested now and not when the sound plays, so clearing the flag during the delay does not
  // silence the crowd.
  if (!isConnectedWithBat) return;
  const AudioStates crowd = isHumanBatsman ? AudioStates::CHeering_BigHits : AudioStates::CrowdApalause;
  Invoke([this, crowd] { PlayAudio(crowd, 1); }, isHumanBatsman ? 0.1f : 1.25f);
}

void GameMechanics::InitiateDeviceVibration() {
  if (GameManager::Instance()->DeviceVibration()) haptics::Vibrate();
}

void GameMechanics::EnableCrowdCameraFlashes(bool isOn) { SetActive(crowdCameraFlashEffect, isOn); }

void GameMechanics::ShowFakeBall(bool isOn) { SetActive(fakeBall, isOn); }

void GameMechanics::AnimateBowlingMachine() {
  // Nothing happens when the scene has no machine or the machine has no animator.
  Animator* machine = timerModeBallInitialPos ? timerModeBallInitialPos->Get<Animator>() : nullptr;
  if (machine) machine->SetTrigger("Shoot");
}

}  // namespace taviq

/*
 * Moves the pitching spot through a small state machine. For a person, PlayBlinkAnim or
 * AnimateMarker makes it wait in MS_ANIMATE, a touch turns that into MS_DRAGGABLE, and lifting the
 * finger freezes it. For a computed target, PlaceMarker enters MS_TRANSLATE, and OnFrame slides it
 * until it freezes. The hint of the bowling lesson runs beside this on its own flag and timer. A
 * pause holds both the slide and the drag, except in a tutorial.
 */
#include "delivery/bowling/bowling_marker.h"

#include "delivery/bowling/bowling_controls.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/scene_data.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

using enum BowlingMarker::MarkerState;

/// The pitch is seen nearly edge on, so a finger that moves up the screen pushes the marker along it.
constexpr float kLengthPerHeight = 2;

Ref<BowlingMarker> instance;

bool IsHeldByPause() { return GameManager::Instance()->IsPaused() && !play::IsTutorial(); }

const Camera* MatchCamera() {
  const CameraManager* cameras = CameraManager::Instance();
  return cameras ? cameras->ActiveCamera() : nullptr;
}

void ShowTutorialTargetArea(bool isShown) {
  if (const GameMechanics* mechanics = GameMechanics::Instance()) SetActive(mechanics->targetObject, isShown);
}

}  // namespace

BowlingMarker* BowlingMarker::Instance() { return instance; }

void BowlingMarker::OnCreate() {
  instance = this;
  markerMesh = Object().Find("MarkerMesh");
  tutorialTarget = Object().Find("TutorialMarker");
  if (Collider* touchArea = Object().Get<Collider>()) {
    touchArea->onPointerDown.Connect(this, &BowlingMarker::OnTouchDown);
    touchArea->onPointerDrag.Connect(this, &BowlingMarker::OnTouchDrag);
    touchArea->onPointerUp.Connect(this, &BowlingMarker::OnTouchUp);
  }
}

void BowlingMarker::OnStart() {
  // The scene's own position is kept for ResetPoistion, so it must be read before anything moves
  // the marker.
  initialPosition = Object().Position();
  translateSpeed = IsSpecialMode() ? 3 : 10;
  SetActive(tutorialTarget, false);
  ShowMarker(false);
}

void BowlingMarker::OnFrame() {
  if (markerState == MS_TRANSLATE && !IsHeldByPause()) Translate();
  if (isTargetAnimation) MoveHint();
}

void BowlingMarker::SwitchState(MarkerState state) {
  markerState = state;
  // Progress is counted in metres from the start of a slide. Left at 4 from an earlier one, it
  // would end a new slide of 3 metres in its first frame.
  if (state == MS_TRANSLATE) targetTimer = 0;
  ChangeColor(colors::kWhite);
}

void BowlingMarker::ShowMarker(bool isShown) {
  if (!isShown) SwitchState(MS_IDLE);
  Object().SetActive(isShown);
  const bool isHard = GameManager::Instance()->GameDifficulty() == GameDiffulty::Hard;
  // Only the mesh is hidden. The object stays active, so its frames go on and the unseen marker
  // still reaches its target.
  if (isShown) DisplayMarker(!(isHard && play::IsComputer(play::Bowler())));
}

void BowlingMarker::DisplayMarker(bool isShown) { SetActive(markerMesh, isShown); }

void BowlingMarker::PlaceMarker(Vec3 target) {
  // AnimateMarker comes first because it stores the target and the length but leaves the marker
  // waiting; the switch after it starts the slide.
  AnimateMarker(target);
  SwitchState(MS_TRANSLATE);
}

void BowlingMarker::AnimateMarker(Vec3 target) {
  // A target that isn't finite becomes the present position. The length is then 0, and a slide
  // freezes in its first frame without moving.
  currentTarget = IsFinite(target) ? target : Object().Position();
  moveLength = Distance(Object().Position(), currentTarget);
  SwitchState(MS_ANIMATE);
}

void BowlingMarker::Translate() {
  const float step = time::Delta() * translateSpeed;
  targetTimer += step;
  if (targetTimer < moveLength) {
    Object().SetPosition(Lerp(MoveTowards(Object().Position(), currentTarget, step), currentTarget, targetTimer));
    return;
  }
  // Arrival is judged by the metres counted, not by the position: 5 metres at 10 m/s take half a
  // second. Setting the exact target removes what is left of the distance.
  Object().SetPosition(currentTarget);
  SwitchState(MS_FREEZE);
}

void BowlingMarker::PlayClip(const char* name) {
  if (Animator* animator = Object().Get<Animator>(); animator && animator->IsRunning()) animator->Play(name);
}

void BowlingMarker::PlayBlinkAnim() {
  PlayClip("marker_blink");
  // MS_ANIMATE is one of the two states in which OnTouchDown picks the marker up.
  SwitchState(MS_ANIMATE);
}

void BowlingMarker::PlaySqueezeAnim() { PlayClip("marker_freeze"); }

void BowlingMarker::SetScaling(float scale) { Object().SetLocalScale(Vec3(scale)); }

// Every SwitchState paints the marker white again, so another colour has to be set after the
// change of state.
void BowlingMarker::ChangeColor(Color color) {
  if (Renderer* ring = markerMesh ? markerMesh->Get<Renderer>() : nullptr) ring->material.tint = color;
}

void BowlingMarker::ResetPoistion() { Object().SetPosition(initialPosition); }

// Shows the hint and the target area but starts no motion; the glide needs isTargetAnimation and
// its two points.
void BowlingMarker::StartAnimateTutorialTarget() {
  SetActive(tutorialTarget, true);
  ShowTutorialTargetArea(true);
}

void BowlingMarker::StopTutorialAnimate() {
  SetActive(tutorialTarget, false);
  isTargetAnimation = false;
  tuttimer = 0;
}

void BowlingMarker::MoveHint() {
  tuttimer += time::Delta() * targetSpeed;
  // The hint jumps back to its first point after each glide, which takes one second at a speed of
  // 1.
  if (tuttimer > 1) tuttimer = 0;
  if (tutorialTarget) tutorialTarget->SetPosition(Lerp(initPos, targetPos, tuttimer));
}

// The depth stays as it was when the drag began. The camera is used without a check, so callers
// must have tested it.
Vec3 BowlingMarker::PointUnderFinger() const {
  return MatchCamera()->ScreenToWorld({input::Primary().position, dragDepth});
}

void BowlingMarker::OnTouchDown() {
  if (IsHeldByPause() || IsBattingOnline() || !MatchCamera()) return;
  if (isTargetAnimation) StopTutorialAnimate();
  if (markerState != MS_ANIMATE && markerState != MS_ANIMATE_STOP) return;
  PlayClip("marker_still");
  SwitchState(MS_DRAGGABLE);
  // The depth must be known before PointUnderFinger uses it. The offset then keeps the marker from
  // jumping under a finger that touched it off centre.
  dragDepth = MatchCamera()->WorldToScreen(Object().Position()).z;
  dragOffset = Object().Position() - PointUnderFinger();
}

void BowlingMarker::OnTouchDrag() {
  const SceneData* scene = SceneData::Instance();
  if (markerState != MS_DRAGGABLE || IsHeldByPause() || !scene || !MatchCamera()) return;
  const SceneObject* fullCorner = scene->GetTransform("FullLength");
  const SceneObject* shortCorner = scene->GetTransform("ShortLength");
  if (!fullCorner || !shortCorner) return;

  const Vec3 fullest = fullCorner->Position(), shortest = shortCorner->Position();
  const Vec3 finger = PointUnderFinger() + dragOffset;
  // The two corners bound the spot, x rising from the full to the short corner and z the other
  // way. A finger 0.1 higher adds 0.2 to z, while the marker keeps its own height.
  Object().SetPosition({Clamp(finger.x, fullest.x, shortest.x), Object().Position().y,
                        Clamp(finger.z + kLengthPerHeight * finger.y, shortest.z, fullest.z)});
  if (IsOnlineMatch()) NetworkEventManager::Instance()->OnMarkerMoved(Object().Position());
}

void BowlingMarker::OnTouchUp() {
  // A finger that is lifted during a pause still lets go: nothing else could pick a dragged marker up again.
  if (markerState == MS_DRAGGABLE) SwitchState(IsHeldByPause() ? MS_ANIMATE : MS_FREEZE);
  // In the marker lesson a lifted finger ends the step: message, hint and target area go, and then
  // the tutorial moves on.
  if (!play::IsTutorial() || !TutorialManager::Instance()->IsBowlingState(BowlingTutorialStates::MARKER)) return;
  const HUD* hud = HUD::Instance();
  if (BowlingControls* panel = hud ? hud->BowlingCtrls() : nullptr) panel->EnableTutorialMessage("");
  StopTutorialAnimate();
  ShowTutorialTargetArea(false);
  TutorialManager::Instance()->SetStateTo(TutorialStates::BowlingTutorial);
}

}  // namespace taviq

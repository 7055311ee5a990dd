/*
 * Builds the state graph that moves the broadcast camera, its states playing clips of camera
 * framings. Control runs from the opening circle, through a walk-on or milestone shot if one is
 * due, into a cycle of ground views and portraits; a tap or "Bowl" breaks the cycle for the
 * delivery shots. The choosers and portrait subjects look up the current players through
 * `PlayerManagement` as the graph runs, so these must exist by then. `AddIdleCycle` and
 * `AddDelivery` meet at the state "AtMark".
 */
#include "content/cameras/broadcast_graph.h"

#include "content/stadium/ground_plan.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "match/camera/game_camera.h"
#include "match/camera/idle_cam.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq::content {
namespace {

constexpr float kLine = ground::kStumpLineX;
constexpr float kCloseUpSeconds = 3.2f;
constexpr float kWideSeconds = 4;
constexpr float kWalkOnSeconds = 4;
constexpr float kMilestoneSeconds = 4.5f;
// The zoom ends a moment before the ball is released, so that the batsman picks it up in a steady picture.
constexpr float kPaceZoomSeconds = 1.9f;
constexpr float kSpinZoomSeconds = 1.2f;
constexpr float kReleaseSeconds = 0.3f;
/// Then it follows the ball down the pitch.
constexpr float kPushInSeconds = 0.8f;
/// Outlasts any delivery, so that the stroke is seen through before the camera goes after the ball.
constexpr float kHoldSeconds = 3;

// From high behind the bowler's arm, with a long lens.
// Low enough that the non-striker stays clear of the score strip while the camera zooms in.
constexpr Vec3 kGantry{kLine, 6.6f, -39};
// The stages of the zoom share one position and differ in aim and lens: for pace the field of view
// goes from 23 to 10 to 6.6 degrees, while the aim moves along the pitch from z -14 to 1 to 5.6.
constexpr Framing kPaceAtMark{kGantry, {kLine, 0, -14}, 23};
constexpr Framing kSpinAtMark{kGantry, {kLine, 0, -6.5f}, 14.5f};
constexpr Framing kAtRelease{kGantry, {kLine, 0, 1}, 10};
constexpr Framing kOnStrike{kGantry, {kLine, 0.45f, 5.6f}, 6.6f};
// Steeper for the user's bowling: the pitch has to be long enough on screen to place the marker on.
constexpr Framing kAiming{{kLine, 9.5f, -31}, {kLine, 0, 4.4f}, 11};
// Over the striker's shoulder.
constexpr Framing kBehindAtMark{{kLine, 4.8f, 14}, {kLine, 0, -1}, 42};
constexpr Framing kBehindOnStrike{{kLine, 4.8f, 14}, {kLine, 0, 0.6f}, 38};

PlayerManagement& Players() { return *PlayerManagement::Instance(); }

const SceneObject* Striker() { return &Players().batsman->Object(); }
const SceneObject* NonStriker() { return &Players().runner->Object(); }
const SceneObject* Bowler() { return &Players().bowler->Object(); }

/// Whoever is farther from the pitch: he is the one walking on.
const SceneObject* Newcomer() {
  const auto away = [](const SceneObject* batsman) { return Distance(batsman->Position(), ground::kCentre); };
  // At equal distances the striker is taken.
  return away(Striker()) >= away(NonStriker()) ? Striker() : NonStriker();
}

// False when both sides are played by the computer or both by people. The animator goes unused; it
// is there because a transition's condition is handed one.
bool IsUserBowling(const Animator&) { return !Players().bowler->IsAIPlayer() && Players().batsman->IsAIPlayer(); }

bool IsUserAiming(const Animator& animator) {
  return IsUserBowling(animator) && Players().bowler->CurrentPlayerAction() == PlayerAction::PA_MarkerPlacement;
}

std::vector<ClipPtr> StrikerShots() {
  const auto shot = [](const Framing& from, const Framing& to) {
    return PortraitOn(Striker, kCloseUpSeconds, from, to);
  };
  return {
      shot({{2.4f, 1.3f, 5.2f}, {0, 0.9f, -0.3f}, 27}, {{1.6f, 1.3f, 4.8f}, {0, 0.9f, -0.3f}, 27}),
      shot({{4.6f, 0.5f, 1.2f}, {0, 0.9f, -0.3f}, 31}, {{4.2f, 0.6f, 2.4f}, {0, 0.9f, -0.3f}, 30}),
      shot({{0.9f, 1.5f, 9}, {0, 0.9f, -0.3f}, 19}, {{0.9f, 1.5f, 9}, {0, 1, -0.3f}, 14}),
      shot({{3.4f, 2.6f, 3.8f}, {0, 0.8f, -0.3f}, 29}, {{3.4f, 1.5f, 3.8f}, {0, 0.9f, -0.3f}, 28}),
      shot({{2.2f, 1.5f, -3.9f}, {-0.4f, 0.9f, 2}, 36}, {{1.6f, 1.5f, -3.7f}, {-0.4f, 0.9f, 2}, 36}),
  };
}

/// Portraits of someone who stands upright.
std::vector<ClipPtr> Portraits(const Subject& subject) {
  const auto shot = [&](const Framing& from, const Framing& to) {
    return PortraitOn(subject, kCloseUpSeconds, from, to);
  };
  return {
      shot({{1.6f, 1.5f, 4.4f}, {0, 1.25f, 0}, 22}, {{0.8f, 1.5f, 4.2f}, {0, 1.25f, 0}, 22}),
      shot({{-1.8f, 0.6f, 4.2f}, {0, 1, 0}, 31}, {{-1, 0.6f, 4}, {0, 1, 0}, 31}),
      shot({{0.4f, 1.6f, 6}, {0, 1.05f, 0}, 23}, {{0.4f, 1.6f, 6}, {0, 1.3f, 0}, 15}),
      shot({{3.6f, 1.2f, 3}, {0, 1, 0}, 29}, {{2.8f, 1.3f, 3.6f}, {0, 1, 0}, 29}),
      shot({{0.9f, 1.8f, -3.6f}, {0, 1.1f, 6}, 32}, {{0.6f, 1.8f, -3}, {0, 1.1f, 6}, 32}),
      // A spinner, working the ball in his fingers.
      shot({{1, 1.3f, 2.6f}, {0, 1.3f, 0}, 27}, {{0.6f, 1.35f, 2.4f}, {0, 1.3f, 0}, 26}),
      shot({{-1.2f, 1.5f, 3.2f}, {0, 1.25f, 0}, 27}, {{-0.5f, 1.5f, 3.2f}, {0, 1.25f, 0}, 25}),
  };
}

std::vector<ClipPtr> GroundShots() {
  // Shots are laid out as offsets from a point one metre above the centre of the pitch. The first
  // circle, 9 degrees in 4 seconds, drifts at just over 2 degrees a second.
  const Vec3 middle = ground::kCentre + Vec3(0, 1, 0);
  const auto from = [&](Vec3 offset, float fieldOfView) { return Framing{middle + offset, middle, fieldOfView}; };
  return {
      Circle(kWideSeconds, from({-6, 2.2f, 18}, 36), -9),
      Circle(kWideSeconds, from({7, 1.6f, 17}, 36), 9),
      Dolly(kWideSeconds, from({5, 0.8f, -19}, 34), from({5, 3, -20}, 34)),
      Circle(kWideSeconds, from({-7, 2, -19}, 34), 9),
      Dolly(kWideSeconds, from({4, 5, 22}, 38), from({3, 2, 17}, 36)),
  };
}

std::vector<ClipPtr> WalkOnShots() {
  const auto shot = [](const Framing& from, const Framing& to) { return DollyOn(Newcomer, kWalkOnSeconds, from, to); };
  return {
      shot({{1.6f, 0.6f, 5.4f}, {-0.3f, 1, 0}, 31}, {{-1, 1.3f, 4.6f}, {-0.3f, 1, 0}, 33}),
      shot({{-3.4f, 1.2f, 4}, {-0.3f, 1, 0}, 31}, {{-0.4f, 1.4f, 5}, {-0.3f, 1, 0}, 30}),
      shot({{-0.4f, 1.4f, 9}, {-0.3f, 1.1f, 0}, 26}, {{-0.4f, 0.8f, 4.6f}, {-0.3f, 1, 0}, 32}),
  };
}

ClipPtr MilestoneShot() {
  // The target is a fixed spot in front of the batting stumps, 1.25 m up, not the batsman's
  // object, so the shot does not follow him if he moves. The camera keeps about 5.2 m of
  // horizontal distance while it swings through 70 degrees.
  const Vec3 batsman = ground::kBattingStumps + Vec3(0, 1.25f, -2 * ground::kCreaseFromStumps);
  return Circle(kMilestoneSeconds, {batsman + Vec3(-3, -0.4f, -4.2f), batsman, 34}, -70);
}

/// Picks among the clips for the view from behind the striker, and for spin and pace from the gantry.
AnimatorState::Chooser ByEnd(const ClipPtr& behind, const ClipPtr& spin, const ClipPtr& pace) {
  return [=](const Animator&) {
    if (GameCamera::IsViewedFromBehind()) return behind;
    return Players().bowler->IsSpinner() ? spin : pace;
  };
}

// Unbroken, the round is ground 4 seconds, striker 3.2, bowler 3.2 and, if "RFac" allows,
// non-striker 3.2: 13.6 in all, or 10.4 without him.
void AddIdleCycle(AnimatorGraph& graph) {
  using Type = IdleCam::Type;
  const auto add = [&](const char* name, Type type, const char* factor, std::vector<ClipPtr> shots) -> AnimatorState& {
    AnimatorState& state = graph.State(name).Variants(factor, std::move(shots)).Behaviour(IdleCam{type});
    // A tap brings the camera to the mark to wait for the ball. "Bowl" gets there without a tap
    // and, while it is still set, leads straight on to the run-up.
    state.To("AtMark").On("TapToContinue");
    state.To("AtMark").When("Bowl");
    return state;
  };
  add("Ground", Type::Ground, "RFactor3", GroundShots()).To("Striker").AtExit();
  add("Striker", Type::Batsman, "RFactor1", StrikerShots()).To("Bowler").AtExit();
  AnimatorState& bowler = add("Bowler", Type::Bowler, "RFactor2", Portraits(Bowler));
  // The conditional way is declared ahead of the plain one, which applies at the same moment.
  bowler.To("NonStriker").AtExit().When("RFac");
  bowler.To("Ground").AtExit();
  add("NonStriker", Type::Runner, "RFactor1", Portraits(NonStriker)).To("Ground").AtExit();
}

// The legs for pace last 1.9, 0.3, 0.8 and 3 seconds, 6 in all; for spin the total is 5.3. The
// second and fourth go to where the camera already is and so are holds.
ClipPtr FromGantry(const Framing& atMark, float zoomSeconds) {
  return Glide(atMark, {{zoomSeconds, kAtRelease},
                        {kReleaseSeconds, kAtRelease},
                        {kPushInSeconds, kOnStrike},
                        {kHoldSeconds, kOnStrike}});
}

void AddDelivery(AnimatorGraph& graph) {
  AnimatorState& waiting =
      graph.State("AtMark").Chooses(ByEnd(Still(kBehindAtMark), Still(kSpinAtMark), Still(kPaceAtMark)));
  AnimatorState& aiming = graph.State("Aiming").Plays(Still(kAiming));
  for (AnimatorState* state : {&waiting, &aiming}) {
    // The user's case stands first, because the plain "Bowl" below it matches for him as well.
    state->To("RunUp").When("Bowl").If(IsUserBowling);
    state->To("BowlingAI").When("Bowl");
  }
  waiting.To("Aiming").If(IsUserAiming);

  const AnimatorState::Chooser zoom = ByEnd(
      Glide(kBehindAtMark, {{kSpinZoomSeconds, kBehindOnStrike}, {kPaceZoomSeconds + kHoldSeconds, kBehindOnStrike}}),
      FromGantry(kSpinAtMark, kSpinZoomSeconds), FromGantry(kPaceAtMark, kPaceZoomSeconds));
  graph.State("BowlingAI").Chooses(zoom);
  graph.State("RunUp").Chooses(zoom).To("BowlingPlayer").AtExit();
  graph.State("BowlingPlayer").Plays(Still(kOnStrike));
}

}  // namespace

Framing OpeningView() { return {ground::kCentre + Vec3(30, 13, 48), ground::kCentre + Vec3(0, 5, 0), 42}; }

// The zoom from behind ends on this same framing, so a cut from there to a camera placed here does
// not jump.
Framing StrikersView() { return kBehindOnStrike; }

AnimatorGraph BroadcastGraph() {
  AnimatorGraph graph;
  graph.Trigger("TapToContinue").Bool("IsOverWicket").Bool("Bowl").Bool("ThirdPersonCam");
  graph.Int("BowlerType").Float("IntroFac").Float("RFactor1").Float("RFactor2").Float("RFactor3").Float("RFac");

  // One turn in 150 seconds, 2.4 degrees a second, and repeated, so that it can wait for the match
  // as long as need be.
  AnimatorState& opening = graph.State("Opening").Plays(Circle(150, OpeningView(), 360, true));
  opening.To("WalkOn").When("BowlerType", PreBallClip::kWalkOn);
  opening.To("Milestone").When("BowlerType", PreBallClip::kMilestone);
  // Walk-on and milestone have their own ways out, so this general one comes after them. While the
  // value is `kRunUp`, the opening circle goes on.
  opening.To("Ground").Unless("BowlerType", PreBallClip::kRunUp);

  graph.State("WalkOn").Variants("IntroFac", WalkOnShots()).Behaviour(IdleCam{IdleCam::Type::WalkOn});
  graph.State("WalkOn").To("Striker").AtExit();
  graph.State("Milestone").Plays(MilestoneShot()).Behaviour(IdleCam{IdleCam::Type::Milestone}).To("Ground").AtExit();
  AddIdleCycle(graph);
  AddDelivery(graph);
  return graph;
}

}  // namespace taviq::content

#include "content/delivery/delivery_objects.h"

#include <array>
#include <cmath>

#include "content/cricketer/cricketer.h"
#include "content/cricketer/kit_textures.h"
#include "content/delivery/balls.h"
#include "content/delivery/decision_board.h"
#include "content/delivery/grid_plan.h"
#include "content/delivery/wickets.h"
#include "content/effects/effects.h"
#include "content/stadium/ground_plan.h"
#include "content/stadium/props.h"
#include "content/theme/palette.h"
#include "delivery/ball/ball_reset_trigger.h"
#include "delivery/batting/grid_follow_batsman.h"
#include "delivery/batting/playable_shots.h"
#include "delivery/bowling/bowling_marker.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "match/commentary/bm_sound.h"

namespace taviq::content {
namespace {

using ground::kStumpLineX;

// The rectangle in which a delivery may pitch.
constexpr Vec3 kFullLengthCorner{kStumpLineX - 1, 0, 5};
constexpr Vec3 kShortLengthCorner{kStumpLineX + 1, 0, -2.64f};
constexpr Vec3 kMarkerStart{kStumpLineX, 0, 2};
/// The pitch is seen nearly edge on, so the marker is drawn out along it.
constexpr Vec3 kMarkerSize{0.7f, 1, 1.5f};
/// Far larger than the marker, so that a thumb need not cover it.
constexpr Vec3 kMarkerTouchSize{4, 2, 9};

/// A good shot beats the ring along the ground, but lofted it drops short of it. Any faster and it is caught there.
/// A perfect one along the ground is cut off by a fielder in its line as often as not; lofted, it clears the rope.
constexpr BallSpeedForBatting kShotSpeeds{.good = 24, .perfect = 32, .lateButGood = 22};

constexpr Vec3 kMachinePosition{kStumpLineX, 0, -10.7f};
constexpr float kBoardsHeight = 1;

/// In the order of `AudioStates`.
constexpr std::array kSounds = {"ball_body",     "ball_pad",      "ball_pitch",   "bat_mistimed",    "bat_perfect",
                                "stumps_bowled", "replay_whoosh", "crowd_cheer",  "crowd_groan",     "crowd_six",
                                "bat_defence",   "bat_normal",    "bat_edge",     "stumps_broken",   "bat_swish",
                                "crowd_wicket",  "crowd_roar",    "appeal",       "bowling_machine", "tick_slow",
                                "tick_fast",     "horn",          "ball_release", "crowd_chant",     "siren"};

/// Left is the off side. The computer never picks the last of a list: mostly the straight hit, which he would keep
/// chipping back to the bowler, and on a short ball at the stumps the block, under which he would duck. Only a short
/// ball, or one on a line to glance or cut, goes fine; a full one is driven, or swept from the stumps, reverse-swept
/// from there or outside off, and glanced or swept off the pads.
void FillPlayableShots(PlayableShots& shots) {
  using enum SwipeDirection;
  shots.gridsList = {{
      {Left, Upleft, DownLeft, Up},
      {Right, UpRight, DownRight, Left, DownLeft, Down, Up},
      {Right, UpRight, DownRight, Up},
      {Left, DownLeft, Upleft, Up, Down},
      {DownLeft, DownRight, Right, Left, UpRight, Up, Down},
      {Right, DownRight, UpRight, Up, Down},
      {DownLeft, Left, Upleft, Up, Down},
      {DownLeft, DownRight, Right, UpRight, Upleft, Up, Down},
      {DownRight, Right, UpRight, Up, Down},
  }};
}

void AddBattingGrid(GameMechanics& mechanics) {
  SceneObject& grid =
      mechanics.Object().AddChild("BallPositions", ground::kBattingStumps - kForward * ground::kCreaseFromStumps);
  grid.Add<GridFollowBatsman>();
  for (int cell = 0; cell < kGridCells; ++cell) {
    const Vec3 place(static_cast<float>(cell % 3 - 1) * kGridColumnGap, kGridRowHeights[cell / 3], 0);
    mechanics.gridPosList[cell] = grid.AddChild("Cell" + std::to_string(cell), place);
  }
  FillPlayableShots(mechanics.Object().Add<PlayableShots>());
}

/// A white target with a dark edge, which holds its own against a pale pitch.
TexturePtr MarkerTexture() {
  return Texture::FromPainter([] {
    return Bitmap::Paint(128, 128, [](Vec2 uv) {
      const float radius = 2 * Distance(uv, Vec2(0.5f));
      const float ink = std::max(Smooth((0.15f - std::abs(radius - 0.72f)) / 0.04f), Smooth((0.24f - radius) / 0.04f));
      return Lerp(palette::kNavy.WithAlpha(0.6f * Smooth((1 - radius) / 0.06f)), colors::kWhite, ink);
    });
  });
}

SceneObject& AddGroundMark(SceneObject& parent, std::string name, Vec3 position, Vec3 size, Color color) {
  constexpr int kOverCreases = 30;
  SceneObject& mark = parent.AddChild(std::move(name), position + kUp * 0.01f);
  mark.SetLocalScale(size);
  mark.Add<MeshRenderer>(
      Mesh::FlatSquare(),
      Material{.texture = MarkerTexture(), .tint = color, .blend = Blend::Decal, .lit = false, .order = kOverCreases});
  return mark;
}

AnimatorGraph MarkerGraph() {
  const auto sized = [](float (*scaleAt)(float)) {
    return [scaleAt](SceneObject& marker, float t) {
      marker.Child("MarkerMesh")->SetLocalScale(kMarkerSize * scaleAt(t));
    };
  };
  AnimatorGraph graph;
  graph.State("marker_still").Plays(MakeClip(0.1f, sized([](float) { return 1.0f; })));
  graph.State("marker_blink").Plays(MakeLoop(0.6f, sized([](float t) { return 1 + 0.35f * std::sin(kPi * t); })));
  graph.State("marker_freeze").Plays(MakeClip(0.25f, sized([](float t) { return 1 - 0.4f * std::sin(kPi * t); })));
  return graph;
}

void AddMarker(SceneObject& parent) {
  parent.AddChild("FullLength", kFullLengthCorner);
  parent.AddChild("ShortLength", kShortLengthCorner);
  const Vec3 goodLength(kStumpLineX, 0, 3.6f);
  AddGroundMark(parent, "Target", goodLength, kMarkerSize * 1.6f, palette::kGold).SetActive(false);

  SceneObject& object = parent.AddChild("BowlingMarker", kMarkerStart);
  AddGroundMark(object, "MarkerMesh", {}, kMarkerSize, colors::kWhite);
  AddGroundMark(object, "TutorialMarker", {}, kMarkerSize, palette::kSky.WithAlpha(0.6f));
  object.Add<Collider>().Box(kMarkerTouchSize).isTrigger = true;
  object.Add<Animator>().SetGraph(MarkerGraph());
  BowlingMarker& marker = object.Add<BowlingMarker>();
  marker.initPos = kMarkerStart;
  marker.targetPos = goodLength;
  marker.isTargetAnimation = true;
}

void AddBowlingMachine(GameMechanics& mechanics) {
  SceneObject& machine = mechanics.Object().AddChild("TimerModeBallInitialPos", kMachinePosition);
  DressBowlingMachine(machine);
  AnimatorGraph graph;
  graph.Trigger("Shoot").State("Idle");
  // It winds up for the 0.15 s until the ball leaves, and then kicks back.
  const Curve recoil{{0, 0}, {0.3f, 1.5f}, {0.45f, -5}, {1, 0}};
  const auto kick = [recoil](SceneObject& object, float t) { object.SetLocalEuler({recoil.At(t), 0, 0}); };
  graph.State("Shoot").Plays(MakeClip(0.5f, kick, {{0.1f, "PlayBowlingMachineAudio", 1}}));
  graph.AnyStateTo("Shoot").On("Shoot");
  machine.Add<Animator>().SetGraph(graph);
  machine.Add<BmSound>();
  mechanics.timerModeBallInitialPos = machine;
  mechanics.timerModeElements = {machine};
}

void AddColliders(SceneObject& parent) {
  SceneObject& ropes = parent.AddChild("BoundaryRopes", ground::kCentre);
  ropes.tag = "BoundaryRopes";
  // A four runs on over the rope, and comes back off the boards.
  ropes.Add<Collider>().Ring(ground::kBoardsRadius - 0.2f, kBoardsHeight);

  SceneObject& backstop = parent.AddChild("BallResetTrigger", ground::kBattingStumps + kForward * 4.0f);
  backstop.Add<Collider>().Box({30, 20, 2}).isTrigger = true;
  backstop.Add<BallResetTrigger>();
}

}  // namespace

GameMechanics& AddDelivery(SceneObject& parent) {
  const WakeHold hold;
  SceneObject& object = parent.AddChild("GameMechanics");
  GameMechanics& mechanics = object.Add<GameMechanics>();
  for (const char* sound : kSounds) mechanics.audioFiles.push_back(Sound::Load(std::string("sounds/") + sound));
  for (int bat = 0; bat < kBatCount; ++bat) mechanics.batTextures.push_back(BatTexture(bat));
  mechanics.ballSpeedForBatting = kShotSpeeds;
  mechanics.crowdCameraFlashEffect = AddCrowdFlashes(object);

  AddWicket(object, "pfWickets", ground::kBattingStumps);
  mechanics.bowlingWickets = AddWicket(object, "pfBowlingWickets", ground::kBowlingStumps);
  mechanics.bowlingWickets->SetLocalEuler({0, 180, 0});
  parent.AddChild("BowlingStumps", ground::kBowlingStumps);

  AddBalls(mechanics);
  AddBattingGrid(mechanics);
  AddBowlingMachine(mechanics);
  AddDecisionBoard(mechanics);
  AddMarker(parent);
  AddColliders(parent);
  return mechanics;
}

}  // namespace taviq::content

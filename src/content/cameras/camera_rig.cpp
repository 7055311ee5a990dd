/*
 * Builds the camera objects under "SceneCameras" and tags them with the `CameraID` by which the
 * manager cuts to them. `AddUnit` gives a camera its place, and `Play` puts a moving shot on top
 * where one is wanted; the broadcast camera gets the larger graph from `BroadcastGraph` and is the
 * one left active. The running inset works by a layer: its camera draws just `kInsetLayer`, so a
 * figure has to be passed to `ShowInRunningInset` to appear there.
 */
#include "content/cameras/camera_rig.h"

#include "content/cameras/broadcast_graph.h"
#include "content/effects/effects.h"
#include "content/stadium/ground_plan.h"
#include "content/theme/palette.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "match/camera/camera_manager.h"
#include "match/camera/camera_shake.h"
#include "match/in_game_manager.h"
#include "players/cheerleaders.h"
#include "players/player_management.h"
#include "players/umpire/umpire.h"

namespace taviq::content {
namespace {

/// At the usual time scale of the freeze, a quarter turn in two seconds.
constexpr float kEyeFreezeDegreesPerSecond = 90000;
constexpr unsigned kInsetLayer = 1u << 7;

// Looked up whenever the shot asks, so the rig can be built before the umpire is in place.
const SceneObject* TheUmpire() { return &PlayerManagement::Instance()->umpire->Object(); }

const SceneObject* Dancers() { return &InGameManager::Instance()->cheerleaders->Object(); }

/// Off the air until the manager cuts to it.
SceneObject& AddUnit(SceneObject& rig, std::string name, CameraID id, const Framing& framing) {
  SceneObject& unit = rig.AddChild(std::move(name));
  unit.Add<Camera>();
  unit.Add<GameCamera>().camType = id;
  // Comes after the camera is added, since `Frame` sets the field of view on a camera it finds
  // there and otherwise leaves it out.
  Frame(unit, framing);
  unit.SetActive(false);
  return unit;
}

// The clip writes position, aim and lens as it plays, so the framing given to `AddUnit` matters
// just until then.
void Play(SceneObject& unit, ClipPtr clip) {
  AnimatorGraph graph;
  graph.State("Shot").Plays(std::move(clip));
  unit.Add<Animator>().SetGraph(std::move(graph));
}

/// Both ends of the pitch from square of the wicket, in a framed strip at the top of the screen.
void AddRunningInset(SceneObject& rig) {
  constexpr float kDistance = 9;
  constexpr float kHalfHeight = 2;
  constexpr float kFrameWidth = 0.12f;
  const Vec3 middle = ground::kCentre + Vec3(0, 0.6f, 0);
  SceneObject& unit = AddUnit(rig, "RunningOrtho", CameraID::RunningOrtho, {middle + Vec3(kDistance, 4, 0), middle});
  Camera& camera = *unit.Get<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kHalfHeight;
  camera.farPlane = 3 * kDistance;
  camera.viewport = {0.28f, 0.85f, 0.44f, 0.135f};
  camera.order = 1;
  camera.layers = kInsetLayer;
  camera.background = Color::Hex(0xb9d8f2);  // Every kit stands out from it.

  const MeshPtr edges = Mesh::Make([](Geometry& mesh) {
    // The bars are centred on the upper and lower edges of the view, at y 2 and -2, so half of
    // their 0.24 m thickness lies inside it.
    for (float y : {-kHalfHeight, kHalfHeight}) mesh.Box({0, y, 1}, {20 * kHalfHeight, 2 * kFrameWidth, 0.01f});
  });
  unit.AddChild("Frame").Add<MeshRenderer>(edges, Material{.tint = palette::kGold, .lit = false}).layers = kInsetLayer;
}

/// The match hangs it on a catcher, and has a camera follow it round him.
void AddCelebrationHolder(SceneObject& rig) {
  constexpr float kSeconds = 5.5f;
  constexpr int kAtRest = 2;
  const Vec3 chest{0, 1.2f, 0};
  AnimatorGraph graph;
  // Values 0 and 1 pick a circle from one side or the other, and 2 means rest. The default is 2,
  // so no circle starts until the match sets another value.
  graph.Int("RandomFactor", kAtRest);
  graph.State("Rest").Plays(Still({{3, 1.3f, 4.6f}, chest})).To("Circle").Unless("RandomFactor", kAtRest);
  graph.State("Circle")
      .Variants("RandomFactor",
                {Circle(kSeconds, {{3, 1.3f, 4.6f}, chest}, -70), Circle(kSeconds, {{-3, 0.7f, 4.6f}, chest}, 70)})
      .To("Rest")
      .When("RandomFactor", kAtRest);
  Animator& animator = rig.AddChild("CelebCamHolder").Add<Animator>();
  animator.SetGraph(std::move(graph));
  animator.SetEnabled(false);
}

}  // namespace

void ShowInRunningInset(SceneObject& object) {
  // Adds the layer and keeps the ones the part already has, so its drawing by other cameras is
  // unchanged. Inactive parts are included; parts added after the call need another.
  for (Renderer* part : object.GetAllInChildren<Renderer>(Inactive::Include)) part->layers |= kInsetLayer;
}

CameraManager& AddCameraRig(SceneObject& parent) {
  SceneObject& rig = parent.AddChild("SceneCameras");
  CameraManager& manager = rig.Add<CameraManager>();
  manager.eyeFreezeRotationSpeed = kEyeFreezeDegreesPerSecond;

  SceneObject& broadcast = AddUnit(rig, "BattingBroadcastCam", CameraID::BattingBroadCast, OpeningView());
  broadcast.Add<Animator>().SetGraph(BroadcastGraph());
  broadcast.Add<CameraShake>();
  // `AddUnit` switched it off like the rest; the rig starts with this one on the air.
  broadcast.SetActive(true);

  const Vec3 stumps = ground::kBattingStumps;
  const Framing squareOn{stumps + Vec3(-11, 4, -1), stumps, 34};
  Play(AddUnit(rig, "UmpireCam", CameraID::Default, OpeningView()),
       DollyOn(TheUmpire, 7, {{1.7f, 1.3f, 6.2f}, {0, 1.25f, 0}, 28}, {{0.9f, 1.4f, 5.4f}, {0, 1.3f, 0}, 28}));
  AddUnit(rig, "ThirdPersonCam", CameraID::BattingThirdPerson, StrikersView());
  Play(AddUnit(rig, "StadiumIntroCam", CameraID::StadiumIntro, OpeningView()),
       Dolly(6, {{-49.5f, 1.2f, 59}, {-54, 1.1f, 66.5f}, 34}, {{-41.5f, 1.8f, 62}, {-49.5f, 1.1f, 69.5f}, 38}));
  AddUnit(rig, "RunoutCam", CameraID::Runout, squareOn);
  AddUnit(rig, "KeeperCam", CameraID::KeeperView, {stumps + Vec3(0, 1.2f, 4), ground::kBowlingStumps, 45});
  Play(AddUnit(rig, "CheerleadersCam", CameraID::Cheerleaders, OpeningView()),
       DollyOn(Dancers, 3, {{2, 1, 6.5f}, {0, 1.1f, 0}, 32}, {{-1.5f, 1.4f, 6}, {0, 1.1f, 0}, 32}));
  AddUnit(rig, "CelebrationCam", CameraID::FielderCelebrations, squareOn);
  AddUnit(rig, "ReplayCam", CameraID::Replay, OpeningView());
  AimAtEffectsStage(*AddUnit(rig, "UICamera", CameraID::UICamera, OpeningView()).Get<Camera>());
  AddRunningInset(rig);
  AddCelebrationHolder(rig);
  return manager;
}

}  // namespace taviq::content

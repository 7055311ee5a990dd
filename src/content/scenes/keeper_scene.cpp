#include "content/scenes/keeper_scene.h"

#include "content/cricketer/animator_graphs.h"
#include "content/cricketer/cricketer.h"
#include "content/cricketer/face_textures.h"
#include "content/cricketer/kit_textures.h"
#include "content/delivery/wickets.h"
#include "content/scenes/common_objects.h"
#include "content/screens/keeper/keeper_screens.h"
#include "content/stadium/ground_plan.h"
#include "content/stadium/props.h"
#include "content/stadium/stadium.h"
#include "content/theme/palette.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/button_sound.h"
#include "framework/events/event_manager.h"
#include "framework/game_consts.h"
#include "minigames/keeper_hud.h"
#include "minigames/keeper_launcher.h"
#include "minigames/keeper_level_progression.h"
#include "minigames/keeper_mechanics.h"
#include "minigames/keeper_trigger.h"

namespace taviq::content {
namespace {

using ground::kStumpLineX;

constexpr const char* kBallTemplate = "Keeper/Ball";

// The ground at the keeper's end, in the match's measurements. The machine fires along +z from the bowler's end.
constexpr Vec3 kMachinePlace{kStumpLineX, 0, -10.7f};
constexpr float kMachineMouthHeight = 2;
constexpr Vec3 kKeeperPlace{kStumpLineX, 0, ground::kBattingStumps.z + 1.7f};
/// Where the ball is taken: the front of the gloves in his crouch.
constexpr float kGlovesAhead = 0.4f;
/// Balls pitch in this rectangle, short of a length, and rise to him: arrivals run to 1.6 m either side of him.
constexpr Vec3 kShortCorner{kStumpLineX - 0.62f, 0, -2.8f};
constexpr Vec3 kFullCorner{kStumpLineX + 0.62f, 0, -1.3f};
/// The lesson's three balls: straight, one that ends up to his left, and one to his right.
constexpr float kLessonAside = 0.5f;
constexpr float kLessonLength = -2.1f;
/// A practice ball off the machine comes up sharply from the pitch.
constexpr float kBallBounciness = 0.7f;
/// Wide and tall enough for every ball, however fast.
constexpr Vec3 kTriggerSize{6, 4, 0.3f};

constexpr Vec3 kCameraPlace{kStumpLineX, 2.5f, kKeeperPlace.z + 6.2f};
constexpr Vec3 kCameraTarget{kStumpLineX, 0.55f, -4};
constexpr float kFieldOfView = 38;

SceneObject& BuildBall(SceneObject* parent) {
  SceneObject& ball = SceneObject::Create("KeeperBall", parent);
  taviq::Body& body = ball.Add<taviq::Body>();
  body.isKinematic = false;
  body.bounciness = kBallBounciness;
  ball.Add<Collider>().Sphere(ground::kBallRadius);
  SceneObject& visual = ball.AddChild("Visual");
  visual.Add<MeshRenderer>(BallMesh(), Material{.tint = Color::Hex(0xe8f0ff).Shade(1.3f), .gloss = 0.5f});
  Trail& streak = visual.Add<Trail>();
  streak.seconds = 0.25f;
  streak.startWidth = 0.09f;
  streak.startColor = colors::kWhite.WithAlpha(0.6f);
  BlobShadow& shadow = visual.AddChild("Ball_shadow").Add<BlobShadow>();
  shadow.radius = 0.13f;
  shadow.opacity = 0.65f;
  // A white ball is easy to lose against the sight screen; it is drawn a little larger far away.
  for (Renderer* part : ball.GetAllInChildren<Renderer>(Inactive::Include)) part->holdsSizeBeyond = 9;
  return ball;
}

TexturePtr RingTexture() {
  return Texture::FromPainter([] {
    return Bitmap::Paint(64, 64, [](Vec2 uv) {
      const float radius = 2 * Distance(uv, Vec2(0.5f));
      return colors::kWhite.WithAlpha(Smooth((0.12f - std::abs(radius - 0.78f)) / 0.05f));
    });
  });
}

void AddCommons() {
  SceneObject::Create("EventManager").Add<EventManager>();
  SceneObject& audio = SceneObject::Create("AudioManager");
  audio.Add<AudioManager>();
  ButtonSound& clicks = audio.Add<ButtonSound>();
  clicks.audioSource = audio.Add<AudioSource>();
  clicks.audioClip = {Sound::Load("sounds/ui_click"), Sound::Load("sounds/ui_claim")};
  AddResources();
  AudioSource& crowd = SceneObject::Create("CrowdAudio").Add<AudioSource>();
  crowd.clip = Sound::Load("sounds/crowd_bed");
  crowd.loop = crowd.playOnEnable = true;
  crowd.volume = 0.6f;
  crowd.group = AudioManager::kCrowdGroup;
}

SceneObject& AddMachine(SceneObject& parent) {
  SceneObject& machine = parent.AddChild("TimerModeBallInitialPos", kMachinePlace);
  DressBowlingMachine(machine);
  AnimatorGraph graph;
  graph.Trigger("Shoot").State("Idle");
  // It kicks back as the ball leaves, and its report sounds at once.
  const Curve recoil{{0, 0}, {0.15f, -5}, {1, 0}};
  const auto kick = [recoil](SceneObject& object, float t) { object.SetLocalEuler({recoil.At(t), 0, 0}); };
  graph.State("Shoot").Plays(MakeClip(0.4f, kick, {{0, "PlayBowlingMachineAudio", 1}}));
  graph.AnyStateTo("Shoot").On("Shoot");
  machine.Add<Animator>().SetGraph(graph);
  machine.Add<Bm_SoundKeeperMode>().machineSound = Sound::Load("sounds/bowling_machine");
  return machine.AddChild("Mouth", {0, kMachineMouthHeight, 0.35f});
}

KeeperMechanincs& AddKeeper(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Keeper", kKeeperPlace);
  const Cricketer model = BuildCricketer(object);
  object.SetLocalEuler({0, 180, 0});
  model.animator.SetGraph(
      KeeperGameGraph(keeping::GrabSeconds(), [](Animator& animator) { KeeperAnimEvent().OnEnter(animator); }));
  // India's one-day kit, as he wears it behind the stumps in a match.
  const Kit kit{
      .shirt = KitTexture(Color::Hex(0x1c6fe0), Color::Hex(0x1c5fc4), Color::Hex(0xff8a1f), KitPattern::Shoulders),
      .trousers = KitTexture(Color::Hex(0x1c5fc4), Color::Hex(0x1c5fc4), Color::Hex(0xff8a1f), KitPattern::Trim),
      .badge = Texture::Load("art/teams/India"),
      .pads = Color::Hex(0x1447a0)};
  model.outfit.Equip(PlayerRole::PT_Keeper);
  model.outfit.Wear(kit);
  model.outfit.ShowFace(FaceType::Other, FaceTexture(1));
  std::vector<TexturePtr> digits;
  for (int digit = 0; digit <= 9; ++digit) digits.push_back(DigitTexture(digit));
  model.outfit.ShowNumber(77, false, digits);
  return object.Add<KeeperMechanincs>();
}

void AddTrigger(SceneObject& parent) {
  SceneObject& volume =
      parent.AddChild("KeeperTrigger", kKeeperPlace + Vec3(0, kTriggerSize.y / 2, -kGlovesAhead - kTriggerSize.z / 2));
  volume.Add<Collider>().Box(kTriggerSize).isTrigger = true;
  volume.Add<KeeperTrigger>();
}

/// What the big screen shows between balls. It lies just in front of the stadium's frame.
void AddBigScreen() {
  constexpr Vec3 kLogoSize{12.8f, 7.2f, 1};
  SceneObject& screen = SceneObject::Create("BigScreen");
  screen.SetPosition(ground::kBigScreen - kForward * 0.1f);
  screen.SetLocalEuler({0, 180, 0});
  SceneObject& face = screen.AddChild("Face");
  face.SetLocalScale({ground::kBigScreenSize, 1});
  face.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.texture = Texture::Load("art/backdrop"), .lit = false});
  SceneObject& logo = screen.AddChild("Logo", kForward * -0.1f);
  logo.SetLocalScale(kLogoSize);
  logo.Add<MeshRenderer>(Mesh::UprightSquare(),
                         Material{.texture = Texture::Load("art/logo"), .blend = Blend::Alpha, .lit = false});
}

void AddCamera() {
  SceneObject& object = SceneObject::Create("Main Camera");
  object.SetPosition(kCameraPlace);
  object.LookAt(kCameraTarget);
  object.Add<Camera>().fieldOfView = kFieldOfView;
}

Launcher& AddLauncher(SceneObject& game) {
  Launcher& launcher = game.Add<Launcher>();
  launcher.ballModel = kBallTemplate;
  game.AddChild("ShortLength", kShortCorner);
  game.AddChild("FullLength", kFullCorner);
  for (const float aside : {0.0f, kLessonAside, -kLessonAside}) {
    launcher.markerTutPos.push_back(game.AddChild("TutorialMarker" + std::to_string(launcher.markerTutPos.size() + 1),
                                                  {kStumpLineX + aside, 0, kLessonLength}));
  }
  SceneObject& target = game.AddChild("Target", {kStumpLineX, ground::kBallRadius, kLessonLength});
  SceneObject& ring = target.AddChild("Ring", {0, 0.01f - ground::kBallRadius, 0});
  ring.SetLocalScale({0.55f, 1, 1.1f});
  ring.Add<MeshRenderer>(Mesh::FlatSquare(), Material{.texture = RingTexture(),
                                                      .tint = palette::kGold.WithAlpha(0.8f),
                                                      .blend = Blend::Decal,
                                                      .lit = false,
                                                      .order = 30});
  launcher.targetObject = target;
  launcher.leftPosition = AddMachine(game);
  launcher.keeperMechanics = AddKeeper(game);
  launcher.keeperHeightTransform = game.AddChild("KeeperHeight", kKeeperPlace + kUp);
  launcher.modeAudioClips = {Sound::Load("sounds/glove_take"), Sound::Load("sounds/keeper_miss")};
  AddWicket(game, "Wickets", ground::kBattingStumps);
  AddTrigger(game);
  return launcher;
}

/// A launch of each kind, from the easiest to the hardest, kept beside the launcher for tuning.
void AddLevelProgression(SceneObject& game) {
  constexpr float kFlightSeconds = 0.9f;
  constexpr float kSpin = 20;  // rad/s about the ball's line, for a swinging ball
  const struct {
    keeping::KeeperState state;
    float aside, height;  // m from the keeper's middle stump line, and above the grass, where he takes it
    float spin;
  } kLaunches[] = {
      {keeping::KeeperState::CenterMiddle, 0, 0.6f, 0},         {keeping::KeeperState::LeftMiddle, 0.7f, 0.6f, kSpin},
      {keeping::KeeperState::RightMiddle, -0.7f, 0.6f, -kSpin}, {keeping::KeeperState::CenterUp, 0, 1.3f, 0},
      {keeping::KeeperState::LeftDive, 1.5f, 0.4f, kSpin},      {keeping::KeeperState::RightDive, -1.5f, 0.4f, -kSpin},
  };
  KeeperLevelProgression& progression = game.Add<KeeperLevelProgression>();
  const Vec3 mouth = kMachinePlace + Vec3{0, kMachineMouthHeight, 0};
  for (const auto& launch : kLaunches) {
    const Vec3 taken{kStumpLineX + launch.aside, launch.height, kKeeperPlace.z - kGlovesAhead};
    progression.levels.push_back(
        {.state = launch.state,
         .velocity = keeping::ThrowVelocity(mouth, taken, kFlightSeconds, Length(physics::kGravity)),
         .torque = {0, 0, launch.spin}});
  }
}

void BuildKeeperScene() {
  AddCommons();
  BuildStadium(SceneNames::kKeepingMode);
  AddBigScreen();
  AddCamera();
  SceneObject& game = SceneObject::Create("KeeperGame");
  AddLauncher(game);
  AddLevelProgression(game);
  Canvas("Canvas", {KeeperScreensLayout()}).Build(game);
}

}  // namespace

void RegisterKeeperScene() {
  templates::Register(kBallTemplate, BuildBall);
  scenes::Register(SceneNames::kKeepingMode, BuildKeeperScene);
}

}  // namespace taviq::content

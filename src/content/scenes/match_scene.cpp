/*
 * Builds a whole match for a venue: shared managers and canvas first, then the stadium, and under
 * one "Match" object the scene data, managers, cameras, ball, players, effects and sounds.
 * RegisterMatchScenes ties a venue's name to BuildMatchScene, which runs when that scene is
 * loaded. Its order matters, because later steps use what earlier ones made: the managers read the
 * picture tables, and the replay and inset passes walk the finished wickets and players. The toss
 * coin is a template that the match refers to by name.
 */
#include "content/scenes/match_scene.h"

#include "content/cameras/camera_rig.h"
#include "content/delivery/delivery_objects.h"
#include "content/effects/effects.h"
#include "content/modes/timer_pickups.h"
#include "content/players/team_objects.h"
#include "content/scenes/common_objects.h"
#include "content/screens/match/match_screens.h"
#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium.h"
#include "content/theme/palette.h"
#include "contests/custom_scores.h"
#include "delivery/game_mechanics.h"
#include "delivery/stumps.h"
#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/resource_items.h"
#include "framework/scenes/scene_names.h"
#include "frontend/player_rating.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/pitch_selection.h"
#include "match/replay/replay_recorder.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "players/player_management.h"
#include "services/ads_fps_checker.h"

namespace taviq::content {
namespace {

constexpr const char* kTossCoin = "Match/TossCoin";

/// Rests in the captain's hand, spins up at his flick, and lies on the pitch beside him when the call is read.
void FlipCoin(SceneObject& coin, float seconds) {
  constexpr float kFlickSeconds = 1.7f, kLandingSeconds = 3.7f;
  constexpr float kHandHeight = 1.3f, kRise = 1.5f, kTurns = 9;
  const float flight = InverseLerp(kFlickSeconds, kLandingSeconds, seconds);
  // A straight drop from hand to pitch plus an arch that is zero at both ends. At 2.7 s `flight`
  // is 0.5: the drop gives 0.66, the arch adds its full 1.5, and the coin is 2.16 up.
  const float height = Lerp(kHandHeight, 0.02f, flight) + 4 * kRise * flight * (1 - flight);
  coin.SetLocalPosition({0.2f + 0.5f * flight, height, 0.3f});
  // Nine whole turns end at 3240 degrees, so the coin lies flat with the same face up as at the
  // start.
  coin.SetLocalEuler({360 * kTurns * flight, 0, 0});
  // Until the flick the coin is shrunk to a hundredth, too small to see in the hand.
  coin.SetLocalScale(Vec3(seconds < kFlickSeconds ? 0.01f : 1));
}

SceneObject& BuildTossCoin(SceneObject* parent) {
  constexpr float kSeconds = 4, kRadius = 0.05f, kHalfThickness = 0.005f;
  SceneObject& root = SceneObject::Create("TossCoin", parent);
  SceneObject& coin = root.AddChild("Coin");
  const MeshPtr disc = Mesh::Make([](Geometry& mesh) {
    mesh.Lathe({{0, kHalfThickness}, {kRadius, kHalfThickness}, {kRadius, -kHalfThickness}, {0, -kHalfThickness}}, 14);
  });
  coin.Add<MeshRenderer>(disc, Material{.tint = palette::kGold, .gloss = 1});
  AnimatorGraph graph;
  // The clip passes a share of its length, 0 to 1; times 4 it becomes the seconds that FlipCoin
  // expects, and the landing at 3.7 s leaves 0.3 s of rest.
  graph.State("Flip").Plays(MakeClip(kSeconds, [](SceneObject& object, float t) { FlipCoin(object, t * kSeconds); }));
  coin.Add<Animator>().SetGraph(std::move(graph));
  return root;
}

/// What the big screen shows between decisions. It lies just behind the third umpire's board.
void AddScreenSaver(SceneObject& world) {
  constexpr Vec3 kLogoSize{12.8f, 7.2f, 1};
  SceneObject& screen = world.AddChild("BigScreen", ground::kBigScreen - kForward * 0.1f);
  screen.SetLocalEuler({0, 180, 0});
  SceneObject& face = screen.AddChild("Face");
  face.SetLocalScale({ground::kBigScreenSize, 1});
  face.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.texture = Texture::Load("art/backdrop"), .lit = false});
  // The half turn of the screen flips this local offset to +z in the world. It keeps the logo off
  // the plane of the face; in one plane the two would flicker.
  SceneObject& logo = screen.AddChild("Logo", kForward * -0.1f);
  logo.SetLocalScale(kLogoSize);
  logo.Add<MeshRenderer>(Mesh::UprightSquare(),
                         Material{.texture = Texture::Load("art/logo"), .blend = Blend::Alpha, .lit = false});
}

void AddSceneData(SceneObject& world) {
  SceneObject& object = world.AddChild("SceneData", ground::kCentre);
  SceneData& data = object.Add<SceneData>();
  // A left-hander takes guard on the crease too; his model is mirrored about it.
  data.leftHanderOffset = {0, 0, ground::kCreaseFromStumps};
  FillKits(data);
  object.AddChild("CatchCamera", {0, 6, 40});
  object.AddChild("FieldingCam", {40, 6, 0});
  object.AddChild("CelebrationCamera").AddChild("CelebrationPoint", {0, 1.5f, 5}).Add<SpecialCam>();
}

void AddRatingMarker(SceneObject& marker) {
  constexpr float kStarSize = 0.4f;
  marker.Add<PlayerRating>();
  for (int i = 0; i < 3; ++i) {
    // The stars stand side by side at -0.4, 0 and 0.4, one star's width apart, and a little above
    // the marker.
    SceneObject& star =
        marker.AddChild("star" + std::to_string(i), {static_cast<float>(i - 1) * kStarSize, 0.02f, -0.7f});
    star.SetLocalScale(Vec3(kStarSize));
    star.Add<MeshRenderer>(Mesh::FlatSquare(), Material{.blend = Blend::Decal, .lit = false, .order = 20});
  }
}

/// Everything that moves during a ball.
void MarkForReplays(const GameMechanics& delivery, const PlayerManagement& players, SceneObject& world) {
  delivery.bowlingBallObj->Add<ReplayRecorded>();
  // Walks the wickets that exist by now, so they must be built before this runs. Inactive ones are
  // included, so that one switched on later is recorded too.
  for (Stumps* wicket : world.GetAllInChildren<Stumps>(Inactive::Include)) wicket->Object().Add<ReplayRecorded>();
  for (SceneObject* figure : players.Object().Children()) figure->Add<ReplayRecorded>();
}

void CastRunningInset(SceneObject& stadium, const PlayerManagement& players, SceneObject& world) {
  ShowInRunningInset(*stadium.Find("Cricket_Ground_Pitch1"));
  for (Stumps* wicket : world.GetAllInChildren<Stumps>(Inactive::Include)) ShowInRunningInset(wicket->Object());
  // These names must match what AddPlayers calls the two figures.
  for (const char* name : {"Batsman", "Runner"}) ShowInRunningInset(*players.Object().Child(name));
}

void AddManagers(SceneObject& world) {
  world.AddChild("SessionManager").Add<SessionManager>();
  world.AddChild("ScoreManager").Add<ScoreManager>();
  world.AddChild("AdsFPSChecker").Add<AdsFPSChecker>();

  SceneObject& object = world.AddChild("InGameManager");
  InGameManager& match = object.Add<InGameManager>();
  match.tossCoin = kTossCoin;
  // The ResourceItems object comes from AddCommonObjects, which therefore has to run before this.
  match.nationTextures = scenes::FindFirst<ResourceItems>()->teamImagesEdge;
  for (const char* name : {"BatsmanRating", "RunnerRating", "BowlerRating"}) AddRatingMarker(object.AddChild(name));
  object.Add<CustomScores>();
  Commentator& commentator = object.Add<Commentator>();
  // The clips follow the order of the enum, so a new CommentType also needs a recording under its
  // name.
  for (CommentType type : EnumValues<CommentType>())
    commentator.voiceClips.push_back(Sound::Load("commentary/" + EnumName(type)));
}

// Leaves playOnEnable alone: the crowd's caller turns it on, while the two timer ticks keep the
// default.
AudioSource& AddLoop(SceneObject& world, std::string name, std::string_view sound) {
  AudioSource& source = world.AddChild(std::move(name)).Add<AudioSource>();
  source.clip = Sound::Load(sound);
  source.loop = true;
  return source;
}

void AddAmbience(SceneObject& world) {
  AudioSource& crowd = AddLoop(world, "CrowdAudio", "sounds/crowd_bed");
  crowd.group = AudioManager::kCrowdGroup;
  crowd.playOnEnable = true;
  AudioManager& audio = *scenes::FindFirst<AudioManager>();
  audio.timerSlowAudioSource = AddLoop(world, "TimerAudio_Slow", "sounds/tick_slow");
  audio.timerFastAudioSource = AddLoop(world, "TimerAudio_Fast", "sounds/tick_fast");
}

void BuildMatchScene(std::string_view sceneName) {
  SceneObject& screens = AddCommonObjects();
  SceneObject& stadium = BuildStadium(sceneName);
  stadium.Add<PitchSelection>();
  SceneObject& world = SceneObject::Create("Match");
  AddScreenSaver(world);
  AddSceneData(world);
  AddManagers(world);
  AddCameraRig(world);
  const GameMechanics& delivery = AddDelivery(world);
  const PlayerManagement& players = AddPlayers(world);
  MarkForReplays(delivery, players, world);
  CastRunningInset(stadium, players, world);
  AddEffects(world);
  AddAmbience(world);
  // The mode is read while the scene is being built, so it has to be chosen before the load.
  if (IsMode(GameMode::TimerMode)) AddTimerPickups(&world);
  AddMatchScreens(screens);
}

}  // namespace

void RegisterMatchScenes() {
  templates::Register(kTossCoin, BuildTossCoin);
  for (Scenes scene : EnumValues<Scenes>()) {
    // Friends' challenges are played at "Demo", which is the first of the grounds.
    if (!Contains(EnumName(scene), "Stadium") && scene != Scenes::Demo) continue;
    const std::string name = SceneName(scene).value();
    // The builder keeps its own copy of the name, since it runs after the loop's variable is gone.
    scenes::Register(name, [name] { BuildMatchScene(name); });
  }
}

}  // namespace taviq::content

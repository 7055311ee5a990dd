/*
 * Puts the people of a match on the ground: batsman, runner, bowler, keeper, nine fielders, an
 * umpire and three dancers. AddPlayers is the entry and drives the other functions; it returns the
 * PlayerManagement whose object is the parent of the cricketers and the umpire. Each cricketer
 * comes from AddCricketer, which builds the model first and then gives its wrist and outfit to the
 * components that need them.
 */
#include "content/players/team_objects.h"

#include "content/cricketer/cricketer.h"
#include "content/cricketer/face_textures.h"
#include "content/cricketer/kit_textures.h"
#include "content/stadium/ground_plan.h"
#include "content/theme/palette.h"
#include "delivery/ball/release_the_ball.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "players/cheerleaders.h"
#include "players/fielding/fielder_units.h"
#include "players/fielding/presets.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/umpire/umpire.h"

namespace taviq::content {
namespace {

// With the bowler and the keeper they make a side of eleven.
constexpr size_t kFielderCount = 9;
constexpr Vec3 kUmpirePlace{ground::kStumpLineX, 0, -14.67f};
/// Just outside the rope at square leg, facing the middle.
constexpr Vec3 kDancersPlace = ground::kCentre + Vec3(81, 0, 0);
constexpr float kDancerSpacing = 1.7f;

SceneObject& AddCricketer(SceneObject& parent, std::string name, PlayerRole role, Vec3 place, float heading) {
  SceneObject& object = parent.AddChild(std::move(name), place);
  const Cricketer model = BuildCricketer(object);
  object.SetLocalEuler({0, heading, 0});
  // Applies to each role, not just to fielders: the batsman's model gets the same behaviour on its
  // "Take" state.
  model.animator.State("Take").Behaviour(FielderUnits());
  object.Add<AIController>();
  object.Add<ReleaseTheBall>().wristPosTransfrom = model.wrist;
  MyPlayer& player = object.Add<MyPlayer>();
  player.outfit = model.outfit;
  player.templateRole = role;
  return object;
}

void AddFielders(SceneObject& parent) {
  const std::vector<Presets::FielderProp>& places = Presets::Instance()->Places(PresetType::P1);
  for (size_t i = 0; i < kFielderCount; ++i) {
    // If the preset has fewer than nine places, the rest get a default FielderProp, so nine
    // fielders exist whatever the preset's length.
    const Presets::FielderProp place = i < places.size() ? places[i] : Presets::FielderProp();
    AddCricketer(parent, fmt::format("Fielder{}", i + 1), PlayerRole::PT_Fielder, place.position, place.orientation)
        .tag = "Fielder";
  }
}

void AddUmpire(SceneObject& parent) {
  using enum UmpireBehaviour::Clip;
  SceneObject& object = parent.AddChild("Umpire", kUmpirePlace);
  Animator& animator = BuildUmpire(object);
  // Pairs each animator state with the clip value of the same name; the strings must match the
  // states of the animator from BuildUmpire.
  animator.State("Idle").Behaviour(UmpireBehaviour{Idle});
  animator.State("Extras").Behaviour(UmpireBehaviour{Extras});
  animator.State("FreeHit").Behaviour(UmpireBehaviour{FreeHit});
  animator.State("Score").Behaviour(UmpireBehaviour{Score});
  Umpire& umpire = object.Add<Umpire>();
  umpire.costumeTexture = UmpireCostumeTexture(1);
  umpire.faceTextureOne = UmpireFaceTexture(0);
  umpire.faceTextureTwo = UmpireFaceTexture(1);
}

void AddDancers(SceneObject& parent) {
  SceneObject& group = parent.AddChild("Cheerleaders", kDancersPlace);
  for (int i = 0; i < 3; ++i) {
    // Runs -1, 0, 1, so the dancers stand at x = -1.7, 0 and 1.7, with the outer two at z = -0.5
    // and the middle one at 0.
    const float aside = static_cast<float>(i - 1);
    SceneObject& dancer =
        group.AddChild(fmt::format("Dancer{}", i + 1), {kDancerSpacing * aside, 0, -std::abs(aside) / 2});
    BuildDancer(dancer, i);
    dancer.Add<CheerGirl>();
  }
  // Turning the parent swings the whole formation round, so the places above can be given as if
  // unrotated.
  group.LookAt(ground::kCentre);
  group.Add<AudioSource>().clip = Sound::Load("sounds/dance_music");
  group.Add<Cheerleaders>().specialCostume = DancerCostumeTexture(1);
}

/// A two-headed arrow across the crease.
SceneObject& BuildMoveIndication(SceneObject* parent) {
  const MeshPtr shape = Mesh::Make([](Geometry& geometry) {
    constexpr int kSides = 8;
    for (const Vec3& way : {kRight, -kRight}) {
      // A shaft from the centre to 0.35, then a head that tapers from 0.08 to a point at 0.55.
      // Both directions together make the arrow 1.1 long.
      geometry.Tube({}, way * 0.35f, 0.025f, 0.025f, kSides);
      geometry.Tube(way * 0.35f, way * 0.55f, 0.08f, 0, kSides);
    }
  });
  SceneObject& arrow = SceneObject::Create("BatsmanMoveIndication", parent);
  arrow.Add<MeshRenderer>(shape, Material{.tint = palette::kGold, .lit = false});
  return arrow;
}

}  // namespace

PlayerManagement& AddPlayers(SceneObject& parent) {
  using enum PlayerRole;
  templates::Register("BatsmanMoveIndication", BuildMoveIndication);
  // Stays in scope until the return, so it spans the creation of all the people below.
  const WakeHold hold;
  SceneObject& players = parent.AddChild("PlayerManagement");
  PlayerManagement& management = players.Add<PlayerManagement>();
  AddBatsmanColliders(AddCricketer(players, "Batsman", PT_Batsman, ground::kBattingStumps + Vec3(0, 0, -1.5f), 180));
  AddCricketer(players, "Runner", PT_Runner, ground::kBowlingStumps + Vec3(2.5f, 0, 1.5f), 180);
  AddCricketer(players, "Bowler", PT_Bowler, ground::kBowlingStumps + Vec3(-1.25f, 0, -10), 0);
  AddCricketer(players, "Keeper", PT_Keeper, ground::kBattingStumps + Vec3(0, 0, 8), 180);
  AddFielders(players);
  AddUmpire(players);
  // Goes under parent, not players, so the dancers aren't children of the PlayerManagement object.
  AddDancers(parent);
  return management;
}

}  // namespace taviq::content

/*
 * Looks up the ground's named objects once on creation, then answers where each player stands and
 * which kit or camera to use. Standing places are offsets added to the two stumps' positions,
 * which are copied at creation, so stumps that move later do not shift them. Lateral offsets are
 * written for the right side and mirrored for the left.
 */
#include "match/scene_data.h"

#include <algorithm>

#include "delivery/rules/bowling_rules.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

constexpr Vec3 kOutOfPlay{10000};

Ref<SceneData> instance;

/// `offset` as given on the right of the wicket, or mirrored to the left.
Vec3 ToSide(Vec3 offset, PlayerSide side) {
  return {side == PlayerSide::Right ? offset.x : -offset.x, offset.y, offset.z};
}

// Collects the object itself as well as its active descendants. An inactive object hides its whole
// branch, even children that are active themselves.
void CollectActive(SceneObject* object, std::vector<Ref<SceneObject>>& found) {
  if (!object || !object->ActiveSelf()) return;
  found.push_back(object);
  for (SceneObject* child : object->Children()) CollectActive(child, found);
}

SceneObject* AnyOf(const std::vector<Ref<SceneObject>>& objects) {
  return objects.empty() ? nullptr : random::Pick(objects).Get();
}

}  // namespace

SceneData* SceneData::Instance() { return instance; }

void SceneData::OnCreate() {
  instance = this;
  // The named places are siblings of this object, so the search starts at the parent, or at the
  // object itself when it has none.
  const SceneObject& parent = Object().Parent() ? *Object().Parent() : Object();
  for (const char* name : {"ShortLength", "FullLength", "BowlingMarker", "BowlingStumps"}) {
    inGameObjs[name] = parent.Find(name);
  }
  // Searched for across the scenes, inactive objects included, so the wickets are found even while
  // hidden.
  inGameObjs["BattingStumps"] = scenes::Find("pfWickets", Inactive::Include);
  inGameObjs["BowlingCamera"] = parent.Find("BattingBroadcastCam");
  // If the stumps are missing, GetTransform logs it and the position stays at zero.
  if (const SceneObject* stumps = GetTransform("BowlingStumps")) bowlingStumpsPos = stumps->Position();
  if (const SceneObject* stumps = GetTransform("BattingStumps")) battingStumpsPos = stumps->Position();

  // The camera lists are fixed here: a camera switched on later is not among the random picks.
  CollectActive(Object().Find("CatchCamera"), catchCamera);
  CollectActive(Object().Find("FieldingCam"), fieldingCamera);
  celebrationParent = Object().Find("CelebrationCamera");
  DisableCelebrationCamera();
}

SceneObject* SceneData::GetTransform(std::string_view name) const {
  const auto entry = inGameObjs.find(name);
  // A name that was looked up but not found is stored as null, and is reported like an unknown
  // name.
  if (entry != inGameObjs.end() && entry->second) return entry->second;
  log::Error("Transform not found in In-Game Objects, Tr name : {}", name);
  return nullptr;
}

Vec3 SceneData::GetBowlerPos(BowlingStyle style, PlayerSide side) const {
  const GameManager& game = *GameManager::Instance();
  // Of the special modes, only HitSixer gives the bowler a real mark.
  if (game.IsSpecialMode() && game.gameMode != GameMode::HitSixer) return kOutOfPlay;
  return bowlingStumpsPos + ToSide(ClassOf(style) == BowlerClass::Spin ? spinnerOffset : pacerOffset, side);
}

Vec3 SceneData::GetRunnerPos(PlayerSide side) const { return bowlingStumpsPos + ToSide(runnerOffset, side); }

Vec3 SceneData::GetBattingSidePos(PlayerSide side) const {
  // Negating z puts the end of the run on the pitch side of the far wicket. With the default
  // offset, z is +1.5 from the bowling stumps and -1.5 from the batting stumps.
  return battingStumpsPos + ToSide(runnerOffset, side) * Vec3(1, 1, -1);
}

// Passing Left negates x, so a positive x in batsManOffset moves the batsman towards negative x.
// The keeper's offsets are treated the same way.
Vec3 SceneData::GetRightHandBatsmanPos() const { return battingStumpsPos + ToSide(batsManOffset, PlayerSide::Left); }

Vec3 SceneData::GetKeeperPos(BowlingStyle style) const {
  return battingStumpsPos +
         ToSide(ClassOf(style) == BowlerClass::Spin ? keeperSpinOffset : keeperPaceOffset, PlayerSide::Left);
}

const TeamJerseyData* SceneData::GetTeamMaterials(Nation nation) const {
  const auto kit = std::ranges::find(teamJerseyData, nation, &TeamJerseyData::team);
  // Points into teamJerseyData, so it must not be kept across a change to that vector.
  if (kit != teamJerseyData.end()) return &*kit;
  log::Warn("Jersey material is not available for the given team [Name] : {}", EnumName(nation));
  return nullptr;
}

TeamJerseyData SceneData::GetMultiplayerTeam(bool isClient) const {
  // The client wears the first kit and the other device the second. If the list is too short, a
  // default-constructed kit is returned.
  const size_t index = isClient ? 0 : 1;
  return index < multiplayerJerseys.size() ? multiplayerJerseys[index] : TeamJerseyData();
}

SceneObject* SceneData::GetRandomCatchCamera() const { return AnyOf(catchCamera); }

SceneObject* SceneData::GetRandomFieldingCamera() const { return AnyOf(fieldingCamera); }

SceneObject* SceneData::ActivateCelebrationCamera(const SceneObject& target, float seconds) {
  if (!celebrationParent) return nullptr;
  celebrationParent->SetPosition(target.Position());
  celebrationParent->SetRotation(target.Rotation());
  celebrationParent->SetActive(true);
  // The camera returned below belongs to this parent, so it goes dark with it after `seconds`. The
  // timer is set even if no SpecialCam is found and null is returned.
  Invoke(&SceneData::DisableCelebrationCamera, seconds);
  const std::vector<SpecialCam*> points = celebrationParent->GetAllInChildren<SpecialCam>();
  return points.empty() ? nullptr : &random::Pick(points)->Object();
}

void SceneData::DisableCelebrationCamera() { SetActive(celebrationParent, false); }

}  // namespace taviq

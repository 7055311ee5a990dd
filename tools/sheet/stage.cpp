/*
 * Sets up scenes that are described in a document, and photographs them. The camera, the wickets
 * and the stadiums live as long as the scene and are shared by all shots, while the figures and
 * the ball hang under a "Set" object that is made for one shot and destroyed after it. Shoot
 * brings up the venue, fills the set through Place, aims the camera and light, and takes the
 * picture. Names that cannot be found are logged as errors and the work goes on, so one run can
 * report several of them.
 */
#include "sheet/stage.h"

#include "content/delivery/wickets.h"
#include "content/stadium/ground_plan.h"
#include "content/stadium/props.h"
#include "content/stadium/stadium.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/renderers.h"
#include "engine/storage/files.h"
#include "players/kit/outfit.h"

namespace taviq::sheet {
namespace {

using namespace content;

Vec3 Point(const Json& numbers) { return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()}; }

/// `place` is x, z and a heading.
void Put(SceneObject& object, const Json& place) {
  object.SetLocalPosition({place[0].Float(), 0, place[1].Float()});
  object.SetLocalEuler({0, place[2].Float(), 0});
}

Dress DressNamed(const std::string& name) {
  static const std::map<std::string, Dress> kDresses{
      {"batsman", Dress::Batsman}, {"bowler", Dress::Bowler}, {"keeper", Dress::Keeper}, {"umpire", Dress::Umpire}};
  // A name that is not in the table, such as a misspelt one, gives a fielder without any error.
  return kDresses.contains(name) ? kDresses.at(name) : Dress::Fielder;
}

}  // namespace

Stage::Stage(Engine& engine)
    : engine(engine), setups(ReadDocument("pictures/setups")), camera(SceneObject::Create("Camera").Add<Camera>()) {
  RegisterGroundTextures();
  SceneObject& wickets = SceneObject::Create("Wickets");
  AddWicket(wickets, "Batting", ground::kBattingStumps);
  AddWicket(wickets, "Bowling", ground::kBowlingStumps);
}

Still Stage::Shoot(const std::string& setup, const Casting& casting, IVec2 size) {
  const Json plan = setups[setup];
  if (!plan) log::Error("There is no set-up \"{}\"", setup);
  GoTo(casting.venue);
  SceneObject& set = SceneObject::Create("Set");
  Put(set, plan["origin"]);
  for (const Json& part : plan["cast"].Items()) Place(set, part, casting);
  if (plan["ball"]) {
    constexpr Color kLeather = Color::Hex(0xc0282d);
    set.AddChild("Ball", Point(plan["ball"])).Add<MeshRenderer>(BallMesh(), Material{.tint = kLeather, .gloss = 0.5f});
  }
  camera.fieldOfView = plan["lens"].Float(camera.fieldOfView);
  // The camera and its target are given in the set's own space, like the cast, so changing
  // "origin" moves the whole scene without altering the composition.
  camera.Object().SetPosition(set.TransformPoint(Point(plan["camera"])));
  camera.Object().LookAt(set.TransformPoint(Point(plan["target"])));

  // As a photographer would, it keeps the sun over one shoulder.
  const Vec3 behind = Euler(0, 35, 0) * Normalized(WithY(-camera.Object().Forward(), 0));
  stadiums[casting.venue]->GetInChildren<Environment>()->toSun = Normalized(behind + kUp * 0.9f);

  Still still{render::CaptureCamera(camera, size), Vec2(size) / 2.0f};
  // The first of the cast is the speaker. He is child 0 because the cast is placed before the
  // ball, and his head must be read before the set is destroyed.
  if (plan["cast"].Size() > 0) {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Vec4 head = camera.Projection(aspect) * camera.View() * Vec4(BonePosition(*set.Child(0), kHead), 1);
    // Dividing by w gives -1 to 1 across the picture, and `speaker` starts at its centre. In a
    // picture of 700 by 594, a head at (0.5, 0.2) lands on (350 * 1.5, 297 * 0.8) = (525, 237.6).
    // The y is subtracted because pixels count downwards.
    still.speaker *= Vec2(1 + head.x / head.w, 1 - head.y / head.w);
  }
  set.Destroy();
  engine.Step();
  return still;
}

void Stage::GoTo(const std::string& venue) {
  for (const auto& [name, stadium] : stadiums) stadium->SetActive(false);
  // A new venue gets a null entry here, which the reference then fills in. This has to follow the
  // loop above, which uses every entry. A stadium is built on the first visit and shown again on
  // later ones.
  SceneObject*& stadium = stadiums[venue];
  if (!stadium) stadium = &BuildStadium(venue);
  stadium->SetActive(true);
}

void Stage::Place(SceneObject& set, const Json& part, const Casting& casting) {
  const std::string who = part["who"].String();
  Actor actor = casting.hero;
  if (who != "hero") {
    const Nation side = who == "rival" ? casting.rivals : casting.hero.side;
    // The count of figures already in the set makes each one differ: the third has variety 2 and
    // bat 3. Anyone who is neither "hero" nor "rival" plays on the hero's side.
    const int variety = set.ChildCount();
    actor = {.side = side,
             .face = FaceTextureIndex(side == Nation::None ? Nation::India : side, variety),
             .bat = variety + 1};
  }
  // These three come from the set-up for the hero too, replacing what the casting holds.
  actor.dress = DressNamed(part["as"].String());
  actor.isBareheaded = part["bareheaded"].Bool();
  actor.holdsBall = part["holdsBall"].Bool();

  SceneObject& figure = AddActor(&set, actor);
  Put(figure, part["at"]);
  const auto clip = AllClips().find(part["clip"].String());
  // With an unknown clip the figure stays in the picture at its place, but is given no pose.
  if (clip == AllClips().end()) {
    log::Error("There is no clip \"{}\"", part["clip"].String());
  } else {
    Strike(figure, clip->second, part["time"].Float());
  }
}

Json ReadDocument(std::string_view path) {
  const Json document = Json::Parse(resources::Text(path).value_or(""));
  if (!document) log::Error("Cannot read {}", path);
  return document;
}

// Having no name is allowed and means `None`. A name that matches no side gives `None` as well,
// but is logged.
Nation SideNamed(const Json& name) {
  const std::optional<Nation> side = ParseEnum<Nation>(name.String());
  if (name && !side) log::Error("There is no side \"{}\"", name.String());
  return side.value_or(Nation::None);
}

}  // namespace taviq::sheet

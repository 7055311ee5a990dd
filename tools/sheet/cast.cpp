/*
 * Builds figures that stand still in a chosen pose, and the catalogue of clips they can be posed
 * from. The catalogue is made once, on first use, and the three accessors at the end return
 * references into that one object, so a shot's name finds its clip and its contact point alike.
 * AddActor builds a figure, dresses it if it is a cricketer and turns its animator off. After that
 * the figure changes only when Strike shows it a moment of a clip.
 */
#include "sheet/cast.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "content/cricketer/cricketer.h"
#include "content/cricketer/face_textures.h"
#include "content/cricketer/kit_textures.h"
#include "content/cricketer/motion/motion_library.h"
#include "content/cricketer/play_clips.h"
#include "content/players/team_objects.h"
#include "engine/anim/animator.h"
#include "match/scene_data.h"
#include "players/kit/jersey.h"

namespace taviq::sheet {
namespace {

using namespace content;

// `shots` keeps the order in which the shots were made, which the maps lose because they sort by
// name. Each name in it is a key of both maps.
struct Clips {
  std::map<std::string, ClipPtr> byName;
  std::map<std::string, Vec3> contacts;
  std::vector<std::string> shots;
};

Clips MakeAllClips() {
  Clips clips;
  for (const std::string& name : MotionNames()) clips.byName[name] = FindClip(name);
  constexpr std::array kDirections{"block", "leg", "straight", "off", "fine_leg", "third_man", "on", "cover"};
  constexpr std::array kHeights{"short", "good", "full"};
  constexpr std::array kLines{"off", "straight", "leg"};
  const auto addShot = [&](const std::string& name, const ShotChoice& shot) {
    clips.byName[name] = ShotClip(shot);
    clips.contacts[name] = ContactPoint(shot.height, shot.line);
    clips.shots.push_back(name);
  };
  for (int i = 0; i < 8 * 3 * 3 * 2 * 2; ++i) {
    const int direction = i / 36, height = i / 12 % 3, line = i / 4 % 3, lofted = i / 2 % 2, variant = i % 2;
    const std::string name = fmt::format("shot/{}/{}/{}/{}{}", kDirections[direction], kHeights[height], kLines[line],
                                         variant, lofted ? "/loft" : "");
    // The cast pairs names with SwipeDirection by position, starting at the enum's value 1, so
    // kDirections must keep the enum's order.
    ShotChoice shot{.direction = static_cast<SwipeDirection>(direction + 1),
                    .height = height,
                    .line = line,
                    .isVariant = variant == 1,
                    .type = lofted ? ShotType::LOFT : ShotType::GROUNDED};
    addShot(name, shot);
    // The star has strokes of his own, and plays the rest as anyone does.
    shot.isStar = true;
    // The clips are compared by the name they carry, not by their key here. No "/star" entry
    // therefore means that the star's clip has the same name as everyone else's.
    if (ShotClip(shot)->name != clips.byName[name]->name) addShot(name + "/star", shot);
  }
  // The four low bits of i are the four yes-or-no choices. The `{:d}` prints the variant flag as 0
  // or 1 instead of as a word.
  for (int i = 0; i < 16; ++i) {
    const DeliveryChoice choice{(i & 8) != 0, (i & 4) != 0, (i & 2) != 0, (i & 1) != 0};
    clips.byName[fmt::format("delivery/{}/{}_arm/from_{}/{:d}", choice.isSpin ? "spin" : "pace",
                             choice.isLeftArm ? "left" : "right", choice.fromLeft ? "left" : "right",
                             choice.isVariant)] = DeliveryClip(choice);
  }
  // Both numbers run from -1 to 1: i = 5 gives "keeper/0/1".
  for (int i = 0; i < 9; ++i)
    clips.byName[fmt::format("keeper/{}/{}", i / 3 - 1, i % 3 - 1)] = KeeperTakeClip(i / 3 - 1, i % 3 - 1);
  return clips;
}

const Clips& TheClips() {
  static const Clips kClips = MakeAllClips();
  return kClips;
}

Kit MakeKit(Nation side) {
  Kit kit;
  kit.shirt = kit.trousers = BaseKitTexture();

  kit.isWhites = side == Nation::None;

  SceneData scene;
  FillKits(scene);
  const auto record = std::ranges::find(scene.teamJerseyData, side, &TeamJerseyData::team);
  // Whites, and a side that has no jersey record, keep the undyed base texture for both shirt and
  // trousers.
  if (kit.isWhites || record == scene.teamJerseyData.end()) return kit;
  const auto dyed = [&](Color color) {
    return PrepareJersy(BaseKitTexture(), record->patternTex, color, record->patternColor, WhiteTrim::Kept);
  };
  kit.shirt = dyed(record->jerseyMat);
  kit.trousers = dyed(record->pantColor);
  kit.pads = record->padsColor;
  return kit;
}

// Each side's kit is made once. A std::map does not move its elements, so references returned
// earlier stay good when more sides are added.
const Kit& KitOf(Nation side) {
  static std::map<Nation, Kit> kits;
  if (!kits.contains(side)) kits[side] = MakeKit(side);
  return kits[side];
}

void DressCricketer(const Cricketer& cricketer, const Actor& actor) {
  constexpr std::array kRoles{PlayerRole::PT_Batsman, PlayerRole::PT_Bowler, PlayerRole::PT_Fielder,
                              PlayerRole::PT_Keeper};
  constexpr int kStarNumber = 1;
  const bool isStar = actor.face == Actor::kStar;
  std::vector<TexturePtr> digits;
  digits.reserve(10);
  for (int digit = 0; digit < 10; ++digit) digits.push_back(DigitTexture(digit));

  const Outfit& outfit = cricketer.outfit;
  // kRoles is indexed by Dress and covers its first four values only. AddActor must keep umpires
  // and dancers away from here, as their values lie past its end.
  outfit.Equip(kRoles[static_cast<int>(actor.dress)]);
  outfit.Wear(KitOf(actor.side));
  outfit.ShowFace(isStar ? FaceType::SpecificPlayer : FaceType::Other, FaceTexture(actor.face));
  // The number follows from the face, so the same face has the same number in every picture: face
  // 0 wears 18, face 1 wears 45, and face 4 wears 126 % 100 = 26.
  outfit.ShowNumber(isStar ? kStarNumber : (18 + 27 * actor.face) % 100, false, digits);
  if (actor.dress == Dress::Batsman) outfit.ShowBat(actor.bat);
  if (actor.side == Nation::None) SetTint(outfit.helmet, Color::Hex(0x1b2f66));
  if (actor.isBareheaded) outfit.helmet->SetActive(false);
  cricketer.wrist.Child("Ball")->SetActive(actor.dress == Dress::Bowler && actor.holdsBall);
}

}  // namespace

SceneObject& AddActor(SceneObject* parent, const Actor& actor) {
  SceneObject& figure = SceneObject::Create("Actor", parent);
  if (actor.dress == Dress::Umpire) {
    BuildUmpire(figure);
  } else if (actor.dress == Dress::Dancer) {
    BuildDancer(figure, actor.face);
  } else {
    DressCricketer(BuildCricketer(figure), actor);
  }
  figure.Get<Animator>()->SetEnabled(false);
  return figure;
}

void Strike(SceneObject& actor, const ClipPtr& clip, float seconds) { actor.Get<Animator>()->Show({{clip, seconds}}); }

Vec3 BonePosition(const SceneObject& actor, content::Bone bone) {
  return actor.Find(Skeleton()[bone].name)->Position();
}

const std::map<std::string, ClipPtr>& AllClips() { return TheClips().byName; }

const std::vector<std::string>& ShotNames() { return TheClips().shots; }

const std::map<std::string, Vec3>& ShotContacts() { return TheClips().contacts; }

}  // namespace taviq::sheet

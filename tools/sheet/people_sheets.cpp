/*
 * Draws contact sheets of single figures on a lawn. Each sheet makes a Studio and hands
 * ContactSheet a callback that calls up a figure, strikes a pose and takes the picture. That order
 * matters: Strike needs a figure, hides the ball that ShowBall may then bring back, and moves the
 * bones at which the camera is aimed. The stroke sheet is a clip sheet whose rows are chosen by
 * StrokeNames.
 */
#include "sheet/people_sheets.h"

#include <algorithm>
#include <array>

#include "content/cricketer/cricketer.h"
#include "content/cricketer/motion/motion_library.h"
#include "content/cricketer/motion/pose_solver.h"
#include "content/cricketer/play_clips.h"
#include "content/stadium/props.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/renderers.h"
#include "players/player_action.h"
#include "sheet/cast.h"
#include "sheet/contact_sheet.h"

namespace taviq::sheet {
namespace {

using namespace content;

// Fitted clips begin with "shot/", "delivery/" or "keeper/" and are all caught by the earlier
// tests. Only written motions get as far as the last line, which takes a figure for a batsman if
// the first pose gives the blade a direction.
Dress DressFor(const std::string& clip) {
  if (clip.starts_with("signal") || clip.starts_with("umpire")) return Dress::Umpire;
  if (clip.starts_with("dance")) return Dress::Dancer;
  if (clip.starts_with("keeper") || clip == "stumping") return Dress::Keeper;
  if (clip.starts_with("shot/")) return Dress::Batsman;
  if (clip.find("delivery") != std::string::npos || clip.starts_with("bowler")) return Dress::Bowler;
  return FindMotion(clip).keys.front().pose.blade != Vec3(0) ? Dress::Batsman : Dress::Fielder;
}

/// A chequered lawn, a camera and one figure at a time.
class Studio {
 public:
  Studio()
      : camera(SceneObject::Create("Camera").Add<Camera>()),
        ball(SceneObject::Create("Ball").Add<MeshRenderer>(BallMesh(), Material{.tint = kLeather, .gloss = 0.5f})) {
    constexpr float kLawnMetres = 60;
    camera.fieldOfView = 20;
    camera.background = Color::Hex(0xa9c8e6);
    const TexturePtr squares = Texture::FromBitmap(Bitmap::Paint(
        64, 64, [](Vec2 uv) { return Color::Hex((uv.x < 0.5f) == (uv.y < 0.5f) ? 0x5fa047 : 0x559340); }));
    SceneObject& lawn = SceneObject::Create("Lawn");
    lawn.SetLocalScale(Vec3(kLawnMetres));
    lawn.Add<MeshRenderer>(Mesh::FlatSquare(), Material{.texture = squares, .uvScale = Vec2(kLawnMetres)});
    SceneObject::Create("Sun").Add<Environment>().toSun = {0.45f, 0.75f, 0.5f};
    ball.Object().SetActive(false);
  }

  /// `look` varies the face, the kit and the bat.
  void Call(Dress dress, int look) {
    constexpr std::array kSides{Nation::India, Nation::Australia, Nation::Pakistan, Nation::WestIndies, Nation::None};
    // The figure before is hidden but stays in the scene, so that only the new one is in view.
    SetActive(figure, false);
    figure = &AddActor(nullptr, {dress, kSides[look % kSides.size()], look % (Actor::kStar + 1), look});
  }

  // The animator shows the clip on the spot, so the figure is moved by hand to where the clip's
  // root would have carried it.
  void Strike(const ClipPtr& clip, float seconds) {
    sheet::Strike(*figure, clip, seconds);
    figure->SetPosition(clip->rootMotion.At(seconds));
    ball.Object().SetActive(false);
  }

  void ShowBall(Vec3 at) {
    ball.Object().SetPosition(at);
    ball.Object().SetActive(true);
  }

  void UseLevelOfDetail(size_t level) {
    for (MeshRenderer* part : figure->GetAllInChildren<MeshRenderer>()) {
      // A part with fewer levels keeps the mesh it has, so it is still drawn at the coarser
      // levels.
      if (level < part->levels.size()) part->SetMesh(part->levels[level].mesh);
    }
  }

  Vec3 Bone(content::Bone bone) const { return BonePosition(*figure, bone); }

  /// Frames `metres` of height round `subject`.
  Bitmap Shoot(Vec3 subject, float metres, float yaw, IVec2 size) {
    // Half the height over the distance is the tangent of half the lens angle. At 20 degrees, a
    // height of 2.55 metres needs a distance of about 7.2.
    const float distance = metres / (2 * std::tan(camera.fieldOfView * kDegToRad / 2));
    camera.Object().SetPosition(subject + Euler(-8, yaw, 0) * kForward * distance);
    camera.Object().LookAt(subject);
    return render::CaptureCamera(camera, size);
  }

 private:
  static constexpr Color kLeather = Color::Hex(0xc0282d);

  Camera& camera;
  MeshRenderer& ball;
  SceneObject* figure = nullptr;
};

}  // namespace

// The names come in the map's sorted order.
std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const auto& [name, clip] : AllClips()) names.push_back(name);
  return names;
}

// Goes through the shots in table order and groups them by the written stroke that they are fitted
// from. Each stroke keeps the row where it was first met, while the shot shown in that row may be
// replaced by a nearer one.
std::vector<std::string> StrokeNames() {
  std::vector<std::string> names;
  std::map<std::string, size_t> rowOf;
  std::map<std::string, Vec3> written;
  for (const std::string& name : ShotNames()) {
    const std::string& stroke = AllClips().at(name)->name;
    const Vec3 ball = ShotContacts().at(name);
    if (!rowOf.contains(stroke)) {
      rowOf[stroke] = names.size();
      names.push_back(name);
      // Where the written stroke meets the ball, before it is fitted to any place.
      written[stroke] = SweetSpot(SolvePose(FindMotion(stroke).KeyAt(kFrameTimeToPlayBattingAnim)));
    }
    // This reference is taken after the push_back above, which may move the strings.
    std::string& shown = names[rowOf[stroke]];
    // Only a strictly nearer shot takes over, so the first wins a tie: of distances 0.30, 0.12 and
    // 0.12, the second is shown.
    if (glm::distance(ball, written[stroke]) < glm::distance(ShotContacts().at(shown), written[stroke])) shown = name;
  }
  return names;
}

Bitmap ClipSheet(const std::vector<std::string>& names, const ClipSheetOptions& options) {
  Studio studio;

  const IVec2 cell{options.cellHeight * 9 / 10, options.cellHeight};
  const int moments = options.seconds.empty() ? options.frames : static_cast<int>(options.seconds.size());
  const int views = static_cast<int>(options.yaws.size());
  return ContactSheet({moments * views, static_cast<int>(names.size())}, cell, [&](int column, int row) {
    const ClipPtr& clip = AllClips().at(names[row]);
    // One figure serves the whole row. The remainder keeps `look` below kStar, so the star's face
    // does not appear on this sheet.
    if (column == 0) studio.Call(DressFor(names[row]), row % Actor::kStar);
    // The views of one moment stand side by side: with two yaws, column 5 is moment 2 from the
    // second yaw.
    const int moment = column / views;
    // The division is by the number of moments, so the end itself is left out: 8 frames of a clip
    // of 1.6 seconds show 0, 0.2 and so on up to 1.4.
    const float spread = clip->seconds * static_cast<float>(moment) / static_cast<float>(moments);
    const float seconds = options.seconds.empty() ? spread : std::min(options.seconds[moment], clip->seconds);
    studio.Strike(clip, seconds);
    const auto contact = ShotContacts().find(names[row]);
    constexpr float kHalfFrame = 0.5f / 60;
    // The moment of contact may be missed by up to half a frame at 60 a second, about 0.008
    // seconds. Clips that are not fitted shots have no contact point and show no ball here.
    if (contact != ShotContacts().end() && std::abs(seconds - kFrameTimeToPlayBattingAnim) < kHalfFrame) {
      studio.ShowBall(contact->second);
    }
    // The camera follows the chest over the ground but stays at a fixed height, so that crouches
    // and jumps remain visible.
    return studio.Shoot(WithY(studio.Bone(kChest), 1.08f), 2.55f, options.yaws[column % views], cell);
  });
}

Bitmap StrokeSheet(int cellHeight) {
  constexpr float kSquare = 90;
  // ClipSheet cuts this down to the clip's own length, which makes it the last moment of any
  // stroke shorter than a minute.
  constexpr float kFinish = 60;
  return ClipSheet(StrokeNames(),
                   {.seconds = {kFrameTimeToPlayBattingAnim, kFinish}, .yaws = {0, kSquare}, .cellHeight = cellHeight});
}

Bitmap ModelSheet() {
  constexpr IVec2 kCell{270, 400};
  // A column's number is cast to Dress, so the poses must stand in the order of that enum: column
  // 3 is the keeper, with "keeper_hold".
  constexpr std::array kPoses{"showcase",    "bowler_tosses_ball", "field_idle",
                              "keeper_hold", "signal_out",         "dance_sway"};
  constexpr std::array kYaws{20.0f, 160.0f, 20.0f, 20.0f};
  Studio studio;
  return ContactSheet({kPoses.size(), kYaws.size()}, kCell, [&](int column, int row) {
    studio.Call(static_cast<Dress>(column), column == 0 ? Actor::kStar : column);
    studio.Strike(FindClip(kPoses[column]), 1.25f);
    // Rows 0 and 1 both show level 0, from the front and from behind. Rows 2 and 3 show levels 1
    // and 2.
    studio.UseLevelOfDetail(std::max(row - 1, 0));
    return studio.Shoot({0, 0.97f, 0}, 2.1f, kYaws[row], kCell);
  });
}

Bitmap PortraitSheet() {
  constexpr IVec2 kCell{240, 260};
  constexpr int kColumns = 8;
  constexpr std::array kSecondRow{Dress::Bowler, Dress::Batsman, Dress::Keeper, Dress::Fielder,
                                  Dress::Umpire, Dress::Dancer,  Dress::Dancer, Dress::Dancer};
  Studio studio;
  return ContactSheet({kColumns, 5}, kCell, [&](int column, int row) {
    if (row >= 2) {
      // Bats fill the rows from the third on, eight to a row, so row 3, column 4 is bat 12. Cells
      // left over repeat the last bat. Odd columns are seen from half a turn further round.
      studio.Call(Dress::Batsman, std::min((row - 2) * kColumns + column, kBatCount - 1));
      studio.Strike(FindClip("raise_bat"), 0.8f);
      return studio.Shoot(studio.Bone(kBat) + kUp * 0.2f, 1.05f, column % 2 == 0 ? 10 : 190, kCell);
    }
    // The first row shows looks 0 to 7 as bowlers. The second starts with the star and then goes
    // through the other dresses.
    studio.Call(row == 0 ? Dress::Bowler : kSecondRow[column], row == 1 && column == 0 ? Actor::kStar : column);
    studio.Strike(FindClip("field_idle"), 0);
    return studio.Shoot(studio.Bone(kHead) + kUp * 0.05f, 0.46f, static_cast<float>(column % 4) * 22, kCell);
  });
}

}  // namespace taviq::sheet

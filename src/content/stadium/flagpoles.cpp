#include <cmath>

#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "frontend/exhibition/display_teams.h"

namespace taviq::content {
namespace {

// Metres, in the stadium's space.
constexpr float kFrameTop = 5;       ///< Above the middle of the big screen.
constexpr float kFrameDepth = 0.8f;  ///< Behind its face.
constexpr float kPoleHeight = 7;
constexpr float kPoleSpread = 7.6f;  ///< From the middle of the screen to each pole.
constexpr Vec2 kClothSize{3.9f, 2.6f};
constexpr float kRipple = 0.22f;  ///< The depth of the folds at the free end.
constexpr int kClothColumns = 10;

constexpr float kFlutterSeconds = 1.7f;
constexpr float kFlutterDegrees = 7;

constexpr const char* kHomeFlag = "art/teams/Taviq11";
constexpr Color kSteel = Color::Hex(0xdfe4ea);
constexpr Color kFinial = Color::Hex(0xffc533);

void BuildPole(Geometry& g) {
  g.brush.color = kSteel;
  g.Tube({}, kUp * kPoleHeight, 0.09f, 0.06f, 6);
  g.brush.color = kFinial;
  g.Ellipsoid(kUp * (kPoleHeight + 0.1f), Vec3(0.16f), 6, 4);
}

/// Hangs from the top of the pole towards +x in two folds, which deepen towards the free end.
void BuildCloth(Geometry& g) {
  g.Surface(kClothColumns, 1, [](int column, int row) {
    const float along = static_cast<float>(column) / kClothColumns;
    Vertex corner;
    corner.position = {along * kClothSize.x, -static_cast<float>(row) * kClothSize.y,
                       std::sin(along * 2.2f * kPi) * kRipple * along};
    corner.uv = {along, static_cast<float>(row)};
    return corner;
  });
}

/// The cloth swings about the pole and its folds breathe.
void Flutter(SceneObject& cloth, float t) {
  const float swing = std::sin(2 * kPi * t);
  cloth.SetLocalEuler({0, kFlutterDegrees * swing, 0});
  cloth.SetLocalScale({1 - 0.03f * (1 + std::cos(2 * kPi * t)), 1, 1 + 0.35f * swing});
}

/// `pace` sets the flutter apart from a neighbour's.
void AddFlagpole(SceneObject& root, Vec3 foot, float pace) {
  static const MeshPtr pole = Mesh::Make(BuildPole);
  static const MeshPtr cloth = Mesh::Make(BuildCloth);
  SceneObject& flagpole = root.AddChild("Flagpole", foot);
  flagpole.Add<MeshRenderer>(pole, Material{.gloss = 0.5f});
  SceneObject& flag = flagpole.AddChild("flag", kUp * (kPoleHeight - 0.2f));
  // The home side's, until the match says whose.
  flag.Add<MeshRenderer>(cloth, Material{.texture = Texture::Load(kHomeFlag), .doubleSided = true});
  AnimatorGraph graph;
  graph.State("Flutter").Plays(MakeLoop(kFlutterSeconds * pace, Flutter));
  flag.Add<Animator>().SetGraph(std::move(graph));
  flagpole.Add<FlagAnimation>();
}

}  // namespace

void AddFlagpoles(SceneObject& root, const Venue& /*venue*/) {
  const Vec3 middle = ground::kBigScreen - ground::kCentre + kUp * kFrameTop - kForward * kFrameDepth;
  AddFlagpole(root, middle - kRight * kPoleSpread, 1);
  AddFlagpole(root, middle + kRight * (kPoleSpread - kClothSize.x), 1.13f);
}

}  // namespace taviq::content

/*
 * Models the stumps, bails, ball and bowling machine from simple solids, in metres. Each mesh
 * getter keeps one static mesh that its callers share, while DressBowlingMachine makes a new mesh
 * for each object it dresses.
 */
#include "content/stadium/props.h"

#include "content/stadium/ground_plan.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"

namespace taviq::content {
namespace {

constexpr Color kWillow = Color::Hex(0xfff0cf);
constexpr Color kNavy = Color::Hex(0x16337a);
constexpr Color kGold = Color::Hex(0xffb81f);

void BuildMachine(Geometry& g) {
  constexpr Vec3 kHub{0, 1.55f, -0.3f}, kMuzzle{0, 2, 0};
  g.brush.color = Color::Hex(0xb8c0cc);
  for (const Vec3& foot : {Vec3(-0.7f, 0, 0.2f), Vec3(0.7f, 0, 0.2f), Vec3(0, 0, -1.1f)})
    g.Tube(foot, kHub, 0.035f, 0.035f, 6);
  g.brush.color = kNavy;
  g.Tube(kHub - kUp * 0.1f, kHub + kUp * 0.3f, 0.09f, 0.14f, 8);
  g.Box(kMuzzle - kForward * 0.32f, {0.36f, 0.34f, 0.56f});
  g.brush.color = kGold;
  // The wheels reach from 0.04 to 0.56 m either side of the middle, so they show beyond the
  // housing, which ends at 0.18.
  for (const float x : {-0.3f, 0.3f}) g.Ellipsoid(kMuzzle + Vec3(x, 0, -0.28f), {0.26f, 0.11f, 0.26f}, 12, 6);
  g.Tube(kMuzzle - kForward * 0.06f, kMuzzle + kForward * 0.06f, 0.14f, 0.12f, 12);
  g.brush.color = Color::Hex(0x0b0d12);
  g.Ellipsoid(kMuzzle, {0.125f, 0.125f, 0.03f}, 12, 4);
  g.brush.color = Color::Hex(0xdfe6f0);
  // This moves all that follows to the dish on top, so parts placed from kMuzzle have to come
  // before it.
  g.transform = Compose(kMuzzle + Vec3(0, 0.16f, -0.42f));
  g.Lathe({{0, 0.3f}, {0.24f, 0.34f}, {0.07f, 0}}, 10);
  g.brush.color = Color::Hex(0xc8202a);
  for (const float x : {-0.11f, 0.0f, 0.11f})
    g.Ellipsoid({x, 0.37f, x * x * 8 - 0.06f}, Vec3(ground::kBallRadius), 6, 4);
}

}  // namespace

MeshPtr StumpMesh() {
  static const MeshPtr mesh = Mesh::Make([](Geometry& g) {
    constexpr float kRadius = 0.026f, kTop = ground::kStumpHeight;
    constexpr int kSides = 7;
    g.brush.color = kWillow;
    g.Lathe({{0, kTop}, {kRadius, kTop - 0.015f}, {kRadius, 0.55f}}, kSides);
    g.Tube({}, kUp * 0.3f, kRadius, kRadius, kSides);
    g.brush.color = kNavy;
    g.Tube(kUp * 0.3f, kUp * 0.55f, kRadius, kRadius, kSides);
  });
  return mesh;
}

MeshPtr BailMesh() {
  static const MeshPtr mesh = Mesh::Make([](Geometry& g) {
    constexpr float kHalf = ground::kStumpSpacing / 2;
    g.brush.color = kGold;
    // Lathe turns its profile about y, and the quarter turn lays the bail along x. It is 0.11 m
    // long, one stump spacing, so two bails end to end meet without overlapping.
    g.transform = Compose({}, Euler(0, 0, 90));
    g.Lathe({{0, kHalf}, {0.016f, kHalf * 0.55f}, {0.016f, -kHalf * 0.55f}, {0, -kHalf}}, 5);
  });
  return mesh;
}

MeshPtr BallMesh() {
  static const MeshPtr mesh = Mesh::Make([](Geometry& g) { g.Ellipsoid({}, Vec3(ground::kBallRadius), 12, 8); });
  return mesh;
}

void DressBowlingMachine(SceneObject& object) {
  object.Add<MeshRenderer>(Mesh::Make(BuildMachine), Material{.gloss = 0.4f}).castsShadow = true;
}

}  // namespace taviq::content

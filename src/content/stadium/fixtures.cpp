/*
 * Puts up what stands round the edge of the field. Each builder fills a Geometry in metres about
 * the centre of the ground, and AddFixtures hands the builders to AddPart, which makes a child
 * object of each. The floodlights are objects of their own that share one mast mesh. Primitives
 * take the brush and transform set before them, so the order of steps in a builder matters.
 */
#include "content/effects/effects.h"
#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "content/stadium/stadium_textures.h"
#include "engine/scene/scene_object.h"
#include "frontend/branding/branding.h"

namespace taviq::content {
namespace {

constexpr Color kDarkSteel = Color::Hex(0x2a3140);

// Boards about 9.9 m long close the ring. The sponsor steps by 3 and Arc::Board wraps it, so with
// eight sponsors the order runs 0, 3, 6, 1, 4, 7, 2, 5; as 56 is a multiple of 8, it carries on
// across the join.
void BuildBoards(Geometry& g) {
  constexpr int kBoards = 56;
  for (int i = 0; i < kBoards; ++i)
    kFullCircle.Slice(i, kBoards).Board(g, {ground::kBoardsRadius + 0.15f, 1.25f}, {ground::kBoardsRadius, 0}, i * 3);
}

/// A few boards of the ring, each a whole picture of its own, which stand just in front of the sponsors' boards.
void BuildBrandedBoards(Geometry& g) {
  // kBoards has to equal the count in BuildBoards, or a face would straddle two sponsors. Boards
  // 3, 10 and so on to 52 are covered, and the step from 52 round to 3 is again 7.
  constexpr int kBoards = 56, kEvery = 7, kFirst = 3;
  constexpr float kInFront = 0.06f;
  constexpr float kRadius = ground::kBoardsRadius - kInFront;
  for (int i = kFirst; i < kBoards; i += kEvery)
    kFullCircle.Slice(i, kBoards).Face(g, {kRadius + 0.15f, 1.25f}, {kRadius, 0});
}

/// White for a day's play and black under lights, at both ends: louvres in a steel frame, propped from behind. Each
/// louvre leans back at its top, so that the light falls on them unevenly and a dark line shows between two.
void BuildSightScreens(Geometry& g, bool floodlit) {
  constexpr int kLouvres = 8;
  constexpr float kHalfWidth = 6.3f, kPitch = 0.7f, kLouvre = 0.62f, kLean = 0.16f;
  const Color face = floodlit ? Color::Hex(0x151925) : Color{1.16f, 1.16f, 1.12f};
  for (const float bearing : {0.0f, 180.0f}) {
    g.transform = Compose(Polar(bearing, {ground::kBoardsRadius - 0.8f, 0}), Euler(0, bearing, 0));
    g.brush.color = kDarkSteel.Shade(1.3f);
    g.Box({0, 3.1f, 0.3f}, {13.4f, 6.2f, 0.4f});
    for (const float x : {-4.5f, 0.0f, 4.5f}) g.Tube({x, 0, 2.6f}, {x, 5.2f, 0.5f}, 0.09f, 0.07f, 5);
    for (int louvre = 0; louvre < kLouvres; ++louvre) {
      const float bottom = 0.45f + kPitch * static_cast<float>(louvre), top = bottom + kLouvre;
      // A touch brighter towards the top, which sees more of the sky.
      g.brush.color = face.Shade(0.9f + 0.025f * static_cast<float>(louvre));
      // The top leans back to z 0.08, just short of the backing, whose front is at 0.1. The
      // backing is what shows dark through the 0.08 m left between louvres.
      g.Quad({-kHalfWidth, top, kLean / 2}, {kHalfWidth, top, kLean / 2}, {kHalfWidth, bottom, -kLean / 2},
             {-kHalfWidth, bottom, -kLean / 2});
    }
    g.brush.color = kDarkSteel.Shade(1.1f);
    for (const float side : {-1.0f, 1.0f}) g.Box({side * 6.55f, 3.1f, -0.1f}, {0.5f, 6.4f, 0.4f});
    g.Box({0, 6.15f, -0.1f}, {13.6f, 0.4f, 0.4f});
    g.Box({0, 0.22f, -0.1f}, {13.6f, 0.44f, 0.4f});
  }
}

void BuildBigScreenFrame(Geometry& g) {
  // The big screen is placed in the stadium's space and the root stands at kCentre, hence the
  // subtraction. At 1.2 m deep, the frame's front stays 0.2 m behind the face.
  const Vec3 middle = ground::kBigScreen - ground::kCentre - kForward * 0.8f;
  g.brush.color = kDarkSteel;
  g.Box(middle, {ground::kBigScreenSize + 1.0f, 1.2f});
  for (const float x : {-5.5f, 5.5f}) g.Box({middle.x + x, middle.y / 2, middle.z - 0.4f}, {0.8f, middle.y, 0.8f});
}

void AddFloodlight(SceneObject& root, const Light& light, float bearing) {
  constexpr float kHeight = 56;
  static const MeshPtr mast = Mesh::Make([](Geometry& g) {
    g.brush.color = Color::Hex(0xd5dae2);
    // The origin is at the lamps, so the pole runs down to the ground. It comes before the tilt,
    // which is for the head alone.
    g.Tube({0, -kHeight, 1}, {0, 0, 1}, 1.3f, 0.6f, 6);
    g.transform = Compose({}, Euler(-20, 0, 0));
    g.brush.color = kDarkSteel.Shade(1.7f);
    g.Box({}, {13, 8.4f, 0.6f});
    g.brush.color = Color{3, 3, 3};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 6; ++column) {
        const Vec3 at = Vec3(column * 2 - 5, row * 2 - 3, -0.4f);
        g.Quad(at + Vec3(-0.7f, 0.7f, 0), at + Vec3(0.7f, 0.7f, 0), at + Vec3(0.7f, -0.7f, 0),
               at + Vec3(-0.7f, -0.7f, 0));
      }
    }
  });
  SceneObject& tower = root.AddChild("Floodlight", Polar(bearing, {126, kHeight}));
  tower.SetLocalEuler({0, bearing, 0});
  tower.Add<MeshRenderer>(mast, Material{.tint = light.onStands});
  if (!light.floodlit) return;
  SceneObject& glare = tower.AddChild("Glare", {0, -1, -7});
  glare.SetLocalScale(Vec3(46));
  glare
      .Add<MeshRenderer>(
          Mesh::UprightSquare(),
          Material{.texture = GlowSprite(), .tint = {0.85f, 0.92f, 1, 0.9f}, .blend = Blend::Additive, .lit = false})
      .facesCamera = true;
}

}  // namespace

void AddFixtures(SceneObject& root, const Venue& venue) {
  AddPart(root, "Boards", {.texture = SponsorTexture(), .lit = false}, BuildBoards);
  AddPart(root, "BrandedBoards", {.texture = HouseBoardTexture(), .lit = false}, BuildBrandedBoards)
      .Object()
      .Add<Brandeditem>()
      .itemType = BrandPlacement::Boundary;
  AddPart(root, "SightScreens", {}, [&venue](Geometry& g) { BuildSightScreens(g, venue.light.floodlit); });
  AddPart(root, "BigScreenFrame", {}, BuildBigScreenFrame);
  // Anything added below this line is left out under a dome.
  if (venue.roof == Roof::Dome) return;
  for (const float bearing : {32.0f, 90.0f, 148.0f, 212.0f, 270.0f, 328.0f}) AddFloodlight(root, venue.light, bearing);
}

}  // namespace taviq::content

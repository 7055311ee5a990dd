/*
 * Builds the land, sea and skyline beyond the boards. AddScenery reads the venue's flags and hands
 * builders to AddPart, or gives Scatter a function that draws a single thing about its own origin,
 * to be set down many times by seeded chance. Distances and bearings are taken from the centre of
 * the ground, and IsAtSea decides where land gives way to water. Builders that need the venue hold
 * it by reference and run when first drawn, so it has to outlive the call to AddScenery.
 */
#include <array>

#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "content/stadium/stadium_textures.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/effects/scenery_animation.h"

namespace taviq::content {
namespace {

// The concourse ends here and the outskirts begin. What Scatter sets closer in is kept even on the
// seaward side.
constexpr float kShoreRadius = 150;
constexpr float kHorizonRadius = 1100;
/// The sea lies behind the bowler's arm, where the batsman looks.
constexpr Arc kSeaward{95, 290};

// The comparison does not wrap: bearings have to lie in 0 to 360, and kSeaward must not cross 0.
// Without the kSea flag no bearing is at sea.
bool IsAtSea(const Venue& venue, float bearing) {
  return (venue.scenery & kSea) && bearing > kSeaward.from && bearing < kSeaward.to;
}

constexpr int kLandSlices = 48;

void BuildConcourse(Geometry& g, const Venue& venue) {
  g.brush.color = venue.land;
  for (int i = 0; i < kLandSlices; ++i)
    kFullCircle.Slice(i, kLandSlices).Face(g, {kShoreRadius, 0.3f}, {ground::kBoardsRadius + 0.5f, 0.3f});
}

void BuildOutskirts(Geometry& g, const Venue& venue) {
  constexpr float kTileMetres = 280;
  for (int i = 0; i < kLandSlices; ++i) {
    const Arc slice = kFullCircle.Slice(i, kLandSlices);
    // The middle decides for the whole slice of 7.5 degrees. Slice 12, from 90 to 97.5, has its
    // middle at 93.75 and stays land, so the shore can miss kSeaward by up to 3.75 degrees.
    // BuildSea reaches 5 degrees past each end and covers that.
    if (!IsAtSea(venue, slice.Middle())) slice.Face(g, {kHorizonRadius, 0.3f}, {kShoreRadius, 0.3f});
  }
  // Mapping by position, not by slice, lets the picture run on unbroken from one slice to the
  // next.
  for (Vertex& vertex : g.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / kTileMetres;
}

/// Nobody has built on the sand or the snow.
Material OutskirtsLook(const Venue& venue, Material plain) {
  constexpr float kPale = 0.9f;
  plain.texture = venue.land.r > kPale ? DriftsTexture(venue.land) : TownTexture();
  return plain;
}

void BuildSea(Geometry& g) {
  constexpr int kSlices = 14;
  // It rises a little with distance, so that it shows over the boards.
  for (int i = 0; i < kSlices; ++i)
    Arc{kSeaward.from - 5, kSeaward.to + 5}.Slice(i, kSlices).Face(g, {kHorizonRadius / 2, 14}, {kShoreRadius - 5, 0});
  for (Vertex& vertex : g.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / 90.0f;
}

void BuildHills(Geometry& g, const Venue& venue) {
  constexpr int kColumns = 72, kRows = 3;
  g.Surface(kColumns, kRows, [&](int column, int row) {
    const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
    const float ridge = Noise({uv.x, uv.y * 0.5f}, {12, 6}, 2, 5);
    // The slope starts from nothing 380 m out and is highest 640 m out, where a ridge of 0.5
    // stands 135 * 0.65, about 88 m. The grid cannot leave columns out, so at sea they are sunk to
    // -1 instead.
    const float height = IsAtSea(venue, uv.x * 360) ? -1 : 135 * (1 - uv.y) * (0.15f + ridge);
    return Vertex{.position = Polar(uv.x * 360, {Lerp(640, 380, uv.y), height}),
                  .color = Lerp(Color::Hex(0x24592f), Color::Hex(0x6f9c4a), ridge)};
  });
}

/// A crag with flat faces and a ragged cap of snow.
void Peak(Geometry& g, RandomSource& chance) {
  constexpr int kFaces = 7;
  const Vec3 summit(0, chance.Float(90, 150), 0);
  std::array<Vec3, kFaces> feet, snowLine;
  // The corners are all drawn before the faces, because neighbours share them; drawing them face
  // by face would open cracks. Even a 90 m summit, with the line at 0.6 and 10 m down, keeps its
  // snow at 26 m, above the feet.
  for (int i = 0; i < kFaces; ++i) {
    feet[i] = Polar(kFullCircle.Slice(i, kFaces).from, {chance.Float(110, 170), 0});
    snowLine[i] = Lerp(summit, feet[i], chance.Float(0.3f, 0.6f)) + kUp * chance.Float(-10, 10);
  }
  for (int i = 0; i < kFaces; ++i) {
    const int next = (i + 1) % kFaces;
    g.brush.color = Color{1.15f, 1.15f, 1.2f};
    g.Triangle(summit, snowLine[i], snowLine[next]);
    g.brush.color = Color::Hex(0x4f6488).Shade(chance.Float(0.8f, 1.15f));
    g.Quad(snowLine[next], snowLine[i], feet[i], feet[next]);
  }
}

void Tower(Geometry& g, Vec3 foot, Vec3 size) {
  constexpr float kTileMetres = 34;
  const size_t first = g.vertices.size();
  g.Box(foot + kUp * (size.y / 2), size);
  // Rounds the repeats to eighths, since the windows' texture is eight across, so that no window
  // is cut: a wall 30 m by 100 m gets 7 by 24. The top and bottom shrink to one point of the
  // texture, which is plain wall.
  for (size_t i = first; i < g.vertices.size(); ++i)
    g.vertices[i].uv *= g.vertices[i].normal.y == 0 ? glm::round(Vec2(size) / kTileMetres * 8.0f) / 8.0f : Vec2(0);
}

void Tree(Geometry& g, RandomSource& chance) {
  g.brush.color = Color::Hex(0x5c4430);
  g.Tube({}, {0, 6, 0}, 0.6f, 0.4f, 3);
  for (const Vec4& clump : {Vec4(0, 11, 0, 5.5f), Vec4(3.5f, 7.5f, 0, 4.2f), Vec4(-3, 8, 1.5f, 4.4f)}) {
    g.brush.color = Lerp(Color::Hex(0x2a6b2e), Color::Hex(0x5a9c38), chance.Float());
    g.Ellipsoid(clump, Vec3(clump.w, clump.w * 0.85f, clump.w), 6, 4);
  }
}

void Palm(Geometry& g, RandomSource& chance) {
  const Vec3 crown(2.5f, 15, 0), knee(0.6f, 8, 0);
  g.brush.color = Color::Hex(0x9a7a52);
  g.Tube({}, knee, 0.5f, 0.35f, 3);
  g.Tube(knee, crown, 0.35f, 0.25f, 3);
  constexpr int kFronds = 8;
  for (int i = 0; i < kFronds; ++i) {
    const float bearing = kFullCircle.Slice(i, kFronds).from + chance.Float(-12, 12);
    const float lift = chance.Float(0.3f, 2.4f);
    const Vec3 left = crown + Polar(bearing - 16, {3.4f, lift}), right = crown + Polar(bearing + 16, {3.4f, lift});
    g.brush.color = Lerp(Color::Hex(0x2c8a34), Color::Hex(0x6cb83c), chance.Float());
    g.Triangle(crown, left, right);
    g.Triangle(left, crown + Polar(bearing, {6.6f, lift - 3}), right);
  }
}

void Block(Geometry& g, RandomSource& chance) {
  g.brush.color = Lerp(Color::Hex(0xb7c6dc), Color::Hex(0xf3e2cc), chance.Float());
  const Vec3 size(chance.Float(24, 42), chance.Float(50, 125), chance.Float(24, 36));
  Tower(g, {}, size);
  if (chance.Float() < 0.5f) Tower(g, kUp * size.y, size * Vec3(0.6f, 0.25f, 0.6f));
}

/// Ramparts and a clock tower.
void BuildFort(Geometry& g) {
  constexpr Color kStone = Color::Hex(0xa3937a);
  for (int i = 0; i < 26; ++i) {
    const float bearing = Arc{150, 232}.Slice(i, 26).Middle();
    // Sections 7.8 m wide stand about 7.5 m apart, so they overlap and the curved wall has no
    // gaps.
    g.transform = Compose(Polar(bearing, {136, 0}), Euler(0, bearing, 0));
    g.brush.color = kStone.Shade(0.85f + 0.25f * Hash({i, 0}));
    g.Box({0, 6.5f, 0}, {7.8f, 13, i % 6 == 0 ? 14 : 6});
    g.Box({0, 14, -2}, {4, 2, 2});
  }
  g.transform = Compose(Polar(194, {140, 0}), Euler(0, 194, 0));
  g.brush.color = kStone.Shade(1.15f);
  g.Box({0, 17, 0}, {6, 34, 6});
  g.Box({0, 34, 0}, {7.4f, 1.4f, 7.4f});
  g.brush.color = Color{1.4f, 1.4f, 1.3f};
  g.Ellipsoid({0, 29, -3}, {2, 2, 0.2f}, 8, 6);
}

/// A suspension bridge across the water.
void BuildBridge(Geometry& g) {
  constexpr float kHalfSpan = 110, kDeck = 28, kPylon = 88;
  g.transform = Compose(Polar(195, {360, 0}), Euler(0, 195, 0));
  g.brush.color = Color::Hex(0xe9edf2);
  g.Box({0, kDeck, 0}, {5 * kHalfSpan, 3, 12});
  for (const float x : {-kHalfSpan, kHalfSpan}) {
    g.Box({x, kPylon / 2, 0}, {5, kPylon, 6});
    // Dividing by 5.2 and not 5 ends the outermost stay 105.8 m along, short of mid-span, where it
    // would meet the other pylon's.
    for (int stay = -5; stay <= 5; ++stay)
      g.Tube({x, kPylon - 3, 0}, {x + static_cast<float>(stay) * kHalfSpan / 5.2f, kDeck, 0}, 0.4f, 0.4f, 3);
  }
}

/// Stands `count` things round the ground, a sector to a mesh so that those out of view are culled.
void Scatter(SceneObject& root, const Venue& venue, const Material& material, int count, Vec2 radii,
             void (*build)(Geometry&, RandomSource&)) {
  constexpr int kSectors = 8;
  for (int sector = 0; sector < kSectors; ++sector) {
    AddPart(root, "Scenery", material, [=, &venue](Geometry& g) {
      // A fixed seed gives the same scenery each time, and the sector's share in it makes the
      // sectors differ.
      RandomSource chance(sector * 100 + count);
      // The division drops any remainder: 40 gives 5 to a sector, 45 would give 5 as well, and
      // fewer than 8 would give none.
      for (int i = 0; i < count / kSectors; ++i) {
        const Arc plot = kFullCircle.Slice(sector, kSectors).Slice(i, count / kSectors);
        const float bearing = chance.Float(plot.from, plot.to), radius = chance.Float(radii.x, radii.y);
        if (radius > kShoreRadius && IsAtSea(venue, bearing)) continue;
        g.transform =
            Compose(Polar(bearing, {radius, 0}), Euler(0, chance.Float(0, 360), 0), Vec3(chance.Float(0.9f, 1.4f)));
        build(g, chance);
      }
    });
  }
}

}  // namespace

void AddScenery(SceneObject& root, const Venue& venue) {
  const Material plain{.tint = venue.light.onStands, .order = 2};
  const auto has = [&](Scenery scenery) { return (venue.scenery & scenery) != 0; };
  AddPart(root, "Land", plain, [&venue](Geometry& g) { BuildConcourse(g, venue); });
  AddPart(root, "Outskirts", OutskirtsLook(venue, plain), [&venue](Geometry& g) { BuildOutskirts(g, venue); });
  if (has(kHills)) AddPart(root, "Hills", plain, [&venue](Geometry& g) { BuildHills(g, venue); });
  if (has(kPeaks)) Scatter(root, venue, plain, 40, {480, 720}, Peak);
  if (has(kFort)) AddPart(root, "Fort", plain, BuildFort);
  if (has(kBridge)) AddPart(root, "Bridge", plain, BuildBridge);
  if (has(kSea)) {
    auto& waves =
        AddPart(root, "Sea", {.texture = WaterTexture(), .lit = false, .order = 2}, BuildSea).Object().Add<Waves>();
    waves.offsetY = true;
    waves.sideIntensity = 0.02f;
  }
  if (has(kTrees)) Scatter(root, venue, plain, 48, {120, 146}, Tree);
  if (has(kPalms)) Scatter(root, venue, {.tint = plain.tint, .doubleSided = true, .order = 2}, 64, {114, 140}, Palm);
  if (has(kTowers)) {
    // One flag both picks the lit windows and turns lighting off, so that they keep their full
    // brightness in the dark.
    const bool dark = venue.light.horizon.r < 0.3f;
    Scatter(root, venue, {.texture = WindowsTexture(dark), .lit = !dark, .order = 2}, 64, {300, 520}, Block);
  }
}

}  // namespace taviq::content

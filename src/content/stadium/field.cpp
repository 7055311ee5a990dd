/*
 * Builds the playing surface: outfield, square, pitch, painted lines, logos and rope. AddField
 * chooses the parts and materials for a venue, and the Build functions fill in their meshes,
 * mostly from flat patches. Positions are measured from the centre of the ground. What lies on the
 * grass is drawn as decals, whose Layer settles which covers which.
 */
#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "content/stadium/stadium_textures.h"
#include "engine/scene/scene_object.h"

namespace taviq::content {
namespace {

constexpr float kGrassTileMetres = 7;
constexpr float kMownMetres = 6.5f;
constexpr float kLineMetres = 0.06f;
constexpr Vec3 kPitchMiddle = {ground::kStumpLineX - ground::kCentre.x, 0,
                               (ground::kBattingStumps.z + ground::kBowlingStumps.z) / 2 - ground::kCentre.z};
// Positive as long as the batting stumps have the greater z, which makes +1 the batting end in
// BuildMarkings.
constexpr float kHalfPitch = (ground::kBattingStumps.z - ground::kBowlingStumps.z) / 2;

/// The order in which what lies on the grass is painted.
enum Layer { kSquare, kPitch, kPaint };

Material OnGrass(Layer layer, TexturePtr texture = nullptr) {
  return {.texture = std::move(texture), .blend = Blend::Decal, .order = layer};
}

// size.x runs across and size.y along z. The corners go far left, far right, near right, near
// left, and this order decides which way the patch faces.
void Patch(Geometry& g, Vec3 middle, Vec2 size) {
  const Vec3 x = kRight * (size.x / 2), z = kForward * (size.y / 2);
  g.Quad(middle - x + z, middle + x + z, middle + x - z, middle - x - z);
}

/// The mown pattern is cut into the mesh, because a texture would blur it at the low angles of the cameras.
void BuildOutfield(Geometry& g, Mowing mowing) {
  constexpr float kDarker = 0.065f;
  // Rounded down and then one more, so that the cells reach past the boards. A radius of 80 would
  // give 12 + 1 = 13 cells, or 84.5 metres.
  constexpr int kCells = static_cast<int>(ground::kBoardsRadius / kMownMetres) + 1;
  if (mowing == Mowing::Rings) {
    constexpr int kSlices = 40;
    for (int ring = 0; ring < kCells; ++ring) {
      g.brush.color = colors::kWhite.Shade(1 - 1.6f * kDarker * static_cast<float>(ring % 2));
      for (int i = 0; i < kSlices; ++i)
        kFullCircle.Slice(i, kSlices).Face(g, Vec2(ring + 1, 0) * kMownMetres, Vec2(ring, 0) * kMownMetres);
    }
  } else {
    // Stripes are laid out from the middle of the pitch, so they line up with it, while the rings
    // above go round the centre of the ground.
    g.transform = Compose(kPitchMiddle, Euler(0, mowing == Mowing::Diamonds ? 45 : 0, 0));
    for (int x = -kCells; x <= kCells; ++x) {
      for (int z = -kCells; z <= kCells; ++z) {
        const Vec3 middle = Vec3(x, 0, z) * kMownMetres;
        if (Length(middle) > ground::kBoardsRadius + kMownMetres) continue;
        // Bands count z twice and give shades 1 and 0.87; the other patterns add x and z and give
        // 1, 0.935 or 0.87. The & 1 also works for cells below zero, where -1 % 2 would be -1.
        const int passes = mowing == Mowing::Ice ? 0 : (z & 1) + (mowing == Mowing::Bands ? z & 1 : x & 1);
        g.brush.color = colors::kWhite.Shade(1 - kDarker * static_cast<float>(passes));
        Patch(g, middle, Vec2(kMownMetres));
      }
    }
  }
  const float tile = mowing == Mowing::Ice ? 3 * kGrassTileMetres : kGrassTileMetres;
  // Taken from the position, over whatever the cells had, so the texture runs on from cell to cell
  // without a seam.
  for (Vertex& vertex : g.vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / tile;
}

/// The resting pitches on either side of the one in use.
void BuildSquare(Geometry& g) {
  constexpr float kStripWidth = 3.05f;
  // Strip 0 is left out, as the pitch in use lies there. The others reach 2 metres past the stumps
  // at each end.
  for (const int strip : {-2, -1, 1, 2}) {
    g.brush.color = Color::Hex(0xc9cf7c, strip % 2 == 0 ? 0.14f : 0.24f);
    Patch(g, kPitchMiddle + Vec3(strip, 0, 0) * kStripWidth, {kStripWidth, 2 * kHalfPitch + 4});
  }
}

void BuildMarkings(Geometry& g) {
  constexpr float kCrease = ground::kCreaseFromStumps, kReturn = ground::kWideLineFromStumps;
  g.brush.color = colors::kWhite.WithAlpha(0.92f);
  for (const float end : {-1.0f, 1.0f}) {
    const Vec3 stumps = kPitchMiddle + kForward * (end * kHalfPitch);
    Patch(g, stumps, {2 * kReturn, kLineMetres});
    Patch(g, stumps - kForward * (end * kCrease), {3.7f, kLineMetres * 1.3f});
    // From 1 metre behind the stumps to the crease in front. With a crease of 1.2 the line is 2.2
    // long and its middle lies 0.1 in front of the stumps.
    for (const float side : {-1.0f, 1.0f})
      Patch(g, stumps + Vec3(side * kReturn, 0, end * (1 - kCrease) / 2), {kLineMetres * 0.8f, kCrease + 1});
  }

  constexpr int kDashes = 72;
  // A dash every 5 degrees, each turned to its own bearing.
  for (int i = 0; i < kDashes; ++i) {
    const float bearing = kFullCircle.Slice(i, kDashes).Middle();
    const Vec3 onCircle = Polar(bearing, {ground::kInnerCircleRadius, 0});
    // Two half circles, one round each wicket.
    g.transform = Compose(kPitchMiddle + onCircle + kForward * (kHalfPitch * Clamp(onCircle.z / 8, -1, 1) / 2),
                          Euler(0, bearing, 0));
    Patch(g, {}, {0.9f, 0.22f});
  }
}

void AddLogo(SceneObject& root, std::string_view words, float bearing) {
  Material paint = OnGrass(kPaint, GrassLogoTexture(words));
  // Partly clear, so that the mowing shows through the paint.
  paint.tint.a = 0.62f;
  AddPart(root, "Logo", paint, [bearing](Geometry& g) {
    g.transform = Compose(Polar(bearing, {44, 0}), Euler(0, bearing, 0));
    Patch(g, {}, {15, 9});
  });
}

/// The foam wedges that cover the rope.
void BuildRope(Geometry& g) {
  constexpr int kWedges = 160;
  constexpr Vec2 kRidge{ground::kBoundaryRadius + 0.2f, 0.3f};
  for (int i = 0; i < kWedges; ++i) {
    const Arc wedge = kFullCircle.Slice(i, kWedges);
    // The last argument changes every four wedges: 0 for wedges 0 to 3, 3 for 4 to 7, and so on.
    // 160 is a multiple of 8, so the pattern closes without a break.
    wedge.Board(g, kRidge, {ground::kBoundaryRadius, 0}, i / 4 % 2 == 0 ? 0 : 3);
    // The outer slope. Its arc runs backwards, so that this face looks away from the field.
    Arc{wedge.to, wedge.from}.Board(g, kRidge, {kRidge.x + 0.2f, 0}, i / 4 % 2 == 0 ? 0 : 3);
  }
}

}  // namespace

void AddField(SceneObject& root, const Venue& venue) {
  const bool frozen = venue.mowing == Mowing::Ice;
  // Sand is not mown.
  const auto outfield = [mowing = venue.onSand ? Mowing::Ice : venue.mowing](Geometry& g) { BuildOutfield(g, mowing); };
  // Drawn after whatever stands on it, which then spares its pixels.
  constexpr int kLast = 1;
  // Ice is tested before sand in the choices below, so a venue with both gets the ice.
  if (frozen || venue.onSand) {
    // The ice or the sand stays whatever surface was chosen; that shows as a strip of turf laid under the pitch.
    AddPart(root, frozen ? "Ice" : "Sand", {.texture = frozen ? IceTexture() : SandTexture(), .order = kLast},
            outfield);
    AddPart(root, "Cricket_Ground_Part_1", OnGrass(kSquare, Texture::Load("Ground/Green")),
            [](Geometry& g) { Patch(g, kPitchMiddle, kPitchSize + 2.0f); });
  } else {
    // The same part name as the strip of turf above, but here it is the whole outfield.
    AddPart(root, "Cricket_Ground_Part_1", {.texture = Texture::Load("Ground/Green"), .order = kLast}, outfield);
    AddPart(root, "Square", OnGrass(kSquare), BuildSquare);
  }
  AddPart(root, "Cricket_Ground_Pitch1", OnGrass(kPitch, Texture::Load("Ground/GreenPitch")),
          [](Geometry& g) { Patch(g, kPitchMiddle, kPitchSize); });
  AddPart(root, "Markings", OnGrass(kPaint), BuildMarkings);
  AddLogo(root, "TAVIQ", 0);
  AddLogo(root, "ORBIQ", 180);
  AddPart(root, "Rope", {.texture = SponsorTexture(), .lit = false}, BuildRope);
}

}  // namespace taviq::content

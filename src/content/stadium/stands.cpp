/*
 * Builds the ring of stands round the ground from a venue's string of sector letters. AddStands
 * cuts the circle into one Sector per letter and, for each, hands AddPart the build functions that
 * letter calls for, which fill a Geometry with faces. Seats, boards, walls and roof meet because
 * their builders derive their edges from the same (radius, height) points in kTiers, so moving a
 * tier moves everything attached to it. Parts are split by material: masonry takes plain brush
 * colours, while the crowd, picnics and boards carry textures. A domed venue gets one more part
 * over the whole ring.
 */
#include <algorithm>

#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "content/stadium/stadium_textures.h"
#include "engine/core/noise.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene_object.h"
#include "framework/effects/scenery_animation.h"
#include "frontend/branding/branding.h"

namespace taviq::content {
namespace {

// With 16 sectors a bay spans 7.5 degrees. The count is odd so that BuildBrandedHoarding has a
// true middle bay to use.
constexpr int kBaysInSector = 3;
constexpr Color kConcrete = Color::Hex(0xd9dbe0);
constexpr Color kGlass = Color::Hex(0x27405f);
constexpr Color kInShade{0.55f, 0.57f, 0.66f};
// The red above 1 makes up for a dim tint: under a light whose onStands red is 0.8, it still comes
// to 1.
constexpr Color kLitWindow{1.25f, 0.95f, 0.5f};
constexpr Color kWhitePaint = Color::Hex(0xfaf7ef);

/// A rake of seats, as (radius, height) points. Under the upper ones hangs a band of boards, and below that the boxes.
struct Tier {
  Vec2 front, back;
};
// Each front overhangs the back of the tier below by 1.5 m (101.5 against 103) and stands 4.4 m
// above it. Taking off kFasciaMetres for the boards leaves 2.7 m for the boxes, which disappear if
// the tiers are moved closer than that.
constexpr Tier kTiers[] = {{{91, 1.7f}, {103, 8.6f}}, {{101.5f, 13}, {112, 21}}, {{110.5f, 25.4f}, {120, 34}}};
constexpr float kFasciaMetres = 1.7f;
constexpr float kHeadroomMetres = 4.2f;

/// One sector of the stands.
struct Sector {
  const Venue& venue;
  Arc arc;
  int index;
  char kind;

  // Letters other than '1' to '3' give 0, so loops over tiers do nothing for a pavilion, a bank or
  // an open sector.
  int Tiers() const { return kind >= '1' && kind <= '3' ? kind - '0' : 0; }
  // Needs at least one tier, since with none the index would be -1. AddStands keeps to this by
  // adding the stand only where Tiers() is above 0.
  const Tier& Top() const { return kTiers[Tiers() - 1]; }
  Arc Bay(int bay) const { return arc.Slice(bay, kBaysInSector); }
};

/// Stands each row of the picture upright on the rake, which by itself looks flattened from the grass.
void BuildRows(Geometry& g, Arc bay, const Tier& tier, Vec2 corner, Vec2 block) {
  const float rise = (tier.back.y - tier.front.y) / kCrowdRows;
  const Vec2 strip = block / Vec2(1, kCrowdRows);
  for (int row = 0; row < kCrowdRows; ++row) {
    const Vec2 foot = Lerp(tier.front, tier.back, static_cast<float>(row) / kCrowdRows);
    // Row 0 is the front one and takes the lowest strip of the picture, because the texture runs
    // downwards from the back of the rake: of eight strips, row 0 gets number 7 and row 7 gets
    // number 0.
    const Vec2 from = corner + strip * Vec2(0, kCrowdRows - 1 - row);
    g.brush.color = Lerp(Color{}, kInShade, static_cast<float>(row) / kCrowdRows);
    bay.Face(g, foot + Vec2(0, rise), foot, from, from + strip);
  }
  // BuildSeating draws the sloping face next with this same brush, which must not keep the last
  // row's shade.
  g.brush.color = {};
}

void BuildSeating(Geometry& g, const Sector& sector) {
  // Half a frame wide and a full frame high: 0.25 by 0.5 on a sheet of 2 by 2. Either choice of
  // corner below therefore stays inside the first frame.
  const Vec2 block = Vec2(0.5f, 1) / Vec2(kCrowdFrames);
  for (int tier = 0; tier < sector.Tiers(); ++tier) {
    for (int bay = 0; bay < kBaysInSector; ++bay) {
      // The bay's number round the whole ring, 0 to 47 with 16 sectors, seeds the choice between
      // the two blocks, so that neighbouring bays don't all show the same people.
      const Vec2 corner(Hash({sector.index * kBaysInSector + bay, tier}) < 0.5f ? 0 : block.x, 0);
      if (tier == 0) BuildRows(g, sector.Bay(bay), kTiers[tier], corner, block);
      sector.Bay(bay).Face(g, kTiers[tier].back, kTiers[tier].front, corner, corner + block);
      // The back rows lie in the shade of whatever is above them.
      const bool covered = tier + 1 < sector.Tiers() || sector.venue.roof != Roof::None;
      // Relies on Face having just appended a quad as the last four vertices, with the edge passed
      // first, here the back, as its first two. Only those are darkened, and the shade fades out
      // towards the front.
      const size_t first = g.vertices.size() - 4;
      for (const size_t back : {first, first + 1}) g.vertices[back].color = covered ? kInShade : Color{};
    }
  }
}

/// Both sides of a sheet, the underside in shade.
void Sheet(Geometry& g, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  g.brush.color = color;
  g.Quad(a, b, c, d);
  g.Quad(d, c, b, a);
}

// Roofs one bay over the sector's top tier. The front edge is 2 m higher than the back: over a
// single tier it goes from radius 103.5 at 12.8 m to radius 92 at 14.8 m. Every roof but None
// comes through here, so a domed venue also has flat panels beneath its dome.
void BuildRoofBay(Geometry& g, const Sector& sector, Arc bay) {
  const Venue& venue = sector.venue;
  const Vec2 back = sector.Top().back + Vec2(0.5f, kHeadroomMetres);
  const Vec2 front(sector.Top().front.x + 1, back.y + 2);
  g.brush.color = kWhitePaint;
  // Only the bay's first edge gets a post and a brace; the next bay supplies those on the other
  // edge.
  g.Tube(Polar(bay.from, back - Vec2(0.6f, kHeadroomMetres)), Polar(bay.from, back + Vec2(0, 0.4f)), 0.25f, 0.25f, 4);
  g.Tube(Polar(bay.from, back - Vec2(0.6f, 2)), Polar(bay.from, front - Vec2(0, 0.2f)), 0.22f, 0.12f, 3);

  if (venue.roof == Roof::Sails) {
    const Vec3 peak = Polar(bay.Middle(), (front + back) / 2.0f + Vec2(0, 5.5f));
    const Vec3 corners[] = {Polar(bay.from, front), Polar(bay.from, back), Polar(bay.to, back), Polar(bay.to, front)};
    // Passing the peak twice folds the quad into a triangle, so four sheets make a tent over the
    // bay.
    for (int i = 0; i < 4; ++i) Sheet(g, corners[i], corners[(i + 1) % 4], peak, peak, venue.roofColor);
    g.brush.color = venue.seats;
    bay.Face(g, front, front - Vec2(0, 0.6f));
    Sheet(g, peak + Vec3(0, 2, 0), peak + Vec3(1.4f, 1.4f, 1.4f), peak + Vec3(0, 0.6f, 0), peak, venue.seats);
    return;
  }
  const int panels = venue.roof == Roof::Vaults ? 4 : 1;
  for (int i = 0; i < panels; ++i) {
    const Arc panel = bay.Slice(i, panels);
    const auto at = [&](float bearing, Vec2 edge, float drop = 0) {
      // A vault is a half sine across the bay, in four flat panels: its edges rise by 0, 1.84,
      // 2.6, 1.84 and 0 m. The zero at both ends lets neighbouring vaults meet at the posts. A
      // single panel stays flat.
      const float rise = panels > 1 ? 2.6f * std::sin(InverseLerp(bay.from, bay.to, bearing) * kPi) : 0;
      return Polar(bearing, edge + Vec2(0, rise - drop));
    };
    Sheet(g, at(panel.from, back), at(panel.to, back), at(panel.to, front), at(panel.from, front), venue.roofColor);
    g.brush.color = panels > 1 ? venue.roofColor : venue.seats;
    g.Quad(at(panel.from, front), at(panel.to, front), at(panel.to, front, 0.9f), at(panel.from, front, 0.9f));
  }
}

// Closes the side of each tier that the next sector lacks. A '3' beside a '1' gets walls for its
// second and third tiers; beside another '3' it gets none. The sector index wraps, so the last
// sector is compared with the first.
void BuildEndWalls(Geometry& g, const Sector& sector) {
  for (const int side : {-1, 1}) {
    const char neighbour =
        sector.venue.stands[(sector.index + side + Count(sector.venue.stands)) % Count(sector.venue.stands)];
    const float bearing = side < 0 ? sector.arc.from : sector.arc.to;
    for (int tier = Sector{sector.venue, {}, 0, neighbour}.Tiers(); tier < sector.Tiers(); ++tier) {
      const auto [front, back] = kTiers[tier];
      Sheet(g, Polar(bearing, front + Vec2(0, 1)), Polar(bearing, back + Vec2(0, 1)), Polar(bearing, {back.x, 0}),
            Polar(bearing, {front.x, 0}), kConcrete);
    }
  }
}

void BuildStand(Geometry& g, const Sector& sector) {
  for (int index = 0; index < kBaysInSector; ++index) {
    const Arc bay = sector.Bay(index);
    g.brush.color = sector.venue.seats;
    bay.Face(g, kTiers[0].front, {kTiers[0].front.x, 0});
    for (int tier = 1; tier < sector.Tiers(); ++tier) {
      // The boxes fill the gap between the lower tier's back row and the underside of the boards.
      // Their window stands at the back of that gap, so a strip of ceiling has to join it to the
      // overhang.
      const Vec2 floor = kTiers[tier - 1].back, soffit = kTiers[tier].front - Vec2(0, kFasciaMetres);
      g.brush.color = kConcrete.Shade(0.7f);
      bay.Face(g, soffit, {floor.x, soffit.y});
      g.brush.color = sector.venue.light.floodlit ? kLitWindow : kGlass;
      bay.Face(g, {floor.x, soffit.y}, floor);
      g.brush.color = kConcrete;
      // Three posts at the thirds of the bay, each a 24th of it wide, set 0.2 m in front of the
      // glass so that the two don't share a surface.
      for (int post = 0; post < 3; ++post)
        bay.Slice(post * 8, 24).Face(g, {floor.x - 0.2f, soffit.y}, floor - Vec2(0.2f, 0));
    }
    const Vec2 parapet = sector.Top().back + Vec2(0, 1.4f);
    g.brush.color = sector.venue.seats.Shade(0.8f);
    bay.Face(g, parapet, sector.Top().back);
    g.brush.color = kConcrete;
    // The ends are given in the opposite order to the parapet's inner face, which turns this wall
    // outwards.
    bay.Face(g, {parapet.x, 0}, parapet);
    if (sector.venue.roof != Roof::None) BuildRoofBay(g, sector, bay);
  }
  BuildEndWalls(g, sector);
}

void BuildFascias(Geometry& g, const Sector& sector) {
  for (int tier = 1; tier < sector.Tiers(); ++tier)
    for (int bay = 0; bay < kBaysInSector; ++bay)
      sector.Bay(bay).Board(g, kTiers[tier].front, kTiers[tier].front - Vec2(0, kFasciaMetres),
                            sector.index + 3 * tier);
}

/// The middle bay of the lowest band of boards, as a whole picture of its own, just in front of the sponsor's.
void BuildBrandedHoarding(Geometry& g, const Sector& sector) {
  constexpr float kInFront = 0.08f;
  // Needs a second tier, whose boards it covers. The 8 cm towards the field keep the two pictures
  // from flickering through each other.
  const Vec2 top = kTiers[1].front - Vec2(kInFront, 0);
  sector.Bay(kBaysInSector / 2).Face(g, top, top - Vec2(0, kFasciaMetres));
}

void HippedRoof(Geometry& g, Vec3 middle, Vec3 size) {
  const Vec3 x = kRight * (size.x / 2), z = kForward * (size.z / 2);
  // The ridge is as long as width exceeds depth: 17 m for a roof of 31 by 14. A square or deeper
  // roof clamps to zero and comes to a point, as on the tower and turrets.
  const Vec3 ridge = kRight * std::max(size.x - size.z, 0.0f) / 2.0f, top = middle + kUp * size.y;
  g.Quad(top - ridge, top + ridge, middle + x - z, middle - x - z);
  g.Quad(top + ridge, top - ridge, middle - x + z, middle + x + z);
  g.Triangle(top + ridge, middle + x + z, middle + x - z);
  g.Triangle(top - ridge, middle - x - z, middle - x + z);
}

/// Three storeys of verandas between two turrets, under a clock tower.
void BuildPavilion(Geometry& g, const Sector& sector) {
  constexpr Color kBrick = Color::Hex(0xb9694a), kTiles = Color::Hex(0x3f6f63);
  constexpr float kStorey = 4.4f, kEaves = 3 * kStorey + 2;
  // From here on, coordinates are the building's own, with its front towards negative z.
  g.transform = Compose(Polar(sector.arc.Middle(), {103, 0}), Euler(0, sector.arc.Middle(), 0));
  const auto box = [&](Color color, Vec3 middle, Vec3 size) {
    g.brush.color = color;
    g.Box(middle, size);
  };
  box(kBrick, {0, kEaves / 2, 0}, {30, kEaves, 10});
  for (int storey = 0; storey < 3; ++storey) {
    const float floor = 2 + kStorey * static_cast<float>(storey);
    box(kWhitePaint, {0, floor, -6.5f}, {28, 1.2f, 3});
    g.brush.color = sector.venue.light.floodlit ? kLitWindow : kGlass;
    for (int window = -3; window <= 3; ++window) {
      const Vec3 sill(static_cast<float>(window) * 3.8f, floor + 0.9f, -5.1f);
      g.Quad(sill + Vec3(-1.2f, 2.4f, 0), sill + Vec3(1.2f, 2.4f, 0), sill + Vec3(1.2f, 0, 0),
             sill + Vec3(-1.2f, 0, 0));
    }
  }
  // Posts stand at odd multiples of 1.9 m and windows at multiples of 3.8, so each window is
  // centred between two posts.
  for (int post = 0; post < 8; ++post)
    box(kWhitePaint, {(static_cast<float>(post) - 3.5f) * 3.8f, kEaves / 2, -7.8f}, {0.3f, kEaves, 0.3f});
  for (const float x : {-16.5f, 16.5f}) box(kBrick.Shade(1.08f), {x, kEaves / 2 + 1.5f, -3}, {6, kEaves + 3, 9});
  // The tower starts 1 m above the eaves, where the main roof's slope hides its base.
  box(kWhitePaint, {0, kEaves + 4, -3}, {4.5f, 6, 4.5f});
  g.brush.color = kGlass;
  g.Ellipsoid({0, kEaves + 5, -5.25f}, {1.5f, 1.5f, 0.1f}, 8, 6);
  g.brush.color = kTiles;
  HippedRoof(g, {0, kEaves, -1.5f}, {31, 4, 14});
  HippedRoof(g, {0, kEaves + 7, -3}, {6, 4, 6});
  for (const float x : {-16.5f, 16.5f}) HippedRoof(g, {x, kEaves + 3, -3}, {7.5f, 5, 10});
}

constexpr Tier kBank{{90, 0.3f}, {106, 4.5f}};

void BuildBank(Geometry& g, const Sector& sector) {
  for (int index = 0; index < kBaysInSector; ++index) {
    const Arc bay = sector.Bay(index);
    g.brush.color = sector.venue.land;
    bay.Face(g, kBank.back, kBank.front);
    bay.Face(g, {kBank.back.x + 8, 0}, kBank.back);
    // A parasol.
    g.transform =
        Compose(Polar(bay.Middle() + 2, Lerp(kBank.front, kBank.back, 0.3f + 0.7f * Hash({sector.index, index}))));
    g.brush.color = index == 1 ? sector.venue.seats : kWhitePaint;
    g.Lathe({{0, 3}, {1.9f, 2.2f}, {0.06f, 2.3f}, {0.06f, 0}}, 6);
    // Back to ground coordinates, or the next bay's slopes would be moved along with this parasol.
    g.transform = Mat4(1);
  }
  g.brush.color = sector.venue.land;
  for (const float bearing : {sector.arc.from, sector.arc.to}) {
    const Vec3 crest = Polar(bearing, kBank.back);
    Sheet(g, Polar(bearing, kBank.front), crest, crest, Polar(bearing, {kBank.back.x + 8, 0}), sector.venue.land);
  }
}

void BuildPicnics(Geometry& g, const Sector& sector) {
  constexpr int kRows = 7;
  for (int bay = 0; bay < kBaysInSector; ++bay) {
    for (int row = 1; row <= kRows; ++row) {
      const Vec2 ground = Lerp(kBank.front, kBank.back, static_cast<float>(row) / kRows);
      // A different sideways start for each row keeps the same people from lining up behind one
      // another. Running past 1 is fine as the picture tiles that way; the heights stop short of
      // its edges because it doesn't tile upwards.
      const float shift = Hash({sector.index * kBaysInSector + bay, row});
      sector.Bay(bay).Face(g, ground + Vec2(0, 1.7f), ground, {shift, 0.02f}, {shift + 1, 0.98f});
    }
  }
}

/// The closed roof over the whole ground.
void BuildDome(Geometry& g, const Venue& venue) {
  constexpr int kRibs = 24;
  constexpr Vec2 kProfile[] = {{123, 33}, {118, 44}, {85, 66}, {45, 79}, {0, 83}};
  for (int rib = 0; rib < kRibs; ++rib) {
    const Arc slice = kFullCircle.Slice(rib, kRibs);
    for (int i = 0; i + 1 < Count(kProfile); ++i) {
      g.brush.color = venue.roofColor.Shade((rib + i) % 2 == 0 ? 1 : 0.85f);
      slice.Face(g, kProfile[i + 1], kProfile[i]);
      g.brush.color = Color{2, 2, 2.2f};
      // A thin bright rib hung 0.6 m inside the shell. The upper end is lowered but not drawn
      // inwards, as the last one already has radius 0.
      slice.Slice(0, 24).Face(g, kProfile[i + 1] - Vec2(0, 0.6f), kProfile[i] - Vec2(0.6f, 0.6f));
    }
  }
}

}  // namespace

void AddStands(SceneObject& root, const Venue& venue) {
  const Color light = venue.light.onStands;
  const Material masonry{.tint = light};
  const Material crowd{.texture = CrowdTexture(venue.seats), .tint = light, .lit = false};
  const Material picnics{.texture = PicnicTexture(), .tint = light, .blend = Blend::Cutout, .lit = false};
  const Material boards{.texture = SponsorTexture(), .lit = false};
  const Material houseBoard{.texture = HouseBoardTexture(), .lit = false};

  const int sectors = Count(venue.stands);
  // Starting half a sector back centres the first letter on bearing 0: with 16 letters it covers
  // -11.25 to 11.25 degrees.
  const float halfSector = 180 / static_cast<float>(sectors);
  for (int index = 0; index < sectors; ++index) {
    const Sector sector{venue, Arc{-halfSector, 360 - halfSector}.Slice(index, sectors), index, venue.stands[index]};
    const auto add = [&](const char* name, const Material& material,
                         void (*build)(Geometry&, const Sector&)) -> SceneObject& {
      // The sector is copied into the closure but still refers to its venue, which must live as
      // long as the closure does.
      return AddPart(root, name, material, [sector, build](Geometry& g) { build(g, sector); }).Object();
    };
    if (sector.kind == 'p') add("Pavilion", masonry, BuildPavilion);
    if (sector.kind == 'b') {
      add("Bank", masonry, BuildBank);
      add("Picnics", picnics, BuildPicnics);
    }
    if (sector.Tiers() > 1) add("Fascias", boards, BuildFascias);
    if (sector.Tiers() > 1)
      add("BrandedHoarding", houseBoard, BuildBrandedHoarding).Add<Brandeditem>().itemType = BrandPlacement::Hoarding;
    if (sector.Tiers() > 0) {
      add("Stand", masonry, BuildStand);
      auto& cheering = add("Crowd", crowd, BuildSeating).Add<UVAnimation>();
      cheering.textureMatrix = kCrowdFrames;
      cheering.timeBetweenFrames = 0.14f;
      // Equal limits fix the delay, and the hash gives each sector its own, so the crowd doesn't
      // move in step all round.
      cheering.minStartDelay = cheering.maxStartDelay = 0.4f * Hash({index, 0});
    }
  }
  if (venue.roof == Roof::Dome) AddPart(root, "Dome", masonry, [&venue](Geometry& g) { BuildDome(g, venue); });
}

}  // namespace taviq::content

/*
 * Builds what a player wears or holds over the body: pads, helmet, caps, gloves, sunglasses and
 * bats. As with the body, each public function appends lofts on a bone to the caller's Geometry.
 * Crown and Peak are shared by the headgear, and gloves are the body's Hand with padding plus a
 * Cuff. Cap and sun hat read the kit texture; pads, helmet, gloves and sunglasses have no texture
 * piece and use vertex colours where they need one. A bat runs from the same top to the same toe
 * in every form, which lets one livery fit them all.
 */
#include "content/cricketer/model/gear_meshes.h"

#include <cmath>

#include "content/cricketer/model/body_meshes.h"
#include "content/cricketer/model/texture_layout.h"

namespace taviq::content::meshes {
namespace {

using enum Detail;

/// The crown of a cap or a hat, `room` metres clear of the hair, down to the brow.
Loft Crown(Detail detail, float room) {
  // The extra 6 mm go to the back of the head. Callers rely on the last ring being the one at the
  // brow: the helmet continues below it, and the sun hat replaces it.
  const auto ring = [room](float y, float halfWidth, float depth, Detail keptTo) {
    return Ring{y, halfWidth + room, depth + room, depth + 0.006f + room, keptTo};
  };
  return {.bone = kHead,
          .rings = {{0.232f + room, 0, 0, 0, Far},
                    ring(0.222f + room, 0.04f, 0.05f, Near),
                    ring(0.198f + room / 2, 0.068f, 0.084f, Far),
                    ring(0.168f, 0.084f, 0.102f, Mid),
                    ring(0.134f, 0.086f, 0.104f, Far)},
          .segments = ByDetail(detail, 16, 8, 6),
          .squareness = 2.3f};
}

/// Has a top and an underside, and dips towards its edge.
Loft Peak(Detail detail, float length, float room) {
  const float width = 0.084f + room;
  // The rings run out along the top, turn at the edge and come back underneath. The inner ones lie
  // within the crown, which hides the join.
  return {.bone = kHead,
          .rings = {{0.146f, width, 0.09f, 0, Far},
                    {0.131f, width + 0.004f, 0.104f + length, 0, Far},
                    {0.127f, width + 0.002f, 0.1f + length, 0, Near, 0, 0, 0.6f},
                    {0.134f, width - 0.01f, 0.08f, 0, Mid, 0, 0, 0.45f}},
          .segments = ByDetail(detail, 10, 4, 2),
          .squareness = 2.6f,
          .arcDegrees = 170};
}

void Cuff(Geometry& geometry, Detail detail, int side, float length, float flare, Color color) {
  // Starts with a small ring just inside the cuff's upper end, which closes it round the arm, and
  // ends 15 mm past the wrist so that it overlaps the glove.
  Loft{.bone = kForearm + side,
       .rings = {{-kForearmLength + length + 0.002f, 0.025f, 0.03f, 0.03f},
                 {-kForearmLength + length, 0.037f + flare, 0.043f + flare, 0.043f + flare, Mid},
                 {-kForearmLength - 0.015f, 0.033f, 0.04f, 0.04f, Mid}},
       .segments = ByDetail(detail, 8, 5, 0),
       .color = color}
      .AddTo(geometry, detail);
}

/// A point of the grille, `around` from -1 at one ear to 1 at the other.
Vec3 GrillePoint(float around, float frontY) {
  // Reaches 1.75 radians, about 100 degrees, to each side. The bars draw together towards the
  // ears: the top one goes from 0.072 to about 0.088 and the bottom one from -0.04 to 0.054, so
  // 112 mm in front shrink to about 34.
  const float angle = around * 1.75f;
  const float y = Lerp(frontY, 0.066f + 0.3f * frontY, around * around);
  return {0.103f * std::sin(angle), y, (0.135f + 0.06f * std::min(frontY, 0.03f)) * std::cos(angle)};
}

std::vector<Ring> BladeRings(float shoulder, float middle, float toe) {
  return {{layout::kBatShoulderY - 0.012f, 0.034f, 0.016f, 0.02f},
          {-0.175f, shoulder, 0.016f, 0.026f, Far},
          {-0.48f, middle, 0.018f, 0.052f, Mid},
          {-0.68f, toe, 0.017f, 0.026f, Far},
          {-0.698f, toe - 0.012f, 0.014f, 0.018f},
          {layout::kBatToeY, 0, 0, 0, Mid}};
}

std::vector<Ring> BelowTheHandle(BatForm form) {
  const auto round = [](float y, float radius, Detail keptTo) { return Ring{y, radius, radius, radius, keptTo}; };
  // Hook and golf heads are moved sideways by x, off the line of the shaft.
  const auto head = [](float y, float halfWidth, float x) { return Ring{y, halfWidth, 0.02f, 0.024f, Far, 0, x}; };
  const Ring toe{layout::kBatToeY, 0, 0, 0, Mid};
  switch (form) {
    case BatForm::Belly:
      return BladeRings(0.056f, 0.095f, 0.066f);
    case BatForm::Plank:
      return BladeRings(0.1f, 0.1f, 0.1f);
    case BatForm::Barrel:
      return {round(-0.2f, 0.021f, Mid), round(-0.46f, 0.046f, Far), round(-0.685f, 0.046f, Far), toe};
    case BatForm::Club:
      return {round(-0.3f, 0.036f, Mid), round(-0.42f, 0.04f, Near), round(-0.6f, 0.074f, Far),
              round(-0.685f, 0.055f, Far), toe};
    case BatForm::Hook:
      return {head(-0.56f, 0.028f, 0), head(-0.61f, 0.04f, 0.012f), head(-0.635f, 0.095f, 0.07f),
              head(-0.69f, 0.07f, 0.075f), toe};
    case BatForm::Golf:
      return {round(-0.59f, 0.011f, Far), head(-0.605f, 0.06f, 0.055f), head(-0.65f, 0.08f, 0.065f),
              head(-0.695f, 0.06f, 0.06f), toe};
    default:
      return BladeRings(0.056f, 0.058f, 0.058f);
  }
}

}  // namespace

void Pads(Geometry& geometry, Detail detail) {
  const int segments = ByDetail(detail, 14, 4, 3);
  // Upright canes below the knee and on the thigh flap; the knee has rolls that lie across.
  const auto cane = [=](Vertex& vertex, float around, const Ring& ring) {
    // Grooves need the 14 columns of the near level, where every second one is pulled in by 7
    // percent and darkened. The first and last columns, 0 and 14, are grooves too.
    const bool isKnee = std::abs(ring.y) < 0.075f;
    if (detail != Near || isKnee || std::lround((around + 1) * 7) % 2 != 0) return;
    vertex.position *= Vec3(0.93f, 1, 0.93f);
    vertex.color = vertex.color.Shade(0.78f);
  };
  for (const int side : kSides) {
    Loft{.bone = kShin + side,
         .rings = {{0.215f, 0.055f, 0.07f, 0.05f, Far, 0.024f},
                   {0.18f, 0.086f, 0.088f, 0.06f, Mid, 0.018f},
                   {0.08f, 0.086f, 0.084f, 0.06f, Near, 0.012f},
                   {0.068f, 0.082f, 0.08f, 0.06f, Near, 0.012f, 0, 0.72f},
                   {0.036f, 0.09f, 0.098f, 0.06f, Far, 0.012f},
                   {0, 0.086f, 0.09f, 0.06f, Near, 0.012f, 0, 0.74f},
                   {-0.036f, 0.089f, 0.096f, 0.06f, Mid, 0.012f},
                   {-0.068f, 0.08f, 0.078f, 0.06f, Near, 0.01f, 0, 0.72f},
                   {-0.085f, 0.086f, 0.086f, 0.07f, Near, 0.008f},
                   {-0.36f, 0.072f, 0.074f, 0.06f, Mid, 0.006f},
                   {-0.415f, 0.066f, 0.078f, 0.05f, Far, 0.008f}},
         .segments = segments,
         .joints = {{0.06f, 0.13f, kShin + side}},
         .topBone = kThigh + side,
         .arcDegrees = 235,
         .sculpt = cane}
        .AddTo(geometry, detail);
    for (const float y : {-0.12f, -0.31f}) {
      // The straps' front of 0.05 lies inside the pad, so they show only at the back of the leg,
      // where the pad's arc of 235 degrees is open.
      const float girth = y > -0.2f ? 0.074f : 0.061f;
      Loft{.bone = kShin + side,
           .rings = {{y + 0.018f, girth - 0.008f, 0.05f, girth}, {y - 0.018f, girth - 0.008f, 0.05f, girth}},
           .color = colors::kWhite.Shade(0.7f)}
          .AddTo(geometry, detail);
    }
  }
}

void HelmetShell(Geometry& geometry, Detail detail) {
  constexpr float kRoom = 0.012f;
  Loft shell = Crown(detail, kRoom);
  // The last two rings come down over the ears and the back of the head, and stay at the brow in front.
  shell.rings.push_back({0.09f, 0.099f, 0.116f, 0.122f, Near});
  shell.rings.push_back({0.05f, 0.094f, 0.116f, 0.11f, Far, 0, 0, 0.8f});
  shell.sculpt = [](Vertex& vertex, float around, const Ring& ring) {
    // Only the two added rings are below 0.13. Up to 0.3 from the middle they are raised to 0.132,
    // just under the brow ring at 0.134, and from 0.52 on they hang at their full depth, which
    // leaves the face open.
    if (ring.y < 0.13f) vertex.position.y = Lerp(0.132f, ring.y, Smooth((std::abs(around) - 0.3f) / 0.22f));
  };
  shell.AddTo(geometry, detail);
  Peak(detail, 0.06f, kRoom).AddTo(geometry, detail);
}

void HelmetGrille(Geometry& geometry, Detail detail) {
  if (detail == Far) return;
  ModelOn(geometry, kHead, Color::Hex(0xc9ced6));
  const int pieces = ByDetail(detail, 8, 4, 0);
  const float radius = detail == Near ? 0.0034f : 0.005f;
  constexpr float kTop = 0.072f, kBottom = -0.04f;
  for (const float frontY : {kTop, 0.034f, -0.004f, kBottom}) {
    for (int i = 0; i < pieces; ++i) {
      const auto point = [&](int k) {
        return GrillePoint(2.0f * static_cast<float>(k) / static_cast<float>(pieces) - 1, frontY);
      };
      geometry.Tube(point(i), point(i + 1), radius, radius, 3);
    }
  }
  if (detail != Near) return;
  // These fall on corners of the bars, which step by 0.25 with 8 pieces, so the uprights meet the
  // top and bottom bars exactly.
  for (const float around : {-0.75f, -0.25f, 0.25f, 0.75f}) {
    geometry.Tube(GrillePoint(around, kTop), GrillePoint(around, kBottom), radius, radius, 3);
  }
}

void Cap(Geometry& geometry, Detail detail) {
  Loft crown = Crown(detail, 0);
  crown.uv = layout::kCap;
  crown.AddTo(geometry, detail);
  Loft peak = Peak(detail, 0.075f, 0);
  peak.uv = layout::Spot(layout::kCollar);
  peak.AddTo(geometry, detail);
}

void SunHat(Geometry& geometry, Detail detail) {
  Loft hat = Crown(detail, 0.002f);
  // Replaces the brow ring by one 12 mm higher, from which the brim slopes outwards; the last two
  // rings make its underside.
  hat.rings.back() = {0.146f, 0.089f, 0.107f, 0.112f, Far};
  hat.rings.push_back({0.13f, 0.165f, 0.185f, 0.185f, Far});
  hat.rings.push_back({0.126f, 0.163f, 0.183f, 0.183f, Near, 0, 0, 0.75f});
  hat.rings.push_back({0.136f, 0.07f, 0.08f, 0.08f, Mid, 0, 0, 0.6f});
  // A spot away from the badge in the middle of the cap's piece, so the hat has the shirt's colour
  // throughout.
  hat.uv = layout::Spot(layout::kCap, {0.2f, 0.3f});
  hat.AddTo(geometry, detail);
}

void BattingGloves(Geometry& geometry, Detail detail) {
  for (const int side : kSides) {
    Hand(geometry, detail, side, {.color = Color::Hex(0xfafafa)}, 0.012f);
    Cuff(geometry, detail, side, 0.055f, 0, Color::Hex(0xe6e9ee));
  }
}

void KeeperGloves(Geometry& geometry, Detail detail) {
  for (const int side : kSides) {
    // Scale lengthens the fingers as well: the longest becomes 0.09 * 1.25 + 0.01, about 0.12,
    // against 0.10 in a batting glove.
    Hand(geometry, detail, side, {.color = Color::Hex(0xf2a93b)}, 0.01f, 1.25f);
    Cuff(geometry, detail, side, 0.09f, 0.012f, Color::Hex(0xf4f4f0));
  }
}

void Sunglasses(Geometry& geometry, Detail detail) {
  const auto lenses = [](Vertex& vertex, float around, const Ring& ring) {
    const bool isFrame = std::abs(around) < 0.05f || std::abs(around) > 0.6f;
    // Lifts the lower edge at the nose and along the temples, leaving a strip 9 mm high there. The
    // lenses between keep the full 33 mm.
    if (isFrame && ring.y < layout::kEyeY) vertex.position.y = layout::kEyeY + 0.006f;
  };
  Loft{.bone = kHead,
       .rings = {{layout::kEyeY + 0.015f, 0.082f, 0.103f, 0.09f, Mid},
                 {layout::kEyeY - 0.018f, 0.08f, 0.101f, 0.09f, Mid}},
       .segments = 16,
       .color = Color::Hex(0x14171f),
       .squareness = 2.3f,
       .arcDegrees = 185,
       .sculpt = lenses}
      .AddTo(geometry, detail);
}

void Bat(Geometry& geometry, Detail detail, BatForm form) {
  // A flat face, square edges, and a back that rises to the spine.
  const auto profile = [](Vertex& vertex, float around, const Ring& ring) {
    if (ring.y > layout::kBatShoulderY || std::abs(around) < 0.6f) return;
    // The back is deepest at the spine, where x is 0 and z becomes -ring.back, and about 0.014
    // deep at the edges. The added 0.001 prevents a division by zero at the toe, whose half width
    // is 0; z comes out as 0 there and closes the end.
    vertex.position.z = -0.014f - (ring.back - 0.014f) * (1 - std::abs(vertex.position.x) / (ring.halfWidth + 0.001f));
  };
  Loft bat{.bone = kBat,
           .rings = {{layout::kBatTopY, 0, 0, 0, Mid},
                     {layout::kBatTopY - 0.002f, 0.019f, 0.019f, 0.019f, Far},
                     {-0.11f, 0.017f, 0.017f, 0.017f, Far}},
           .segments = ByDetail(detail, 16, 8, 4)};
  for (const Ring& ring : BelowTheHandle(form)) bat.rings.push_back(ring);
  // Only forms made of BladeRings get the flat profile, and the round ones keep their section. A
  // new form of that kind has to be named here as well as in BelowTheHandle.
  if (form == BatForm::Blade || form == BatForm::Belly || form == BatForm::Plank) {
    bat.squareness = detail == Far ? 2.0f : 5.0f;
    bat.sculpt = profile;
  }
  bat.AddTo(geometry, detail);
}

}  // namespace taviq::content::meshes

/*
 * Builds the body and its clothes as lofts, which are stacks of rings listed from top to bottom
 * and skinned to bones of the skeleton. Each public function appends its part to the caller's
 * Geometry for the given Detail, which sets the number of segments, while a mark on a ring tells
 * how far off it is kept. Shared builders such as Torso, Arm, Legs and Hand return or add the
 * basic shape, and the callers vary its thickness, texture or rings. Sculpt callbacks then move,
 * colour or reweight single vertices. ShirtPrint recomputes the torso's surface from the same
 * rings and squareness, so changes to the torso carry over to it.
 */
#include "content/cricketer/model/body_meshes.h"

#include <algorithm>
#include <cmath>

#include "content/cricketer/model/texture_layout.h"

namespace taviq::content::meshes {
namespace {

using enum Detail;

// The exponent of the torso's cross-section, where 2 would be an ellipse. Torso, Seat and
// ShirtPrint have to agree on it, or the print would sink into the cloth or stand off it.
constexpr float kTorsoSquareness = 2.45f;

/// Heights are above the pelvis bone.
const std::vector<Ring>& TorsoRings() {
  // The order from top to bottom matters to ShirtPrint, which searches for the first ring below a
  // height. The last ring lies 3 mm under the hem and is narrower, which turns the edge inwards.
  static const std::vector<Ring> kRings{{0.545f, 0.048f, 0.03f, 0.058f, Far},
                                        {0.524f, 0.1f, 0.052f, 0.074f, Near},
                                        {0.492f, 0.188f, 0.074f, 0.090f, Mid},
                                        {0.45f, 0.208f, 0.096f, 0.104f, Far},
                                        {0.385f, 0.19f, 0.117f, 0.111f, Mid},
                                        {0.31f, 0.174f, 0.121f, 0.108f, Near},
                                        {0.225f, 0.161f, 0.113f, 0.100f, Far},
                                        {0.13f, 0.153f, 0.108f, 0.096f, Mid},
                                        {0.04f, 0.163f, 0.112f, 0.110f, Near},
                                        {-0.035f, 0.178f, 0.118f, 0.127f, Far},
                                        {-0.038f, 0.150f, 0.095f, 0.100f, Near, 0, 0, 0.6f}};
  return kRings;
}

Loft Torso(Detail detail) {
  return {.rings = TorsoRings(),
          .segments = ByDetail(detail, 18, 10, 6),
          .joints = {{0.26f, 0.08f, kSpine}, {0.09f, 0.08f, kPelvis}},
          .topBone = kChest,
          .uv = layout::kTorso,
          .squareness = kTorsoSquareness};
}

void Collar(Geometry& geometry, Detail detail) {
  const auto dipToTheFront = [](Vertex& vertex, float around, const Ring&) {
    // `around` is 0 in front, so the dip is deepest there, 36 mm down and 20 mm forward, and ends
    // at about 0.45 to either side.
    const float front = Smooth(1 - std::abs(around) * 2.2f);
    vertex.position += Vec3(0, -0.036f, 0.02f) * front;
  };
  // The rings start inside the neck opening, go over the rim at 0.312 and come down on the
  // outside.
  Loft{.bone = kChest,
       .rings = {{0.3f, 0.05f, 0.044f, 0.06f, Near, 0, 0, 0.6f},
                 {0.312f, 0.061f, 0.052f, 0.071f, Mid},
                 {0.268f, 0.102f, 0.076f, 0.092f, Mid}},
       .segments = ByDetail(detail, 14, 7, 0),
       .uv = layout::Spot(layout::kCollar),
       .sculpt = dipToTheFront}
      .AddTo(geometry, detail);
}

/// Heights are along the arm from the shoulder.
Loft Arm(int side, Detail detail, std::vector<Ring> rings, UvRect uv) {
  // Short sleeves and lower arms both come through here and so share their joints, which makes the
  // overlapping parts bend alike at the elbow.
  return {.bone = kUpperArm + side,
          .rings = std::move(rings),
          .segments = ByDetail(detail, 10, 6, 4),
          .joints = {{0.05f, 0.03f, kUpperArm + side}, {-kUpperArmLength, 0.045f, kForearm + side}},
          .topBone = kChest,
          .uv = uv};
}

void ShortSleeves(Geometry& geometry, Detail detail) {
  for (const int side : kSides) {
    // Shifts the upper rings towards the body, by 12 mm at the shoulder and by nothing at the
    // cuff.
    const float in = -Outward(side);
    Arm(side, detail,
        {{0.05f, 0, 0, 0, Far, 0, 0.012f * in},
         {0.036f, 0.036f, 0.044f, 0.046f, Near, 0, 0.01f * in},
         {0.004f, 0.055f, 0.062f, 0.064f, Far, 0, 0.007f * in},
         {-0.05f, 0.06f, 0.065f, 0.065f, Mid, 0, 0.003f * in},
         {-0.11f, 0.057f, 0.061f, 0.061f},
         {-0.18f, 0.054f, 0.058f, 0.058f, Far},
         {-0.181f, 0.04f, 0.04f, 0.04f, Near, 0, 0, 0.6f}},
        layout::kShortSleeve)
        .AddTo(geometry, detail);
  }
}

void LowerArms(Geometry& geometry, Detail detail, UvRect uv, float thickness) {
  for (const int side : kSides) {
    // The top ring at -0.16 sits inside the short sleeve, which ends at -0.18, so no gap opens
    // between the two.
    std::vector<Ring> rings{{-0.16f, 0.044f, 0.049f, 0.049f, Far}, {-0.25f, 0.039f, 0.042f, 0.042f},
                            {-0.3f, 0.039f, 0.038f, 0.042f, Far},  {-0.36f, 0.040f, 0.043f, 0.043f, Mid},
                            {-0.45f, 0.031f, 0.036f, 0.036f},      {-0.548f, 0.021f, 0.028f, 0.028f, Far},
                            {-0.565f, 0.016f, 0.022f, 0.022f}};

    // Thickness scales the radii and leaves the heights alone: at 1.14 the top ring's 0.049
    // becomes about 0.056, still under the short sleeve's 0.058.
    for (Ring& ring : rings) {
      for (float* radius : {&ring.halfWidth, &ring.front, &ring.back}) *radius *= thickness;
    }
    Arm(side, detail, std::move(rings), uv).AddTo(geometry, detail);
  }
}

void Legs(Geometry& geometry, Detail detail, float thickness) {
  for (const int side : kSides) {
    std::vector<Ring> rings{{0.09f, 0.045f, 0.07f, 0.07f, Far, 0, -0.012f * Outward(side)},
                            {0.01f, 0.074f, 0.094f, 0.106f, Near, 0, -0.004f * Outward(side)},
                            {-0.08f, 0.088f, 0.096f, 0.108f, Far},
                            {-0.2f, 0.082f, 0.090f, 0.088f, Mid},
                            {-0.33f, 0.069f, 0.076f, 0.072f},
                            {-0.4f, 0.063f, 0.069f, 0.062f, Mid},
                            {-0.44f, 0.061f, 0.070f, 0.058f, Far},
                            {-0.49f, 0.059f, 0.063f, 0.062f, Mid},
                            {-0.6f, 0.058f, 0.056f, 0.070f},
                            {-0.74f, 0.049f, 0.050f, 0.056f},
                            {-0.85f, 0.046f, 0.054f, 0.05f, Far},
                            {-0.852f, 0.02f, 0.02f, 0.02f, Near, 0, 0, 0.6f}};
    for (Ring& ring : rings) {
      // Thickness comes in gradually below the hip, so the top of the leg still fits the body.
      // With 0.84, the ring at -0.08 is scaled by 1 - 0.16 * 0.48, or about 0.92.
      const float slimming = Lerp(1.0f, thickness, -ring.y * 6);
      for (float* radius : {&ring.halfWidth, &ring.front, &ring.back}) *radius *= slimming;
    }
    // The right leg takes the texture mirrored, so that one stripe runs down the outside of both.
    UvRect uv = layout::kTrousers;
    // The kit textures paint the stripe at 0.75 of the trousers' width. With the ends swapped, the
    // right leg meets it at 0.25 of the way round instead.
    if (side == kRightSide) std::swap(uv.min.x, uv.max.x);
    Loft{.bone = kThigh + side,
         .rings = std::move(rings),
         .segments = ByDetail(detail, 12, 6, 4),
         .joints = {{-0.01f, 0.11f, kThigh + side}, {-kThighLength, 0.06f, kShin + side}},
         .topBone = kPelvis,
         .uv = uv}
        .AddTo(geometry, detail);
  }
}

void Seat(Geometry& geometry, Detail detail) {
  // Closes the gap between the legs, narrowing almost to a point at -0.165. Its texture spot at
  // 0.3 across keeps away from the stripe at 0.75.
  Loft{.rings = {{0.03f, 0.148f, 0.098f, 0.098f, Mid},
                 {-0.06f, 0.160f, 0.102f, 0.118f, Mid},
                 {-0.125f, 0.125f, 0.088f, 0.104f},
                 {-0.165f, 0.02f, 0.03f, 0.04f, Mid}},
       .segments = ByDetail(detail, 12, 6, 0),
       .uv = layout::Spot(layout::kTrousers, {0.3f, 0.1f}),
       .squareness = kTorsoSquareness}
      .AddTo(geometry, detail);
}

/// Spreads the columns as the texture does, narrows the jaw and gives the hair its thickness.
void SculptSkull(Vertex& vertex, float around, const Ring& ring) {
  const float angle = layout::HeadAngle(around);
  // Rises from 1 to 1.085 over the 25 mm above the hairline, so the hair stands out from the skin
  // without a mesh of its own.
  const float hair = 1 + 0.085f * Smooth((ring.y - layout::Hairline(angle)) / 0.025f);
  const float forward = std::cos(angle);
  // Both ends of a ring get exactly 0 here, which closes the seam at the back of the head.
  const float sideways = std::abs(around) < 1 ? -std::sin(angle) : 0;
  // Pushes the surface out by up to 10 percent halfway between straight ahead and the side, where
  // sin(2 * angle) is 1, and by nothing at either. This squares off the front of the face.
  const float flatFace = forward > 0 ? 1 + 0.1f * std::pow(std::sin(2 * angle), 2.0f) : 1;
  vertex.position = {sideways * ring.halfWidth * hair * flatFace, ring.y + (hair - 1) * 0.08f,
                     ring.z + forward * (forward > 0 ? ring.front : ring.back) * hair * flatFace};
}

void NoseAndEars(Geometry& geometry, Detail detail) {
  // Only the front half of each ring is built, and the offset of about 0.087 sets it against the
  // face. Each ring is marked Near, so the nose is left to the closest level.
  Loft{.bone = kHead,
       .rings = {{0.112f, 0.006f, 0.004f, 0, Near, 0.086f},
                 {0.092f, 0.009f, 0.013f, 0, Near, 0.086f},
                 {0.07f, 0.015f, 0.026f, 0, Near, 0.087f},
                 {0.061f, 0.02f, 0.025f, 0, Near, 0.087f},
                 {0.054f, 0.012f, 0.008f, 0, Near, 0.087f, 0, 0.72f}},
       .segments = 6,
       .uv = layout::kBareSkin,
       .arcDegrees = 180}
      .AddTo(geometry, detail);
  for (const int side : kSides) {
    Loft{.bone = kHead,
         .rings = {{0.028f, 0, 0, 0},
                   {0.016f, 0.007f, 0.013f, 0.016f},
                   {-0.01f, 0.006f, 0.011f, 0.011f},
                   {-0.028f, 0, 0, 0, Near, 0.005f}},
         .segments = 5,
         .uv = layout::kBareSkin,
         .color = Color(0.97f, 0.9f, 0.88f),
         .placing =
             Compose({0.078f * Outward(side), 0.083f, -0.006f}, Euler(0, -25 * Outward(side), -8 * Outward(side)))}
        .AddTo(geometry, detail);
  }
}

/// One digit, whose tip is bent a little towards the palm.
Loft Finger(const Loft& look, int side, float length, float radius) {
  // Bends against the outward direction, which mirrors the two hands. The tip moves by 12 percent
  // of the length, about 11 mm for a finger of 0.09.
  const float bend = -Outward(side) * length;
  Loft finger = look;
  finger.segments = 5;
  // The first ring starts 12 mm above the finger's origin, inside the palm, and the second stands
  // at the joint where the finger bends.
  finger.rings = {{0.012f, radius, radius, radius},
                  {-kKnuckleToFingerJoint, radius * 1.1f, radius, radius},
                  {-0.88f * length, radius * 0.85f, radius * 0.85f, radius * 0.85f, Near, 0, 0.08f * bend},
                  {-length, 0, 0, 0, Near, 0, 0.12f * bend}};
  return finger;
}

void PomPoms(Geometry& geometry, Detail detail) {
  const auto ruffle = [](Vertex& vertex, float around, const Ring& ring) {
    // A chequerboard over columns and rings: neighbours differ by one step, so tufts and hollows
    // alternate both ways. At 12 segments the steps run from 0 to 12, both even, and the two sides
    // of the seam agree. The factor 30 fits the ring spacing: -0.033 rounds to -1 and -0.067 to
    // -2.
    const bool tuft = (std::lround((around + 1) * 6) + std::lround(ring.y * 30)) % 2 == 0;
    vertex.position *= Vec3(tuft ? 1.15f : 0.8f, 1, tuft ? 1.15f : 0.8f);
    vertex.color = vertex.color.Shade(tuft ? 1.1f : 0.72f);
  };
  for (const int side : kSides) {
    Loft{.bone = kHand + side,
         .rings = {{0, 0, 0, 0, Far},
                   {-0.033f, 0.08f, 0.08f, 0.08f},
                   {-0.067f, 0.11f, 0.11f, 0.11f, Far},
                   {-0.1f, 0.12f, 0.12f, 0.12f},
                   {-0.133f, 0.115f, 0.115f, 0.115f, Mid},
                   {-0.167f, 0.1f, 0.1f, 0.1f, Far},
                   {-0.2f, 0.06f, 0.06f, 0.06f},
                   {-0.22f, 0, 0, 0, Far}},
         .segments = ByDetail(detail, 12, 12, 4),
         .uv = layout::Spot(layout::kCollar),
         .sculpt = ruffle}
        .AddTo(geometry, detail);
  }
}

}  // namespace

void Head(Geometry& geometry, Detail detail) {
  // Crown, eye line and chin take their heights from the texture layout, which keeps the painted
  // features at the right level of the mesh. The forward offsets of the lowest rings bring the
  // chin out to 0.05.
  Loft{.bone = kHead,
       .rings = {{layout::kCrownY, 0, 0, 0, Far},
                 {0.209f, 0.034f, 0.044f, 0.045f},
                 {0.19f, 0.056f, 0.071f, 0.072f, Mid},
                 {0.17f, 0.067f, 0.084f, 0.087f, Far},
                 {0.148f, 0.073f, 0.090f, 0.095f},
                 {0.118f, 0.075f, 0.094f, 0.097f, Mid},
                 {layout::kEyeY, 0.075f, 0.089f, 0.095f},
                 {0.076f, 0.074f, 0.092f, 0.088f, Far},
                 {0.054f, 0.070f, 0.094f, 0.076f},
                 {0.032f, 0.065f, 0.096f, 0.058f, Mid},
                 {0.01f, 0.056f, 0.082f, 0.04f, Near, 0.01f},
                 {-0.01f, 0.042f, 0.062f, 0.03f, Far, 0.028f},
                 {-0.024f, 0.022f, 0.034f, 0.025f, Near, 0.048f},
                 {layout::kChinY, 0, 0, 0, Mid, 0.05f}},
       .segments = ByDetail(detail, 20, 10, 6),
       .uv = layout::kHead,
       .sculpt = SculptSkull}
      .AddTo(geometry, detail);
  // Head, neck and chest carry the neck in turn, so it stretches as the head turns. It begins
  // inside the skull at 0.135 and ends below the collar's rim.
  Loft{.bone = kNeck,
       .rings = {{0.135f, 0.05f, 0.05f, 0.05f, Far, 0.004f, 0, 0.8f},
                 {0.06f, 0.049f, 0.053f, 0.048f, Mid, 0.002f, 0, 0.86f},
                 {0.01f, 0.054f, 0.06f, 0.052f},
                 {-0.04f, 0.06f, 0.082f, 0.055f, Far}},
       .segments = ByDetail(detail, 10, 6, 4),
       .joints = {{0.1f, 0.035f, kNeck}, {0.01f, 0.035f, kChest}},
       .topBone = kHead,
       .uv = layout::kBareSkin}
      .AddTo(geometry, detail);
  NoseAndEars(geometry, detail);
}

void Ponytail(Geometry& geometry, Detail detail) {
  Loft{.bone = kHead,
       .rings = {{0.215f, 0, 0, 0, Far, -0.085f},
                 {0.19f, 0.03f, 0.04f, 0.04f, Mid, -0.1f},
                 {0.13f, 0.042f, 0.034f, 0.036f, Far, -0.14f},
                 {0.03f, 0.036f, 0.028f, 0.028f, Mid, -0.15f},
                 {-0.11f, 0, 0, 0, Far, -0.135f}},
       .segments = ByDetail(detail, 8, 5, 4),
       .uv = layout::kHair}
      .AddTo(geometry, detail);
}

void Hand(Geometry& geometry, Detail detail, int side, const Loft& look, float padding, float scale) {
  // The hand is thin along x and broad along z. Padding is added before scaling, so it grows too:
  // a thickness of 0.017 with 0.01 of padding at 1.25 gives about 0.034. Heights are not scaled.
  const auto slab = [&](float y, float thickness, float width, Detail keptTo) {
    return Ring{y, (thickness + padding) * scale, (width + padding) * scale, (width + padding) * scale, keptTo};
  };
  Loft palm = look;
  palm.bone = kHand + side;
  palm.segments = ByDetail(detail, 8, 4, 4);
  palm.rings = {slab(0.012f, 0.017f, 0.024f, Far), slab(-0.035f, 0.019f, 0.038f, Mid),
                slab(-0.09f, 0.014f, 0.042f, Far)};
  if (detail == Near) {
    // Flattens the palm to an edge at the knuckles, where the separate fingers begin.
    palm.rings.push_back({-0.104f, 0, 0.03f, 0.03f});
  } else {
    // From further off the fingers are one mitten.
    palm.rings.push_back({-0.095f - 0.075f * scale, 0.004f, 0.03f, 0.03f, Far});
    // The mitten has a single bend, carried by the bone of the other three fingers, so a
    // forefinger moved by itself does not show at these levels.
    palm.joints = {{-0.105f, 0.01f, kFingers + side}};
  }
  palm.AddTo(geometry, detail);

  const float radius = (0.0095f + 0.45f * padding) * scale;
  const std::array lengths{0.07f, 0.084f, 0.09f, 0.086f};
  for (size_t i = 0; i < lengths.size(); ++i) {
    Loft finger = Finger(look, side, lengths[i] * scale + padding, radius);
    // The lengths run from the little finger to the forefinger. The forefinger has its own pair of
    // bones and can move alone, while the other three share theirs.
    const bool isForefinger = i + 1 == lengths.size();
    finger.bone = (isForefinger ? kForefinger : kFingers) + side;
    finger.joints = {{-kKnuckleToFingerJoint, 0.01f, (isForefinger ? kForefingerTip : kFingertips) + side}};
    // Runs from -1.5 to 1.5, so the fingers lie evenly about the palm's middle, 2.1 radii or some
    // 20 mm apart on a bare hand, and fan out by up to 4.5 degrees.
    const float across = static_cast<float>(i) - 1.5f;
    finger.placing = Compose({0, 0, across * radius * 2.1f}, Euler(-3 * across, 0, 0));
    finger.AddTo(geometry, detail);
  }
  Loft thumb = Finger(look, side, 0.078f * scale + padding, radius * 1.25f);
  thumb.bone = kHand + side;
  thumb.placing = Compose({-0.008f * Outward(side), -0.03f, 0.026f * scale}, Euler(-24, 0, -26 * Outward(side)));
  thumb.AddTo(geometry, detail);
}

void Hands(Geometry& geometry, Detail detail) {
  for (const int side : kSides) Hand(geometry, detail, side, {.uv = layout::kBareSkin});
}

void BareArms(Geometry& geometry, Detail detail) {
  LowerArms(geometry, detail, layout::kBareSkin, 1);
  Hands(geometry, detail);
}

void DancerArms(Geometry& geometry, Detail detail) { LowerArms(geometry, detail, layout::kBareSkin, 0.88f); }

void Shirt(Geometry& geometry, Detail detail) {
  Torso(detail).AddTo(geometry, detail);
  Collar(geometry, detail);
  ShortSleeves(geometry, detail);
}

void LongSleeves(Geometry& geometry, Detail detail) { LowerArms(geometry, detail, layout::kLongSleeve, 1.14f); }

void Trousers(Geometry& geometry, Detail detail) {
  Seat(geometry, detail);
  Legs(geometry, detail, 1);
}

void Jacket(Geometry& geometry, Detail detail) {
  Shirt(geometry, detail);
  LowerArms(geometry, detail, layout::kLongSleeve, 1.2f);
  // The jacket is drawn with a kit texture, which has no skin. The hands therefore read the plain
  // white piece, which never takes a side's colour, and get their tone from the vertex colour.
  const Loft skin{.uv = layout::Spot(layout::kPlainWhite), .color = Color::Hex(0xc08a60)};
  for (const int side : kSides) Hand(geometry, detail, side, skin);
}

void DanceCostume(Geometry& geometry, Detail detail) {
  Loft top = Torso(detail);
  // Changes the copy that Torso returned, not the shared rings. The waist is narrowest at 0.15, at
  // 80 percent, and fades out 0.3 above and below; the front gains up to 22 percent around 0.34.
  for (Ring& ring : top.rings) {
    const float waist = 1 - 0.2f * Smooth(1 - std::abs(ring.y - 0.15f) / 0.3f);
    ring.halfWidth *= waist * 0.95f;
    ring.back *= waist;
    ring.front *= waist + 0.22f * Smooth(1 - std::abs(ring.y - 0.34f) / 0.13f);
  }
  top.AddTo(geometry, detail);
  ShortSleeves(geometry, detail);

  const auto pleat = [](Vertex& vertex, float around, const Ring& ring) {
    // The waistband above the pelvis keeps the weights that the loft gave it.
    if (ring.y > 0) return;
    if (std::lround((around + 1) * 10) % 2 == 0) vertex.color = vertex.color.Shade(0.75f);
    // The hem is carried by the thigh that it lies on.
    vertex.bones[1] = static_cast<uint8_t>(kThigh + (vertex.position.x > 0 ? kRightSide : kLeftSide));
    // The share grows down the skirt, from about 0.2 at -0.06 to 0.92 at -0.27, and drops to 0
    // midway between the legs. There the cloth stays with the body instead of tearing between two
    // thighs. The weights still add up to 1.
    const float carried = Clamp01(-ring.y * 3.4f) * Smooth(std::abs(vertex.position.x) / 0.08f);
    vertex.weights = {1 - carried, carried, 0, 0};
  };
  Loft{.rings = {{0.06f, 0.15f, 0.106f, 0.104f, Far},
                 {-0.06f, 0.215f, 0.155f, 0.16f, Mid},
                 {-0.27f, 0.27f, 0.2f, 0.21f, Far}},
       .segments = ByDetail(detail, 20, 20, 6),
       .uv = layout::Spot(layout::kCollar),
       .sculpt = pleat}
      .AddTo(geometry, detail);
  Legs(geometry, detail, 0.84f);
  PomPoms(geometry, detail);
}

void Shoes(Geometry& geometry, Detail detail) {
  // Modelled standing on the heel, so that a ring's front is the top of the shoe and its back the sole.
  const auto paint = [](Vertex& vertex, float, const Ring&) {
    // Flattens what reaches below the ground into the sole. It has to come before the colour test,
    // which takes the lowest 8 mm for the sole.
    vertex.position.z = std::max(vertex.position.z, 0.0f);
    if (vertex.position.z < 0.008f) vertex.color = Color::Hex(0x4a5060);
  };
  for (const int side : kSides) {
    Loft{.bone = kFoot + side,
         .rings = {{0.075f, 0, 0, 0, Far, 0.035f},
                   {0.06f, 0.034f, 0.06f, 0.04f, Far, 0.03f},
                   {0, 0.043f, 0.08f, 0.04f, Mid, 0.03f},
                   {-0.06f, 0.046f, 0.062f, 0.04f, Near, 0.028f},
                   {-0.13f, 0.051f, 0.036f, 0.034f, Far, 0.024f},
                   {-0.19f, 0.037f, 0.026f, 0.026f, Mid, 0.024f},
                   {-0.215f, 0, 0, 0, Far, 0.022f}},
         .segments = ByDetail(detail, 10, 6, 4),
         .color = Color::Hex(0xf6f6f2),
         .squareness = 2.7f,
         .placing = Compose({0, -kAnkleHeight, 0}, Euler(-90, 0, 0)),
         .sculpt = paint}
        .AddTo(geometry, detail);
  }
}

void ShirtPrint(Geometry& geometry, bool onBack, Vec2 centre, Vec2 size) {
  constexpr float kProud = 0.011f;
  // Callers give heights above the ground, but the torso's rings count from the pelvis.
  const float pelvisY = Skeleton()[kPelvis].offset.y;
  const std::vector<Ring>& torso = TorsoRings();
  Loft print = Torso(Near);
  print.rings.clear();
  for (const float down : {-0.5f, -0.17f, 0.17f, 0.5f}) {
    const float y = centre.y - pelvisY - down * size.y;
    // The rings on both sides of y are read without a check, so the whole patch must lie no higher
    // than 0.545 and above -0.038, the ends of the torso.
    const auto below = std::ranges::find_if(torso, [y](const Ring& ring) { return ring.y < y; });
    const Ring& above = *std::prev(below);
    const float t = InverseLerp(above.y, below->y, y);
    print.rings.push_back({y, Lerp(above.halfWidth, below->halfWidth, t), Lerp(above.front, below->front, t),
                           Lerp(above.back, below->back, t)});
  }
  print.segments = 2;
  print.uv = {};
  // Captures locals by reference, so the loft must be added before this function returns.
  print.sculpt = [&](Vertex& vertex, float around, const Ring& ring) {
    const float x = centre.x + around * size.x / 2;
    // Solves the torso's cross-section for its depth: at x 0.08 and a half width of 0.19 it is
    // about 0.95 of the full depth. |x| must not exceed the half width, or the power of a negative
    // number gives NaN.
    const float depth = std::pow(1 - std::pow(std::abs(x) / ring.halfWidth, kTorsoSquareness), 1 / kTorsoSquareness);
    // Seen from the front, the reader's right is the model's negative x, hence the changed sign.
    // The 11 mm lift the print off the cloth, which would otherwise hide it.
    vertex.position =
        onBack ? Vec3(x, ring.y, -ring.back * depth - kProud) : Vec3(-x, ring.y, ring.front * depth + kProud);
  };
  print.AddTo(geometry, Near);
}

}  // namespace taviq::content::meshes

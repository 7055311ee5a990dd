/*
 * Models the drag race's motorbikes and their rider from tubes, boxes, ellipsoids and lathed
 * profiles. A bike's index picks a row of measures and colours, from which its parts are placed
 * around the two axles, while the rider has one fixed pose for all bikes. The brush colour and the
 * transform live in the `Geometry` and stay set until they are changed, so the order of the
 * drawing calls matters.
 */
#include "content/minigames/bike_models.h"

#include <algorithm>
#include <array>

namespace taviq::content {
namespace {

constexpr int kRound = 22;
constexpr Color kRubber = Color::Hex(0x1b1c20);
constexpr Color kSteel = Color::Hex(0xb8bec9);
constexpr Color kDark = Color::Hex(0x2a2d35);
constexpr Color kSeat = Color::Hex(0x14151a);
constexpr Color kLamp = Color::Hex(0xfff4c8);

// What sets one bike apart from the others; measures that aren't here are shared by all of them.
struct Look {
  Color body;
  Color trim;
  float wheelbase;  ///< Metres between the axles.
  float rearTyre;   ///< Width in metres.
  int fairing;      ///< 0 none, 1 a nose, 2 half, 3 full.
  bool lowBars;
  int exhausts;
};

constexpr std::array<Look, 5> kLooks{{
    {Color::Hex(0xd8283c), Color::Hex(0xf2f2f2), 1.32f, 0.13f, 0, false, 1},
    {Color::Hex(0x1f8a4c), Color::Hex(0xf3e6c4), 1.36f, 0.14f, 1, true, 1},
    {Color::Hex(0x2f74ee), Color::Hex(0xffffff), 1.40f, 0.16f, 2, true, 1},
    {Color::Hex(0xff8a2a), Color::Hex(0x1a1d26), 1.45f, 0.18f, 3, true, 1},
    {Color::Hex(0x1a1d26), Color::Hex(0xffc533), 1.52f, 0.21f, 3, true, 2},
}};

// The turn is applied first and the move second, so a part spins about its own origin and not the
// bike's.
Mat4 Placed(Vec3 at, Quat turn = Quat(1, 0, 0, 0)) { return glm::translate(Mat4(1), at) * glm::mat4_cast(turn); }

void Paint(Geometry& g, Color color) { g.brush.color = color; }

/// A tyre and its rim, turning about x.
void Wheel(Geometry& g, Vec3 axle, float radius, float width) {
  // The profiles below give a radius and a place along the axle; this turn lays that axis from
  // upright to sideways.
  g.transform = Placed(axle, FromToRotation(kUp, kRight));
  const float half = width / 2, wall = radius * 0.22f;
  Paint(g, kRubber);
  g.Lathe({{radius - wall, half},
           {radius - wall * 0.3f, half},
           {radius, half * 0.55f},
           {radius, -half * 0.55f},
           {radius - wall * 0.3f, -half},
           {radius - wall, -half}},
          kRound);
  Paint(g, kSteel);
  g.Lathe({{0, half * 0.6f}, {radius - wall, half * 0.6f}, {radius - wall, -half * 0.6f}, {0, -half * 0.6f}}, kRound);
  Paint(g, kDark);
  // The hub is wider than the rim, 0.75 against 0.6 of the half width, so it stands out on both
  // sides.
  g.Lathe({{0, half * 0.75f}, {radius * 0.18f, half * 0.75f}, {radius * 0.18f, -half * 0.75f}, {0, -half * 0.75f}}, 10);
  // Without this reset the parts drawn next would land in the wheel's turned space.
  g.transform = Mat4(1);
}

void Build(Geometry& g, const Look& look) {
  const float radius = 0.31f;
  const Vec3 rear{0, radius, -look.wheelbase / 2}, front{0, radius, look.wheelbase / 2};
  Wheel(g, rear, radius + look.rearTyre * 0.2f, look.rearTyre);
  Wheel(g, front, radius, 0.11f);

  // Forks from the front axle up to the head, and the swinging arm back to the rear one.
  const Vec3 head{0, 0.92f, front.z - 0.26f};
  Paint(g, kSteel);
  for (const float side : {-0.07f, 0.07f}) g.Tube(front + Vec3(side, 0, 0), head + Vec3(side, 0, 0), 0.022f, 0.026f, 8);
  Paint(g, kDark);
  for (const float side : {-0.08f, 0.08f}) g.Tube(rear + Vec3(side, 0, 0), Vec3(side, 0.42f, -0.02f), 0.025f, 0.03f, 8);

  // The frame, the engine under it and the pipes.
  g.Tube(head, Vec3(0, 0.5f, -0.05f), 0.035f, 0.035f, 8);
  g.Tube(head + Vec3(0, -0.05f, 0), Vec3(0, 0.78f, rear.z + 0.25f), 0.03f, 0.025f, 8);
  g.Box({0, 0.42f, 0.02f}, {0.3f, 0.3f, 0.42f});
  Paint(g, kSteel);
  for (int pipe = 0; pipe < look.exhausts; ++pipe) {
    // A single exhaust runs on the +x side; two take one side each.
    const float side = look.exhausts == 1 ? 0.17f : (pipe == 0 ? -0.17f : 0.17f);
    g.Tube({side * 0.6f, 0.32f, 0.2f}, {side, 0.26f, -0.1f}, 0.028f, 0.03f, 8);
    g.Tube({side, 0.26f, -0.1f}, {side, 0.42f, rear.z - 0.05f}, 0.04f, 0.055f, 10);
  }

  // The tank, the seat and the tail.
  Paint(g, look.body);
  g.Ellipsoid({0, 0.86f, 0.12f}, {0.17f, 0.12f, 0.3f}, 16, 10);
  Paint(g, look.trim);
  g.Ellipsoid({0, 0.93f, 0.14f}, {0.05f, 0.06f, 0.27f}, 10, 6);
  Paint(g, kSeat);
  g.Ellipsoid({0, 0.83f, -0.32f}, {0.14f, 0.05f, 0.26f}, 14, 8);
  Paint(g, look.body);
  g.Ellipsoid({0, 0.84f, rear.z + 0.22f}, {0.12f, 0.07f, 0.2f}, 12, 8);

  // The front: a bare lamp, a nose, or a fairing down to the engine.
  Paint(g, look.body);
  // The levels add up: a full fairing also draws the half one's panel and the nose.
  if (look.fairing >= 1) g.Ellipsoid(head + Vec3(0, 0.02f, 0.08f), {0.13f, 0.13f, 0.2f}, 16, 10);
  if (look.fairing >= 2) {
    Paint(g, look.trim);
    g.Ellipsoid({0, 0.68f, 0.32f}, {0.17f, 0.15f, 0.28f}, 16, 10);
  }
  if (look.fairing >= 3) {
    Paint(g, look.body);
    g.Ellipsoid({0, 0.5f, 0.2f}, {0.17f, 0.15f, 0.4f}, 16, 10);
    Paint(g, Color::Hex(0x8fb4d8));
    g.Ellipsoid(head + Vec3(0, 0.16f, -0.02f), {0.12f, 0.1f, 0.05f}, 12, 6);
  }
  Paint(g, kLamp);
  // The nose reaches 0.28 ahead of the head, so the lamp moves from 0.1 to 0.3 or it would be
  // buried inside.
  g.Ellipsoid(head + Vec3(0, 0.02f, look.fairing >= 1 ? 0.3f : 0.1f), {0.075f, 0.075f, 0.04f}, 12, 6);

  // The bars: wide and upright on a roadster, low clip-ons on the others.
  Paint(g, kDark);
  const float barHeight = look.lowBars ? 0.95f : 1.08f, barWidth = look.lowBars ? 0.26f : 0.36f;
  // Subtracting the head's height makes `barHeight` a height above the ground, since the head is
  // added again.
  g.Tube(head + Vec3(-barWidth, barHeight - head.y, -0.08f), head + Vec3(barWidth, barHeight - head.y, -0.08f), 0.016f,
         0.016f, 6);
}

void Rider(Geometry& g, Color suit, Color helmet) {
  // These places fit every bike without knowing its `Look`. The hands are at z = 0.33, while the
  // bars lie between 0.32 and 0.42 depending on the wheelbase.
  const Vec3 hip{0, 0.9f, -0.3f}, shoulders{0, 1.2f, 0.1f}, head{0, 1.33f, 0.24f};
  Paint(g, suit);
  g.Tube(hip, shoulders, 0.16f, 0.18f, 12);
  g.Ellipsoid(hip, {0.17f, 0.1f, 0.14f}, 12, 8);
  g.Ellipsoid(shoulders, {0.2f, 0.1f, 0.12f}, 12, 8);
  for (const float side : {-1.f, 1.f}) {
    // Elbows out, hands on the bars; knees against the tank, boots on the pegs.
    const Vec3 shoulder = shoulders + Vec3(side * 0.17f, -0.02f, 0), elbow{side * 0.27f, 1.05f, 0.2f},
               hand{side * 0.25f, 0.97f, 0.33f};
    g.Tube(shoulder, elbow, 0.055f, 0.05f, 8);
    g.Tube(elbow, hand, 0.05f, 0.045f, 8);
    const Vec3 thigh = hip + Vec3(side * 0.11f, -0.03f, 0), knee{side * 0.19f, 0.74f, 0.04f},
               foot{side * 0.17f, 0.36f, -0.22f};
    g.Tube(thigh, knee, 0.08f, 0.065f, 8);
    g.Tube(knee, foot, 0.06f, 0.05f, 8);
    Paint(g, kSeat);
    g.Ellipsoid(hand, {0.045f, 0.04f, 0.05f}, 8, 6);
    g.Box(foot + Vec3(0, -0.02f, 0.06f), {0.09f, 0.08f, 0.22f});
    // Gloves and boots have changed the brush, so the suit's colour is set again for the other
    // side's limbs.
    Paint(g, suit);
  }
  Paint(g, helmet);
  g.Ellipsoid(head, {0.135f, 0.135f, 0.15f}, 16, 12);
  Paint(g, Color::Hex(0x15171c));
  // The visor reaches 0.17 forward against the helmet's 0.15, so it shows at the front and is
  // hidden elsewhere.
  g.Ellipsoid(head + Vec3(0, 0.0f, 0.07f), {0.11f, 0.06f, 0.1f}, 12, 8);
}

}  // namespace

MeshPtr RiderMesh(Color suit, Color helmet) {
  return Mesh::Make([suit, helmet](Geometry& g) { Rider(g, suit, helmet); });
}

MeshPtr BikeMesh(int index) {
  // An index out of range gives the nearest bike: -1 the first, 9 the last. The row is copied, and
  // the lambda keeps its own copy, so nothing refers to a local variable.
  const Look look = kLooks[std::clamp(index, 0, static_cast<int>(kLooks.size()) - 1)];
  return Mesh::Make([look](Geometry& g) { Build(g, look); });
}

}  // namespace taviq::content

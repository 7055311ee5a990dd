#include "content/modes/timer_pickups.h"

#include <cmath>

#include "content/stadium/ground_plan.h"
#include "content/theme/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "modes/timer_bonus.h"

namespace taviq::content {
namespace {

// In metres. They must be in the batsman's view, which ends a little above the boards, and in the way of a lofted
// straight drive, which strays up to 15 degrees.
constexpr float kDistance = 11;
constexpr float kHeight = 3.3f;
constexpr float kStarRadius = 0.6f;
constexpr float kTriggerRadius = 2.4f;

/// An upright five-pointed star, faceted towards a raised centre on either face.
void BuildStar(Geometry& star) {
  constexpr int kCorners = 10;
  const auto corner = [](int i) {
    const float angle = glm::radians(360.f * static_cast<float>(i) / kCorners);
    return Vec3(std::sin(angle), std::cos(angle), 0) * kStarRadius * (i % 2 == 0 ? 1 : 0.48f);
  };
  const Vec3 boss{0, 0, 0.3f * kStarRadius};
  for (int i = 0; i < kCorners; ++i) {
    star.brush.color = i % 2 == 0 ? palette::kGold : palette::kOrange;
    star.Triangle(-boss, corner(i), corner(i + 1));
    star.Triangle(boss, corner(i + 1), corner(i));
  }
}

}  // namespace

SceneObject& AddTimerPickups(SceneObject* parent) {
  const WakeHold hold;
  SceneObject& pickups = SceneObject::Create("TimerPickups", parent);
  const MeshPtr star = Mesh::Make(BuildStar);
  for (const float degreesFromStraight : {-14.f, 14.f}) {
    const Vec3 direction = Euler({0, degreesFromStraight, 0}) * -kForward;
    SceneObject& pickup =
        pickups.AddChild("TimerBonus", ground::kBattingStumps + direction * kDistance + kUp * kHeight);
    pickup.Add<MeshRenderer>(star, Material{.lit = false});
    pickup.Add<Collider>().Sphere(kTriggerRadius).isTrigger = true;
    pickup.AddChild("Shadow").Add<BlobShadow>().radius = kStarRadius;
    TimerBonus& bonus = pickup.Add<TimerBonus>();
    bonus.allowMovement = true;
    bonus.floatStrength = 0.15f;
  }
  return pickups;
}

}  // namespace taviq::content

/*
 * Checks the arithmetic beneath animation: curves through keys, and the two-bone solver that
 * places a limb's joint and end. Expected values come from geometry or from the keys, within small
 * tolerances.
 */
#include <gtest/gtest.h>

#include "engine/anim/curve.h"
#include "engine/anim/two_bone_ik.h"
#include "engine/core/math.h"

namespace taviq {
namespace {

TEST(Curve, MeetsItsKeysAndNeverOvershootsAHold) {
  const Curve curve{{0, 0}, {0.1f, 5}, {1, 5}, {2, -1}};
  EXPECT_FLOAT_EQ(curve.At(-3), 0);
  EXPECT_FLOAT_EQ(curve.At(9), -1);
  for (float t = 0.1f; t <= 1; t += 0.05f) EXPECT_FLOAT_EQ(curve.At(t), 5);
}

TEST(Curve, EasesUnlessItsEndsAreMoving) {
  // A cubic with flat ends would be at 3 * 0.01 - 2 * 0.001 = 0.028 here, where a straight line is
  // at 0.1.
  EXPECT_LT(Curve({{0, 0}, {1, 1}}).At(0.1f), 0.05f);
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 1}}, Curve::Ends::Moving).At(0.1f), 0.1f);
}

TEST(TwoBoneIk, ReachesItsTargetWithTheJointTowardsThePole) {
  // The target is 0.8 below the root, so the joint lies 0.4 down and sqrt(0.5² - 0.4²) = 0.3 out
  // towards the pole.
  const TwoBoneSolution leg = SolveTwoBone({{0, 1, 0}, 0.5f, 0.5f}, {0, 0.2f, 0}, kForward);
  EXPECT_LT(Distance(leg.end, {0, 0.2f, 0}), 1e-4f);
  EXPECT_LT(Distance(leg.joint, {0, 0.6f, 0.3f}), 1e-4f);
}

TEST(TwoBoneIk, KeepsItsLengthsWhateverIsAsked) {
  const TwoBoneLimb limb{{1, 1, 1}, 0.4f, 0.3f};
  // Out of reach, on the root itself, too near to fold to, and straight along the pole.
  for (const Vec3& target : {Vec3(9, 9, 9), limb.root, Vec3(1, 1.02f, 1), Vec3(1, 1, 1.5f)}) {
    const TwoBoneSolution solved = SolveTwoBone(limb, target, kForward);
    EXPECT_NEAR(Distance(limb.root, solved.joint), 0.4f, 1e-3f);
    EXPECT_NEAR(Distance(solved.joint, solved.end), 0.3f, 1e-3f);
  }
}

}  // namespace
}  // namespace taviq

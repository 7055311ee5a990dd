#include <gtest/gtest.h>

#include "content/delivery/wickets.h"
#include "delivery/stumps.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"

namespace taviq::content {
namespace {

constexpr float kFrame = 1 / 30.f;

void ExpectAt(const SceneObject& piece, Vec3 position, Quat rotation, const char* when) {
  EXPECT_LT(Distance(piece.LocalPosition(), position), 1e-5f) << piece.name << " " << when;
  EXPECT_GT(std::abs(glm::dot(piece.LocalRotation(), rotation)), 1 - 1e-6f) << piece.name << " " << when;
}

// A wicket at rest keeps its pieces where its moment puts them, also once something else has moved one of them.
TEST(WicketPieces, APieceMovedByAnythingElseIsPutBackWhereTheWicketHasIt) {
  Engine engine;
  SceneObject& wicket = AddWicket(SceneObject::Create("Ground"), "Wicket", {});
  Animator& animator = *wicket.Get<Animator>();
  const auto settle = [&] {
    for (int i = 0; i < 90; ++i) animator.Advance(kFrame);
  };
  for (const int state : {Stumps::kStanding, Stumps::kBrokenByBall}) {
    animator.SetInt("BowledType", state);
    settle();
    for (SceneObject* piece : wicket.Children()) {
      const Vec3 position = piece->LocalPosition();
      const Quat rotation = piece->LocalRotation();
      piece->SetLocalPosition(position + Vec3(0.5f, 0.2f, -0.3f));
      piece->SetLocalEuler({30, 0, 10});
      animator.Advance(kFrame);
      ExpectAt(*piece, position, rotation, state == Stumps::kStanding ? "standing" : "broken");
    }
  }
  // Stood up again, the middle stump is back at its mark.
  animator.SetInt("BowledType", Stumps::kStanding);
  settle();
  ExpectAt(*wicket.Child("Wicket_mid"), Vec3(0), Quat(1, 0, 0, 0), "stood up again");
}

}  // namespace
}  // namespace taviq::content

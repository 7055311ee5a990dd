#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "match/rules/boundary.h"

namespace taviq {

/// Decides fours and sixes, and the runs of the timed modes, by distance from the centre of the ground.
class ScoreManager : public Component, public ScoringRings {
 public:
  static constexpr Vec3 kScoringCenter{-9.2f, 0, -2.7f};

  static ScoreManager* Instance();

  /// Once per delivery, when the ball has come to its end: sets the bat's runs and celebrates a boundary.
  void BroadCastScoreEvent(Vec3 ballPos, Vec3 firstGroundedPos);

  /// This component's own object, which stands at `kScoringCenter`.
  Ref<SceneObject> scoringCenter;
  int totalScore = 0;

 protected:
  void OnCreate() override;

 private:
  void ScoreSix(Vec3 ballPos);
  void ScoreFour(Vec3 ballPos);
  void ShowSixDistance();
};

}  // namespace taviq

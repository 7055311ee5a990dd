#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "match/states/match_state.h"

namespace taviq {

class SceneObject;
class Trail;

/// Shows a wicket, a boundary, an overstep or a referral again, behind a wipe: chooses the frames, the speed and the
/// camera's places.
class IGS_Replay : public MatchState {
 public:
  explicit IGS_Replay(InGameManager& match) : MatchState(InGameStateType::IGS_Replay, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;
  void Skip() override;

 private:
  enum class View { None, Sequence, Stumps, RunOut, Overstep };
  enum class Phase { Masked, Starting, Playing, Skipped };

  View ChooseView() const;
  void SetUp();
  void ShowLive(bool isLive);
  void Direct();
  void FollowBall();
  /// The trail shows one flight: where the ball turns back, as off the bat, it starts afresh there, and does not lead
  /// from the bat back to where the ball came from.
  void KeepTrailToOneFlight();
  void Leave();

  View view = View::None;
  Phase phase = Phase::Masked;
  int replaySpeed = 0;
  int replayStartFrame = 0;
  int replayEndFrame = -1;
  int framesAfterSkip = 0;
  Ref<SceneObject> ballObject;
  Ref<Trail> trail;
  Vec3 prevPos;
  Vec3 lastBallPos{0}, lastBallStep{0};
};

}  // namespace taviq

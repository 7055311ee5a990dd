#pragma once

#include "engine/scene/component.h"
#include "minigames/keeper_rules.h"

namespace taviq {

class Animator;

/// The wicket-keeper of the keeping game: his tallies, his catch animations, and the sideways slide that takes him to
/// a ball in the middle.
class KeeperMechanincs : public Component {
 public:
  using KeeperState = keeping::KeeperState;

  /// Plays that catch once, through the animator's integer "catchType"; `None` plays nothing.
  void SetKeeperState(KeeperState state);
  /// Slides him `sideways` metres along x, in half a second.
  void MoveTowards(float sideways);
  /// Stops a slide and puts him back where he began.
  void Reset();

  int MissedCount() const { return missedCount; }
  int ScoreCount() const { return scoreCount; }
  int NumOfBalls() const { return numOfBalls; }
  int CurrentLevel() const { return currentLevel; }
  float FrameTime() const { return frameTime; }

  int scoreCount = 0;   ///< Catches.
  int missedCount = 0;  ///< Balls counted that he did not catch.
  int numOfBalls = 0;   ///< Balls counted.
  int currentLevel = 0;
  /// Seconds of flight left when the catch is judged.
  float frameTime = keeping::GrabSeconds();

  Vec3 intialPosition;
  Vec3 targetPosition;
  bool interpolateStart = false;
  float interpolateTimer = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Animator> animator;
};

}  // namespace taviq

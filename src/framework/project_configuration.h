#pragma once

#include "framework/enums.h"

namespace taviq {

/// Build-wide settings, read as `GameManager::Instance()->projectSettings`. The values here are those of a blank
/// record; the game's own are in the resource "ProjectSettings".
struct ProjectConfiguration {
  using GameType = taviq::GameType;

  /// The resource "ProjectSettings", in the edition that the launch option "edition" names, if any.
  static ProjectConfiguration Load();

  GameType gameType = GameType::Taviq;
  int specificPlayerId = -1;  ///< the star; -1 matches nobody

  bool allowReplaySystem = false;
  bool allowIdleCamera = true;  ///< the bowler waits for a tap before he hands the camera on
  bool enableBallTrailAlways = false;

  // Which batsmen, by their stars, play the varied shot animations.
  bool oneStarPlayers = false;
  bool twoStarPlayers = false;
  bool threeStarPlayers = false;
  bool specialShots = false;  ///< special shots always play their variant

  float batSpeed = 0.4f;  ///< factor on a lofted ball's speed off the bat
  float ballFriction = 0.3f;
  float ballRollingFriction = 0.1f;

  // Delivery speeds, m/s.
  float ballSpeedSpinMin = 18;
  float ballSpeedSpinMax = 25;
  float ballSpeedMediumMin = 20;
  float ballSpeedMediumMax = 30;
  float ballSpeedPaceMin = 20;
  float ballSpeedPaceMax = 30;

  float runningSpeed = 8.5f;      ///< of fielders, m/s
  float batsmanRunningSpeed = 8;  ///< m/s
  float batsmanTurningSpeed = 5;

  // Coins for winning an exhibition match of so many overs.
  int twoOvers = 0;
  int threeOvers = 0;
  int fiveOvers = 0;
  int tenOvers = 0;
  int twentyOvers = 0;
  int thirtyOvers = 0;
  int fiftyOvers = 0;
  int watchVideoRewardCoins = 50;
};

}  // namespace taviq

#pragma once

#include <string>

#include "delivery/ball_data.h"
#include "engine/core/math.h"
#include "framework/enums.h"
#include "framework/events/event_manager.h"

namespace taviq {

// ---- The course of a match

struct BallCompleted {
  BallData ballData;
};

struct OverCompletedEvent {
  bool isTeamSessoionCompleted = false;  ///< The over ended the innings.
};

struct PlayerOutEvent {};

/// An innings has ended or been declared.
struct TeamSessionComplete {};

struct MatchCompletedEvent {
  Nation winningTeam = Nation::None;
  Nation loosingTeam = Nation::None;
  int winnerScore = 0;
  int winnerWicketsCount = 0;
  int winnersBallsPlayed = 0;
  int looserScore = 0;
  int looserWicketsCount = 0;
  int looserBallsPlayed = 0;
};

struct TestDayComplete {};
struct TestMatchBallEvent {};
struct BallBowledEvent {};
struct StadiumIntroDoneEvent {};

struct ScoredRunEvent {
  bool IsBoundary() const { return runsScored >= 4; }
  bool IsSix() const { return runsScored > 5; }
  bool IsFour() const { return IsBoundary() && !IsSix(); }

  int runsScored = 0;
};

struct TookWicketEvent {
  /// As a scorecard has it.
  std::string Description() const;

  int bowlerID = -1;
  int batsmanID = -1;
  int caughtByID = -1;
  bool isLbw = false;
  bool isRunOut = false;
};

// ---- Controls

struct RunButtonClickedEvent {
  bool isRunCancel = false;
};

/// The batsman took guard, or left it.
struct BatsmanReadyToBatEvent {
  bool isReady = false;
};

/// A shot was chosen.
struct BatsmanSwipeEvent {
  SwipeDirection swipeDirection = SwipeDirection::None;
};

struct BattingHUDChangedEvent {
  BattingHUDArrangement hudType = BattingHUDArrangement::TwoHanded;
};

// ---- Touches. Every release queues a tap, a swipe and a drag's end, in that order, even without a direction.

struct TAPEvent {
  Vec3 tapScreenPos{};  ///< Pixels from the bottom left; z is 0.
};

struct SwipeEvent {
  SwipeDirection swipeDirection = SwipeDirection::None;
  SwipeLength swipeLength = SwipeLength::Short;
  bool isFakeSwipe = false;  ///< Made by a button on the screen.
};

struct DragEvent {
  SwipeDirection dragDirection = SwipeDirection::None;
  bool dragEnd = false;
};

// ---- Tutorials

struct TutorialActionDoneEvent {
  TutorialActions action = TutorialActions::None;
};

struct OnExhibitionFlagsGeneratedForTutorial {};

}  // namespace taviq

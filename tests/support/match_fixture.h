#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "drive/driver.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"

namespace taviq {

/// A real stadium scene in which the test says what each ball produced, and the match takes it from there.
class MatchTest : public testing::Test {
 protected:
  using State = InGameStateType;

  /// Counts what the scene's bus announces.
  struct Listener : Tracked {
    void OnBall(const BallCompleted&) { ++balls; }
    void OnTestBall(const TestMatchBallEvent&) { ++testBalls; }
    void OnResult(const MatchCompletedEvent& result) { results.push_back(result); }

    int balls = 0;
    int testBalls = 0;
    std::vector<MatchCompletedEvent> results;
  };

  explicit MatchTest(bool isOffline = true);
  void TearDown() override;

  static GameManager& Game() { return *GameManager::Instance(); }
  static InGameManager& Match() { return *InGameManager::Instance(); }
  static SessionManager& Sessions() { return *SessionManager::Instance(); }

  /// Loads a stadium, and waits until its mode has set the match up.
  void Load(GameMode mode, int overs);
  /// Waits for a stadium that something else is loading.
  void AwaitStadium();
  /// `Load`, the toss, and on to the first ball.
  void Start(GameMode mode, int overs, bool isUserBatting);

  /// Ends a ball with this outcome: "0" to "6", "2lb", "Wd", "Nb" or "4Nb", "W" (bowled) or "R" (the runner run out).
  void EndBall(std::string_view outcome);
  /// Plays the balls of a blank-separated list through, taking each offered selection. Stops at any other screen.
  void Play(std::string_view outcomes);
  void PlayRepeatedly(std::string_view outcomes, int times);
  /// Turns down revives and accepts selections until the next ball or some other screen is due.
  void Settle();

  bool UntilState(State state, float seconds = 30);
  /// Of game time, from now until the match leaves the state that it is in.
  float SecondsInState();

  GameOptions options;
  Driver game;
  Listener heard;
  int errorsBefore = 0;
};

}  // namespace taviq

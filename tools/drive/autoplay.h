#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/hands.h"
#include "framework/events/game_events.h"

namespace taviq {

class TeamSession;

/// One counted delivery, with the batting side's score after it.
struct DeliveryReport {
  std::string ToJson() const;

  int innings = 1;
  bool isUserBatting = false;
  BallData ball;
  int total = 0;
  int wickets = 0;
};

/// Plays the user's side of whatever match is on or loading: the toss, the selections, the lessons, and every ball.
///
///     Autoplay player(game, Skill::expert);
///     ASSERT_TRUE(player.Play(6)) << game.Failure();
class Autoplay : public Tracked {
 public:
  Autoplay(Driver& driver, Skill skill, uint64_t seed = 1) : driver(driver), hands(driver, skill, seed) {}

  /// For so many more deliveries, or else to the result screen. False when the match is stuck.
  bool Play(std::optional<int> balls = std::nullopt);
  /// Until `isDone` says so, which it is asked between touches, or to the result screen.
  bool PlayUntil(const std::function<bool()>& isDone);

  bool IsAtResult() const;
  /// "won", "lost", "tie" or "draw", once the match is over.
  static std::string Result();

  std::vector<DeliveryReport> deliveries;
  std::function<void(const DeliveryReport&)> onDelivery;

 private:
  void Act();
  void WatchBall();
  void OnBallCompleted(const BallCompleted& event);
  void Report();
  bool AnswerPrompt();

  Driver& driver;
  Hands hands;
  DeliveryReport current;
  std::vector<BallData> unreported;
  const TeamSession* battingSide = nullptr;
  bool wasBallInPlay = false;
  int uncountedBalls = 0;
  float lastProgress = 0;  ///< Real seconds.
  float nextLook = 0;      ///< When to look for prompts again.
};

}  // namespace taviq

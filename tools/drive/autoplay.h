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

/// One counted ball of the wicket-keeping game.
struct CatchReport {
  std::string ToJson() const;

  int ball = 0;
  std::string pressed;  ///< The button, or empty for none.
  bool isCaught = false;
  int catches = 0;
};

/// Plays the user's side of whatever match is on or loading: the toss, the selections, the lessons, and every ball.
///
///     Autoplay player(game, Skill::expert);
///     ASSERT_TRUE(player.Play(6)) << game.Failure();
class Autoplay : public Tracked {
 public:
  Autoplay(Driver& driver, Skill skill, uint64_t seed = 1)
      : driver(driver), hands(driver, skill, seed), isExpert(skill == Skill::expert) {}

  /// For so many more deliveries, or else to the result screen. False when the match is stuck. In the wicket-keeping
  /// game a ball counts as a delivery.
  bool Play(std::optional<int> balls = std::nullopt);
  /// Until `isDone` says so, which it is asked between touches, or to the result screen.
  bool PlayUntil(const std::function<bool()>& isDone);

  bool IsAtResult() const;
  /// "won", "lost", "tie" or "draw", once the match is over.
  static std::string Result();

  std::vector<DeliveryReport> deliveries;
  std::function<void(const DeliveryReport&)> onDelivery;
  std::vector<CatchReport> catches;
  std::function<void(const CatchReport&)> onCatch;
  /// The warning of an online match that hears nothing from the other side was on the screen at some look.
  bool sawPoorConnection = false;

 private:
  void Act();
  void WatchBall();
  void OnBallCompleted(const BallCompleted& event);
  void Report();
  bool AnswerPrompt();
  /// The wicket-keeping game: the lesson's presses, a take for each ball, and the way out of the pause.
  void Keep();
  void ReportCatch();

  Driver& driver;
  Hands hands;
  bool isExpert;
  DeliveryReport current;
  std::vector<BallData> unreported;
  const TeamSession* battingSide = nullptr;
  bool wasBallInPlay = false;
  int uncountedBalls = 0;
  float lastProgress = 0;  ///< Real seconds.
  float nextLook = 0;      ///< When to look for prompts again.
  float nextWarningLook = 0;
  int keeperBalls = -1;  ///< Counted balls of the keeping game, as last seen; -1 before the first look.
  int keeperCatches = 0;
  int pressedForBall = -1;  ///< The keeping ball that has had its press.
  std::string lastPress;
};

}  // namespace taviq

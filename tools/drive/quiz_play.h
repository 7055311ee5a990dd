#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drive/hands.h"

namespace taviq {

/// One answer in the quiz, and how the game stands after it.
struct QuizAnswer {
  std::string ToJson() const;

  int question = 0;
  bool isRight = false;
  bool byPowerUp = false;
  int lives = 0;
  int secondsLeft = 0;
};

/// Plays the quiz as a player would: it reads the question, presses the answer that it knows or a guess, spends its
/// power-ups, watches one video to play on and then lets the game end, and goes back to the menu.
///
///     QuizPlay player(game, Skill::expert);
///     ASSERT_TRUE(player.Play()) << game.Failure();
class QuizPlay {
 public:
  QuizPlay(Driver& driver, Skill skill, uint64_t seed) : driver(driver), skill(skill), chance(seed) {}

  static bool IsInQuiz();
  /// For so many more answers, or else until the menu is back. False when the quiz is stuck.
  bool Play(std::optional<int> answers = std::nullopt);
  /// "won" for a contest's task that was done, else "lost"; empty until it has ended.
  const std::string& Result() const { return result; }

  std::function<void(const QuizAnswer&)> onAnswer;
  int answered = 0;
  int right = 0;

 private:
  /// Does what the screen asks for now. False when there was nothing to do.
  bool Act();
  bool AnswerQuestion();
  /// The text of the right answer, if this player knows it.
  std::optional<std::string> Knows(const std::string& question);
  bool PressIfThere(std::string_view name) { return driver.CanPress(name) && driver.Press(name); }

  Driver& driver;
  Skill skill;
  RandomSource chance;
  std::string result;
  int videosWatched = 0;
  float thinkUntil = -1;  ///< When the question on the screen will be answered; below 0 while none is.
};

}  // namespace taviq

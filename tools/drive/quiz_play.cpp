/*
 * Plays the quiz through the driver, a game step at a time, until enough answers are given or the
 * quiz scene is left. Play() calls Act(), which looks at the panels in a fixed order and presses a
 * button on the first that is open; only with none of them open does it turn to the question.
 * AnswerQuestion() spreads one answer over many steps by means of thinkUntil. Whenever Act()
 * returns true, the clock that finds a stuck quiz starts again.
 */
#include "drive/quiz_play.h"

#include <nlohmann/json.hpp>

#include "contests/task_end_screen.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "framework/game_consts.h"
#include "minigames/trivia_data_reader.h"
#include "minigames/trivia_game_manager.h"
#include "minigames/trivia_life_manager.h"
#include "minigames/trivia_option_object.h"
#include "minigames/trivia_powerup_manager.h"
#include "minigames/trivia_time_manager.h"
#include "minigames/trivia_ui_manager.h"

namespace taviq {
namespace {

constexpr const char* kQuizScene = "Trivia_scene";
constexpr float kStuckSeconds = 120;
constexpr int kVideosPerGame = 1;
// An expert knows nearly everything but reads slowly, so that the clock, and not the lives, ends the game; a novice
// guesses half the time, and quickly.
constexpr float kExpertKnows = 0.95f, kNoviceKnows = 0.5f;
constexpr float kExpertThinks[] = {4, 6}, kNoviceThinks[] = {1, 3};

bool IsShown(const SceneObject* object) { return object && object->IsActive(); }

}  // namespace

std::string QuizAnswer::ToJson() const {
  return nlohmann::ordered_json{{"question", question},
                                {"right", isRight},
                                {"power_up", byPowerUp},
                                {"lives", lives},
                                {"seconds_left", secondsLeft}}
      .dump();
}

bool QuizPlay::IsInQuiz() { return scenes::Current() == kQuizScene; }

bool QuizPlay::Play(std::optional<int> answers) {
  // The limit builds on what this player has answered before: after 5 answers, Play(3) stops at 8.
  // Without a limit it is -1, which `answered` never equals, so that only leaving the scene or
  // getting stuck ends the loop.
  const int until = answers ? answered + *answers : -1;
  float progressAt = time::RealNow();
  while (IsInQuiz() && answered != until) {
    if (Act()) progressAt = time::RealNow();
    if (time::RealNow() - progressAt > kStuckSeconds) return driver.Fail("the quiz is stuck");
    driver.Step();
  }
  return true;
}

bool QuizPlay::Act() {
  const TRIVIA_UIManager* screen = TRIVIA_UIManager::Instance();
  if (!screen) return false;
  if (IsShown(screen->ContestEndScreen ? &screen->ContestEndScreen->Object() : nullptr)) {
    result = screen->ContestEndScreen->triviaWon ? "won" : "lost";
    return PressIfThere("Menu");
  }
  if (IsShown(screen->GameOverPanel)) {
    result = "lost";
    return PressIfThere("MainMenuBtn");
  }
  if (IsShown(screen->Continue_panel)) {
    // The comma counts the video and still returns true. It is counted only if its button was
    // pressed; otherwise the offer is declined, which lets the game end.
    if (videosWatched < kVideosPerGame && PressIfThere("WatchVideoBtn")) return ++videosWatched, true;
    return PressIfThere("CancelBtn");
  }
  if (IsShown(screen->StartBtn_panel)) {
    videosWatched = 0;
    return PressIfThere("StartBtn");
  }
  return IsShown(screen->QuestionPopup_panel) && AnswerQuestion();
}

bool QuizPlay::AnswerQuestion() {
  const TRIVIA_UIManager& screen = *TRIVIA_UIManager::Instance();
  const bool canAnswer = screen.canvasGroup && screen.canvasGroup->interactable;
  if (!canAnswer) return false;
  // The first call for a question only sets the time of the answer, and later ones return false
  // until then. Since the time is cleared before the press, a press that fails leads to a new
  // think and not to a try at every step.
  if (thinkUntil < 0) {
    const float* thinks = skill == Skill::expert ? kExpertThinks : kNoviceThinks;
    thinkUntil = time::Now() + chance.Float(thinks[0], thinks[1]);
    return false;
  }
  if (time::Now() < thinkUntil) return false;
  thinkUntil = -1;

  const std::optional<std::string> known = Knows(screen.questionTxt->GetText());
  bool byPowerUp = false;
  if (skill == Skill::expert && PressIfThere("PowerUp2")) {
    byPowerUp = true;
  } else {
    // Comes before the choices are gathered, so that options which have the wrong-answer colour by
    // then are left out of the guess.
    if (!known) PressIfThere("PowerUp1");
    std::vector<const TRIVIA_OptionObject*> choices;
    for (const Ref<TRIVIA_OptionObject>& option : screen.options)
      if (option && option->ButtonImg->color != screen.WrongAnswerColor) choices.push_back(option.Get());
    // An empty optional equals no string, so with nothing known no option matches and the press
    // falls to a random choice.
    const auto isKnown = [&](const TRIVIA_OptionObject* option) { return option->optionTxt->GetText() == known; };
    const auto found = std::ranges::find_if(choices, isKnown);
    const TRIVIA_OptionObject* pressed = found != choices.end() ? *found : choices[chance.Int(0, Count(choices))];
    if (!driver.Press(pressed->Object().name)) return false;
  }
  const TRIVIA_GameManager& rules = *TRIVIA_GameManager::Instance();
  // Read after the press, so these numbers include what the answer did. It counts as right if the
  // streak is above 0 by then.
  const QuizAnswer answer{.question = rules.questionCounter,
                          .isRight = rules.powerupManager->correctStreak > 0,
                          .byPowerUp = byPowerUp,
                          .lives = rules.lifeManager->totalLifes,
                          .secondsLeft = rules.timeManager->GetRemainingTime()};
  ++answered;
  right += answer.isRight;
  if (onAnswer) onAnswer(answer);
  return true;
}

std::optional<std::string> QuizPlay::Knows(const std::string& question) {
  // A draw of 0.6 lies below 0.95 but not below 0.5, so the expert would know the answer and the
  // novice would not. The first option in the data is taken as the right one, wherever the screen
  // shows it.
  if (chance.Float() >= (skill == Skill::expert ? kExpertKnows : kNoviceKnows)) return std::nullopt;
  for (const QuestionData& data : TRIVIA_GameManager::Instance()->dataReader->dataNode)
    if (data.question == question && !data.options.empty()) return data.options.front();
  return std::nullopt;
}

}  // namespace taviq

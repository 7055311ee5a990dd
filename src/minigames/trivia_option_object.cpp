/*
 * Keeps one answer button's text, colour and correctness flag in step. A refresh clears the flag
 * and a fill sets it; the painting methods then only read it, so a button must be filled before it
 * can be pressed or revealed.
 */
#include "minigames/trivia_option_object.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/trivia_ui_manager.h"

namespace taviq {
namespace {

void Paint(ui::Image* image, Color color) {
  if (image) image->color = color;
}

}  // namespace

void TRIVIA_OptionObject::RefreshOption(Color color) {
  ui::SetText(optionTxt, "");
  Paint(ButtonImg, color);
  isCorrectAnswer = false;
}

void TRIVIA_OptionObject::FillOption(const std::string& text, bool isCorrect) {
  ui::SetText(optionTxt, text);
  isCorrectAnswer = isCorrect;
}

void TRIVIA_OptionObject::HandleClick() {
  const TRIVIA_UIManager& screen = *TRIVIA_UIManager::Instance();
  Paint(ButtonImg, isCorrectAnswer ? screen.CorrectAnswerColor : screen.WrongAnswerColor);
}

void TRIVIA_OptionObject::buttonUpdate() {
  if (isCorrectAnswer) Paint(ButtonImg, TRIVIA_UIManager::Instance()->CorrectAnswerColor);
}

bool TRIVIA_OptionObject::MarkButtonWrong() {
  // Reporting false lets `DisableTwoWrongAnswers` draw another button without counting this one.
  if (isCorrectAnswer) return false;
  Paint(ButtonImg, TRIVIA_UIManager::Instance()->WrongAnswerColor);
  return true;
}

}  // namespace taviq

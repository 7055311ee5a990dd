#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One of the four answer buttons of the quiz. Its colour shows whether it is the correct answer once it is known.
class TRIVIA_OptionObject : public Component {
 public:
  /// Empty, in that colour, and not the answer.
  void RefreshOption(Color color);
  void FillOption(const std::string& text, bool isCorrect);
  /// Pressed: the correct or the wrong colour.
  void HandleClick();
  /// After any answer: the correct one shows itself.
  void buttonUpdate();
  /// False for the correct answer, which keeps its colour; otherwise it turns the wrong colour.
  bool MarkButtonWrong();

  bool isCorrectAnswer = false;
  Ref<ui::Text> optionTxt;
  Ref<ui::Image> ButtonImg;
};

}  // namespace taviq

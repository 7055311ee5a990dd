#pragma once

#include <string>

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Text;
}

/// The running total, and the large word that pops up for a ball's outcome.
class ScoreDisplay : public Component {
 public:
  /// Null outside a stadium.
  static ScoreDisplay* Instance();

  void ShowTotalScore(int score);
  /// Grows for `growSeconds` of real time, then stays for `seconds` of game time.
  void ShowScorePopUp(const std::string& text, float growSeconds, float seconds);
  void ClosePopUp();

  Ref<ui::Text> scorePopUpText;
  Ref<ui::Text> totalScoreText;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { ClosePopUp(); }
  Routine PopUp(float growSeconds, float seconds);

  int totalScore = 0;
  RoutineId popUp{};
};

}  // namespace taviq

#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// The quiz's lives, which the screen shows as a row of icons of the same number.
class TRIVIA_LifeManager : public Component {
 public:
  /// Null outside the quiz's scene.
  static TRIVIA_LifeManager* Instance() { return instance; }

  /// One life in a contest, else the configuration's.
  void StartGame();
  /// Takes the configuration's lives for a wrong answer, down to none.
  void WrongAnswerSelected();
  /// One life in a contest, else the configuration's lives for a video on top of those left.
  void GiveReward();
  bool IsGameOver() const { return totalLifes <= 0; }

  int totalLifes = 0;

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<TRIVIA_LifeManager> instance;
};

}  // namespace taviq

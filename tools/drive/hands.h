#pragma once

#include "drive/driver.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"

namespace taviq {

class GameMechanics;

TAVIQ_ENUM(Skill, novice, expert);

/// A player's thumbs. They read the game's state in place of its picture, and answer only with touches. Each function
/// does what is due at this moment, which may take some frames, and says whether there was anything to do.
class Hands {
 public:
  Hands(Driver& driver, Skill skill, uint64_t seed) : driver(driver), skill(skill), chance(seed) {}

  bool Bat();
  bool Run();
  bool Bowl();
  /// Does what a lesson that has stopped the game asks for.
  bool FollowLesson();
  /// Where no control is.
  void TapField() { driver.Tap({0.5f, 0.3f}); }
  /// Forgets what was decided for the last ball.
  void NextBall() { plan = {}; }
  bool OneIn(int count) { return chance.Int(0, count) == 0; }

 private:
  struct Plan {
    bool isPrepared = false;
    bool isLofted = false;
    bool hasPlayed = false;
    std::optional<float> secondsBeforeShot;
    int runsCalled = 0;
    int runsLookedAt = 0;
  };

  bool IsExpert() const { return skill == Skill::expert; }
  /// Roughly normal, with this standard deviation.
  float Error(float deviation);
  bool PressIfThere(std::string_view name) { return driver.CanPress(name) && driver.Press(name); }
  /// Of how many balls he lofts one.
  int LoftOneIn() const;
  void PrepareShot();
  SwipeDirection ChooseShot(const GameMechanics& mechanics);
  void SwipeScreen(SwipeDirection direction);
  void TapHalf(bool isUpper);
  void ChooseSwing();
  void DragMarker();
  void StopSpeedMeter();

  Driver& driver;
  Skill skill;
  RandomSource chance;
  Plan plan;
};

}  // namespace taviq

#pragma once

#include <functional>
#include <string>

#include "drive/hands.h"
#include "minigames/drag_race_run.h"

namespace taviq {

/// One gear change in the drag race.
struct GearChange {
  std::string ToJson() const;

  int gear = 1;  ///< The gear engaged.
  drag_race::Shift shift = drag_race::Shift::Good;
  int speedKmh = 0;
};

/// Rides the drag race as a player would: it feathers the throttle pedal to hold the revs for the start, shifts up
/// with the button as the needle comes round, and at the finish goes back to the menu.
///
///     RacePlay rider(game, Skill::expert, 1);
///     ASSERT_TRUE(rider.Play()) << game.Failure();
class RacePlay {
 public:
  RacePlay(Driver& driver, Skill skill, uint64_t seed);

  static bool IsInRace();
  /// To the finish and back to the menu. False when the race is stuck.
  bool Play();

  std::function<void(const GearChange&)> onShift;
  /// Once over the line.
  std::string result;  ///< "won" or "lost".
  int place = 0;
  int rank = 0;
  float seconds = 0;

 private:
  /// Does what the race asks for now; false when there was nothing to do.
  bool Act();
  bool SetThrottle(bool open);
  /// Where the revs will be when a tap lands, a couple of frames from now.
  float RevsAhead(float revs);

  Driver& driver;
  bool isExpert;
  RandomSource chance;
  bool isHolding = false;
  float launchAim;
  float shiftAim;
  float lastRevs = 0;
  int lastGear = 1;
};

}  // namespace taviq

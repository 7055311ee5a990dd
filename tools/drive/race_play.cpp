/*
 * Rides the drag race by reading the director's state and working two controls, the throttle pedal
 * and the shift button. Play() calls Act() over and over until the race scene is gone, then waits
 * for the main menu. Before the green light Act() opens and closes the throttle around launchAim;
 * after it, it lets go of the pedal and shifts whenever the forecast revs reach shiftAim. Once the
 * race is over it stores the result and leaves.
 */
#include "drive/race_play.h"

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "framework/game_consts.h"
#include "minigames/drag_race_director.h"

namespace taviq {
namespace {

constexpr float kStuckSeconds = 60;
constexpr float kTapFrames = 2;  ///< From the touch to the click.
// An expert starts clean and shifts in the green; a novice aims anywhere near.
constexpr float kExpertLaunch = 0.68f, kExpertShift = 0.91f;
constexpr float kNoviceLaunch[] = {0.35f, 0.95f}, kNoviceShift[] = {0.68f, 0.99f};

}  // namespace

std::string GearChange::ToJson() const {
  return nlohmann::ordered_json{{"gear", gear}, {"shift", EnumName(shift)}, {"speed_kmh", speedKmh}}.dump();
}

RacePlay::RacePlay(Driver& driver, Skill skill, uint64_t seed)
    : driver(driver), isExpert(skill == Skill::expert), chance(seed) {
  // A novice keeps one launch aim for the race, but draws a new shift aim after each gear change.
  launchAim = isExpert ? kExpertLaunch : chance.Float(kNoviceLaunch[0], kNoviceLaunch[1]);
  shiftAim = isExpert ? kExpertShift : chance.Float(kNoviceShift[0], kNoviceShift[1]);
}

bool RacePlay::IsInRace() { return scenes::Current() == SceneNames::kDragRace && DragRaceDirector::Instance(); }

bool RacePlay::Play() {
  float progressAt = time::RealNow();
  while (IsInRace()) {
    if (Act()) progressAt = time::RealNow();
    if (time::RealNow() - progressAt > kStuckSeconds) return driver.Fail("the race is stuck");
  }
  return driver.Until([] { return scenes::Current() == SceneNames::kMainMenu; });
}

bool RacePlay::Act() {
  const DragRaceDirector& director = *DragRaceDirector::Instance();
  const drag_race::Race* race = director.CurrentRace();
  if (!race) return driver.Fail("the race has no bikes");
  if (director.IsOver()) {
    // The race stays over for many calls while the menu button is awaited, so the outcome is taken
    // only once.
    if (result.empty()) {
      place = race->PlayerPlace();
      rank = race->RankAfter();
      seconds = race->Runners().front().finishSeconds.value_or(0);
      result = place == 1 ? "won" : "lost";
    }
    if (driver.CanPress("RaceMenu")) return driver.Press("RaceMenu");
    driver.Step();
    return false;
  }
  const drag_race::Runner& bike = race->Runners().front();
  const float revs = bike.revs;
  const float ahead = RevsAhead(revs);
  // Returns true either way, so a long wait for the green light never counts as stuck. With an aim
  // of 0.68, revs that went from 0.55 to 0.60 are forecast at 0.70, and the pedal is let go.
  if (!race->IsGreen()) return SetThrottle(ahead < launchAim) || (driver.Step(), true);
  if (SetThrottle(false)) return true;
  // A press of the button is not reported by itself: the change is noticed here, once the bike is
  // in another gear. The speed goes from metres a second to km/h, so 20 becomes 72.
  if (bike.gear != lastGear) {
    lastGear = bike.gear;
    if (onShift && director.LastShift())
      onShift({bike.gear, *director.LastShift(), static_cast<int>(std::lround(bike.speed * 3.6f))});
    if (!isExpert) shiftAim = chance.Float(kNoviceShift[0], kNoviceShift[1]);
    return true;
  }
  const bool canShift = bike.gear < drag_race::kGears && bike.noDriveLeft <= 0 && !bike.finishSeconds;
  if (canShift && ahead >= shiftAim && driver.CanPress("Shift")) return driver.Press("Shift");
  driver.Step();
  return race->CurrentPhase() == drag_race::Race::Phase::Running;
}

bool RacePlay::SetThrottle(bool open) {
  // False means that nothing was touched, either because the pedal is already as wanted or because
  // it is covered or absent. In the second case isHolding stays as it was, so the next call tries
  // again.
  if (open == isHolding) return false;
  for (const ui::ControlInfo& pedal : ui::Controls()) {
    if (pedal.name != "Throttle" || pedal.covered) continue;
    isHolding = open;
    driver.Touch(open ? input::Event::Kind::PointerDown : input::Event::Kind::PointerUp,
                 pedal.touchPoint / Vec2(application::ScreenSize()));
    return true;
  }
  return false;
}

float RacePlay::RevsAhead(float revs) {
  // Replaces lastRevs, so it may run only once in a pass: a second call would see no rise. On the
  // first call lastRevs is 0, and revs of 0.2 are forecast as 0.6.
  const float rising = revs - std::exchange(lastRevs, revs);
  return revs + rising * kTapFrames;
}

}  // namespace taviq

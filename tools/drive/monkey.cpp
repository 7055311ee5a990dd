#include "drive/monkey.h"

#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"

namespace taviq {
namespace {

constexpr float kStuckSeconds = 120;
constexpr const char* kExitQuestion = "want to Exit";

Vec2 Anywhere(RandomSource& chance) { return {chance.Float(0.03f, 0.97f), chance.Float(0.03f, 0.97f)}; }

void PressAnyControl(Driver& driver, RandomSource& chance) {
  std::vector<ui::ControlInfo> controls = ui::Controls();
  std::erase_if(controls, [](const ui::ControlInfo& control) { return control.covered || !control.interactable; });
  // Where there is little to press, as in a match, pressing it every time would never let a ball be bowled.
  if (chance.Int(0, 4) >= Count(controls)) return driver.Tap(Anywhere(chance));
  driver.Tap(controls[chance.Int(0, Count(controls))].touchPoint / Vec2(application::ScreenSize()));
}

void Act(Driver& driver, RandomSource& chance) {
  if (driver.Shows(kExitQuestion)) return driver.Back();
  const int percent = chance.Int(0, 100);
  if (ui::IsTyping() && percent < 50)
    return driver.Type(std::string(chance.Int(1, 6), static_cast<char>(chance.Int(' ', '~'))));
  if (percent < 45) return PressAnyControl(driver, chance);
  if (percent < 60) return driver.Tap(Anywhere(chance));
  if (percent < 96) {
    const Vec2 from = Anywhere(chance);
    return driver.Swipe(from, Lerp(from, Anywhere(chance), 0.6f));
  }
  driver.Back();
}

}  // namespace

bool RunMonkey(Driver& driver, float seconds, uint64_t seed) {
  RandomSource chance(seed);
  const int errorsBefore = log::Count(log::Level::Error);
  ScreenDump seen;
  float changedAt = time::RealNow();
  for (const float end = time::RealNow() + seconds; time::RealNow() < end;) {
    Act(driver, chance);
    driver.Wait(chance.Float(0, 0.7f));
    if (log::Count(log::Level::Error) > errorsBefore) return driver.Fail("an error was logged");
    if (application::IsQuitting()) return driver.Fail("the game quit without asking");
    if (ScreenDump now = driver.Dump(); now != seen) {
      seen = std::move(now);
      changedAt = time::RealNow();
    }
    if (time::RealNow() - changedAt > kStuckSeconds) return driver.Fail("nothing changes any more");
  }
  return true;
}

}  // namespace taviq

/*
 * Plays at random until a span of game time is over, to find out whether the game keeps going. Run
 * mixes single acts with spells of Autoplay during a match, and checks the game's health after
 * each. An empty result means that a check or a spell failed, with the reason left in the driver;
 * otherwise the report tells what was reached.
 */
#include "drive/monkey.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "drive/autoplay.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui.h"
#include "framework/game_manager.h"
#include "match/in_game_manager.h"

namespace taviq {
namespace {

constexpr float kStuckSeconds = 120;
constexpr const char* kExitQuestion = "want to Exit";
constexpr int kActsPerSpell = 40;
constexpr int kLongestSpellBalls = 12;
constexpr std::array kTypedTexts = {"a", "W", "7", " ", "_", "#", "$", "@", ",", "*", "{", "<b>", "क्रि", "😀"};

class Monkey {
 public:
  Monkey(Driver& driver, uint64_t seed) : driver(driver), chance(seed) {}

  std::optional<MonkeyReport> Run(float seconds) {
    endsAt = time::RealNow() + seconds;
    while (time::RealNow() < endsAt) {
      if (IsOnTheField() && OneIn(kActsPerSpell)) {
        if (!PlaySpell()) return std::nullopt;
      } else {
        Act();
      }
      // Without a pause the next touch lands on a screen that is still opening or closing.
      if (!OneIn(5)) driver.Wait(chance.Float(0, 0.7f));
      if (!IsGameWell()) return std::nullopt;
    }
    return report;
  }

 private:
  bool OneIn(int count) { return chance.Int(0, count) == 0; }
  Vec2 Anywhere() { return {chance.Float(0.03f, 0.97f), chance.Float(0.03f, 0.97f)}; }
  bool IsOnTheField() const {
    return InGameManager::Instance() && driver.Screen() == UIScreenID::HUD && time::Scale() > 0;
  }

  void Act() {
    // A random press here could quit the game, which IsGameWell counts as a failure.
    if (driver.Shows(kExitQuestion)) return driver.Back();
    // One draw from 0 to 99 picks the act. On the field, below 25 presses a control, 25 to 74 taps
    // or swipes evenly, 75 to 95 swipes, 96 to 98 goes back, and 99 sends the game to the
    // background and returns it.
    const int percent = chance.Int(0, 100);
    if (ui::IsTyping() && percent < 50) return TypeAnything();
    if (percent < (IsOnTheField() ? 25 : 70)) return PressAnyControl();
    if (percent < 75 && OneIn(2)) return driver.Tap(Anywhere());
    if (percent < 96) {
      const Vec2 from = Anywhere();
      return driver.Swipe(from, Lerp(from, Anywhere(), 0.6f));
    }
    if (percent < 99) return driver.Back();
    for (const bool inBackground : {true, false}) driver.GetEngine().SetPaused(inBackground);
  }

  void TypeAnything() {
    const char* text = kTypedTexts[chance.Int(0, Count(kTypedTexts))];
    for (int left = chance.Int(1, 6); left > 0; --left) driver.Type(text);
  }

  void PressAnyControl() {
    std::vector<ui::ControlInfo> controls = ui::Controls();
    // With one control left, three draws in four tap anywhere instead; with four or more, none do.
    // An empty list always leaves below, so the picks never draw from nothing.
    std::erase_if(controls, [](const ui::ControlInfo& control) { return control.covered || !control.interactable; });
    // Where there is little to press, as in a match, pressing it every time would never let a ball be bowled.
    if (chance.Int(0, 4) >= Count(controls)) return driver.Tap(Anywhere());
    const auto timesPressed = [&](int index) -> int& { return presses[{driver.Screen(), controls[index].name}]; };
    const int one = chance.Int(0, Count(controls)), other = chance.Int(0, Count(controls));
    // The less pressed of two random picks wins, which favours controls seldom tried: with counts
    // of 5 and 1, the second is chosen. Controls of the same name on one screen share a count.
    const int chosen = timesPressed(one) <= timesPressed(other) ? one : other;
    ++timesPressed(chosen);
    const Vec2 at = controls[chosen].touchPoint / Vec2(application::ScreenSize());
    driver.Tap(at);
    // The second tap goes to the same spot without another lookup, so it lands on whatever the
    // first one brought there.
    if (OneIn(8) && !driver.Shows(kExitQuestion)) driver.Tap(at);
  }

  bool PlaySpell() {
    report.modes.insert(EnumName(GameManager::Instance()->gameMode));
    Autoplay player(driver, OneIn(2) ? Skill::novice : Skill::expert, time::Frame());
    const int balls = chance.Int(1, kLongestSpellBalls + 1);
    // The spell ends after 1 to 12 balls, or sooner if the match goes away or the time runs out.
    const bool wentOn = player.PlayUntil(
        [&] { return Count(player.deliveries) >= balls || !InGameManager::Instance() || time::RealNow() >= endsAt; });
    report.deliveries += Count(player.deliveries);
    // IsGameWell does not run during a spell, so the time it took must not count as time without
    // change.
    changedAt = time::RealNow();
    return wentOn;
  }

  bool IsGameWell() {
    if (log::Count(log::Level::Error) > errorsBefore) return driver.Fail("an error was logged");
    if (application::IsQuitting()) return driver.Fail("the game quit without asking");
    // Visible texts are part of the comparison, so a changed score alone restarts the stuck clock.
    if (ScreenDump now = driver.Dump(); now != seen) {
      seen = std::move(now);
      changedAt = time::RealNow();
      report.screens.insert(seen.screen);
    }
    return time::RealNow() - changedAt <= kStuckSeconds || driver.Fail("nothing changes any more");
  }

  Driver& driver;
  RandomSource chance;
  MonkeyReport report;
  std::map<std::pair<UIScreenID, std::string>, int> presses;
  // Errors logged before the monkey was made are not held against the run.
  int errorsBefore = log::Count(log::Level::Error);
  ScreenDump seen;
  float changedAt = time::RealNow();
  float endsAt = 0;
};

}  // namespace

std::string MonkeyReport::ToJson() const {
  return nlohmann::ordered_json{{"deliveries", deliveries}, {"modes", modes}, {"screens", screens}}.dump();
}

std::optional<MonkeyReport> RunMonkey(Driver& driver, float seconds, uint64_t seed) {
  return Monkey(driver, seed).Run(seconds);
}

}  // namespace taviq

/*
 * Turns the lines of a script into actions on the driver. RunScript() reads and trims them;
 * RunLine() cuts off the first word, looks it up in kCommands and hands the rest to that command's
 * function as a Call, both as one text and as separate words. A command that returns false ends
 * the script, and RunScript() puts the line's number before the driver's reason. The autoplay
 * command chooses its player by what is going on: the drag race, the quiz or else a match. Reports
 * of single balls, answers and gear changes are printed as they happen, not gathered for the end.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <chrono>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "drive/autoplay.h"
#include "drive/bench.h"
#include "drive/contact_shots.h"
#include "drive/driver.h"
#include "drive/monkey.h"
#include "drive/quiz_play.h"
#include "drive/race_play.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "minigames/keeper_launcher.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

using Document = nlohmann::ordered_json;

/// One line of a script, about to be run.
struct Call {
  /// The words from `first` on as numbers, if there are from `least` to `most` of them.
  std::optional<std::vector<float>> Numbers(int least, int most, int first = 0) const {
    // An empty list and no list mean different things. For "expert", Numbers(0, 1, 1) skips the
    // word and gives an empty list, so the caller uses its default; for "expert x" it gives
    // nothing, which is a misuse, and so it does for "expert 1 2", which has one number too many.
    std::vector<float> numbers;
    for (int i = first; i < Count(words); ++i) {
      const std::optional<float> number = ParseFloat(words[i]);
      if (!number) return std::nullopt;
      numbers.push_back(*number);
    }
    return Count(numbers) >= least && Count(numbers) <= most ? std::optional(numbers) : std::nullopt;
  }
  // Gives the command's false result as well, so that callers can return it directly.
  bool Misused() const { return driver.Fail(fmt::format("usage: {}", usage)); }
  // Flushed at each line, so that whoever reads the output sees a result while the script is still
  // running. False if the stream could not take it.
  bool Print(const std::string& json) const { return static_cast<bool>(out << json << '\n' << std::flush); }

  Driver& driver;
  std::ostream& out;
  uint64_t seed;
  std::string_view usage;
  std::string text;  ///< All that follows the command.
  std::vector<std::string> words;
};

bool Wait(const Call& call) {
  const auto seconds = call.Numbers(1, 1);
  if (!seconds) return call.Misused();
  call.driver.Wait(seconds->front());
  return true;
}

bool UntilScreen(const Call& call) {
  // The screen's name is the first word, so the numbers start at the second.
  const auto seconds = call.Numbers(0, 1, 1);
  const auto screen = call.words.empty() ? std::nullopt : ParseEnum<UIScreenID>(call.words[0]);
  if (!seconds || !screen) return call.Misused();
  return call.driver.UntilScreen(*screen, seconds->empty() ? Driver::kPatienceSeconds : seconds->front());
}

bool Tap(const Call& call) {
  const auto at = call.Numbers(2, 2);
  if (!at) return call.Misused();
  call.driver.Tap({(*at)[0], (*at)[1]});
  return true;
}

bool Swipe(const Call& call) {
  const auto ends = call.Numbers(4, 4);
  if (!ends) return call.Misused();
  call.driver.Swipe({(*ends)[0], (*ends)[1]}, {(*ends)[2], (*ends)[3]});
  return true;
}

bool Type(const Call& call) {
  // Takes the text whole, so spaces between words are typed as they stand. Those at either end are
  // gone, as RunLine() has trimmed them.
  call.driver.Type(call.text);
  return true;
}

bool Back(const Call& call) {
  call.driver.Back();
  return true;
}

bool Pref(const Call& call) {
  // The value stays null if there is no such key, which is no failure. Here the key is all of the
  // text, and so may contain spaces, whereas set-pref takes only the first word.
  Document line{{"key", call.text}, {"value", nullptr}};
  if (const prefs::Value* value = prefs::Find(call.text))
    std::visit([&](const auto& held) { line["value"] = held; }, *value);
  // A stored string may hold bytes that are not valid UTF-8. By default dump() would throw on
  // them; this way it writes replacement characters instead.
  return call.Print(line.dump(-1, ' ', false, Document::error_handler_t::replace));
}

bool SetPref(const Call& call) {
  if (call.words.size() < 2) return call.Misused();
  const std::string& key = call.words[0];
  // Parsed from the text and not from the words, so that a JSON string keeps its spaces. Bad JSON
  // does not throw, but gives a discarded value, which fits none of the types below and ends as a
  // misuse.
  const Document value = Document::parse(call.text.substr(key.size()), nullptr, false);
  // Integers must be asked for first, since is_number() is true for them too. So 7 is stored as an
  // int, 7.0 as a float and "7" as a string, while true, null, lists and objects are refused.
  if (value.is_number_integer()) {
    prefs::SetInt(key, value.get<int>());
  } else if (value.is_number()) {
    prefs::SetFloat(key, value.get<float>());
  } else if (value.is_string()) {
    prefs::SetString(key, value.get<std::string>());
  } else {
    return call.Misused();
  }
  return true;
}

bool Monkey(const Call& call) {
  const auto seconds = call.Numbers(1, 1);
  if (!seconds) return call.Misused();
  // The seed goes in as it is, without the frame number that autoplay adds, so two monkey lines in
  // one script start from the same seed.
  const std::optional<MonkeyReport> report = RunMonkey(call.driver, seconds->front(), call.seed);
  return report && call.Print(report->ToJson());
}

/// For so many answers, or to the end of the quiz and back to the menu.
bool PlayQuiz(const Call& call, Skill skill, std::optional<int> answers) {
  // Two clocks run side by side: this one measures what the run costs in real time, and the
  // engine's measures how much game time went by.
  const auto wallStart = std::chrono::steady_clock::now();
  const float start = time::RealNow();
  QuizPlay player(call.driver, skill, call.seed + time::Frame());
  player.onAnswer = [&](const QuizAnswer& answer) { call.Print(answer.ToJson()); };
  if (!player.Play(answers)) return false;
  // The quiz has not ended when the asked number of answers came first. That is a success, but
  // there is no result to sum up.
  if (player.Result().empty()) return true;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  return call.Print(Document{{"result", player.Result()},
                             {"answered", player.answered},
                             {"right", player.right},
                             {"simulated_s", RoundToInt(time::RealNow() - start)},
                             {"wall_s", RoundToInt(wall.count() * 100) / 100.0}}
                        .dump());
}

/// To the finish of the drag race and back to the menu.
bool PlayRace(const Call& call, Skill skill) {
  // Timed by two clocks, as the quiz is. There is no check for an unfinished race, because the
  // race takes no limit and Play() returns true only once the main menu is back.
  const auto wallStart = std::chrono::steady_clock::now();
  const float start = time::RealNow();
  RacePlay rider(call.driver, skill, call.seed + time::Frame());
  rider.onShift = [&](const GearChange& change) { call.Print(change.ToJson()); };
  if (!rider.Play()) return false;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  return call.Print(Document{{"result", rider.result},
                             {"place", rider.place},
                             {"seconds", RoundToInt(rider.seconds * 100) / 100.0},
                             {"rank", rider.rank},
                             {"simulated_s", RoundToInt(time::RealNow() - start)},
                             {"wall_s", RoundToInt(wall.count() * 100) / 100.0}}
                        .dump());
}

bool PlayMatch(const Call& call) {
  // The number is checked before it is known what will be played. The quiz takes it as a number of
  // answers, and the race ignores it. A fraction is rounded, so 2.6 means 3.
  const auto balls = call.Numbers(0, 1, 1);
  const auto skill = call.words.empty() ? std::nullopt : ParseEnum<Skill>(call.words[0]);
  if (!balls || !skill) return call.Misused();
  const auto wallStart = std::chrono::steady_clock::now();
  const float start = time::RealNow();

  // The race and the quiz have players of their own, so both are ruled out before Autoplay is set
  // up.
  if (RacePlay::IsInRace()) return PlayRace(call, *skill);
  if (QuizPlay::IsInQuiz())
    return PlayQuiz(call, *skill, balls->empty() ? std::nullopt : std::optional(RoundToInt(balls->front())));

  // The frame number keeps a second autoplay in one script from repeating the first one's choices.
  Autoplay player(call.driver, *skill, call.seed + time::Frame());
  player.onDelivery = [&](const DeliveryReport& delivery) { call.Print(delivery.ToJson()); };
  player.onCatch = [&](const CatchReport& ball) { call.Print(ball.ToJson()); };
  if (!player.Play(balls->empty() ? std::nullopt : std::optional(RoundToInt(balls->front())))) return false;
  // Stopping after the asked number of balls, with the match still on, is a success without a
  // summary.
  if (!player.IsAtResult()) return true;
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  Document summary{{"result", Autoplay::Result()},
                   {"simulated_s", RoundToInt(time::RealNow() - start)},
                   {"wall_s", RoundToInt(wall.count() * 100) / 100.0}};
  // The keys from here on appear only where they apply, so a reader of the output must not count
  // on them.
  if (player.sawPoorConnection) summary["poor_connection"] = true;
  if (NetworkEventManager::IsInstatiated() && NetworkEventManager::IsMultiplayerMode())
    summary["longest_silence_s"] = RoundToInt(NetworkEventManager::Instance()->LongestSilenceSeconds() * 10) / 10.0;
  if (const Launcher* keeping = Launcher::Instance()) {
    summary["catches"] = keeping->GetScore();
    summary["place"] = keeping->Rank();
  }
  return call.Print(summary.dump());
}

bool Bench(const Call& call) {
  // Any second word other than "record" leaves this false, and the check of the length then
  // refuses the line: "bench 5 rec" has two words where one is expected.
  const bool records = call.words.size() == 2 && call.words[1] == "record";
  const std::optional<float> seconds = call.words.empty() ? std::nullopt : ParseFloat(call.words[0]);
  if (!seconds || call.words.size() != (records ? 2u : 1u)) return call.Misused();
  const std::optional<BenchReport> report = RunBench(call.driver, *seconds, records);
  return report && call.Print(report->ToJson());
}

bool ContactShots(const Call& call) {
  constexpr int kBalls = 30;
  const auto balls = call.Numbers(0, 1, 1);
  // The folder is the first word, so its path cannot contain a space. The count must be a number
  // if it is given, and is 30 if not.
  if (call.words.empty() || !balls) return call.Misused();
  return TakeContactShots(call.driver, call.words[0], balls->empty() ? kBalls : RoundToInt(balls->front()),
                          call.seed + time::Frame(), [&](const ContactShot& shot) { call.Print(shot.ToJson()); });
}

bool EdgeShots(const Call& call) {
  constexpr int kBalls = 36;
  const auto balls = call.Numbers(0, 1, 1);
  if (call.words.empty() || !balls) return call.Misused();
  return TakeEdgeShots(call.driver, call.words[0], balls->empty() ? kBalls : RoundToInt(balls->front()),
                       call.seed + time::Frame(), [&](const EdgeShot& shot) { call.Print(shot.ToJson()); });
}

// The usage does double duty: RunLine() finds the command by its first word, and Misused() shows
// all of it. So a command's name cannot be changed in one place and forgotten in the other.
struct Command {
  std::string_view usage;  ///< Its first word is the command's name.
  bool (*run)(const Call&);
};

// To add a command, add a line here; nothing else lists them. Commands that pass on call.text,
// such as press and shot, accept names with spaces. The lambdas capture nothing, which is what
// lets them become plain function pointers.
constexpr Command kCommands[] = {
    {"wait SECONDS", Wait},
    {"until-screen ID [SECONDS]", UntilScreen},
    {"until-text TEXT", [](const Call& call) { return call.driver.UntilText(call.text); }},
    {"press NAME", [](const Call& call) { return call.driver.Press(call.text); }},
    {"tap X Y", Tap},
    {"swipe X1 Y1 X2 Y2", Swipe},
    {"type TEXT", Type},
    {"back", Back},
    {"shot FILE", [](const Call& call) { return call.driver.Shot(call.text); }},
    {"dump", [](const Call& call) { return call.Print(call.driver.Dump().ToJson()); }},
    {"pref KEY", Pref},
    {"set-pref KEY JSON", SetPref},
    {"autoplay novice|expert [BALLS]", PlayMatch},
    {"monkey SECONDS", Monkey},
    {"bench SECONDS [record]", Bench},
    {"contact-shots FOLDER [BALLS]", ContactShots},
    {"edge-shots FOLDER [BALLS]", EdgeShots},
};

bool RunLine(Driver& driver, const std::string& line, std::ostream& out, uint64_t seed) {
  // The line comes in trimmed and not empty, so its first word is the name. From `swipe 1  2 3 4`
  // come the name "swipe", a text that keeps the double space, and four words without an empty one
  // among them.
  const std::string name = Split(line, ' ').front();
  const std::string text = Trim(line.substr(name.size()));
  for (const Command& command : kCommands)
    if (Split(command.usage, ' ').front() == name)
      return command.run({driver, out, seed, command.usage, text, SplitNonEmpty(text, ' ')});
  return driver.Fail("there is no such command");
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& out, uint64_t seed) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counts skipped lines too, so that the number in a failure fits the script as an editor shows
    // it.
    ++number;
    line = Trim(line);
    if (line.empty() || line.starts_with('#') || RunLine(driver, line, out, seed)) continue;
    // Quotes only the first line of the driver's reason, so that the message stays on one line.
    return driver.Fail(fmt::format("line {}: {}: {}", number, line, Split(driver.Failure(), '\n').front()));
  }
  return true;
}

}  // namespace taviq

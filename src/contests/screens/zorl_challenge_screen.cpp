/*
 * Lists the league challenges with their state, starts a chosen one, and offers one in a pop-up
 * after a delay. Both components hold a LeagueClock, which turns a start date and the server's
 * time into hours left; the sign of that number decides a row's lock, its time text and whether
 * the pop-up may offer it. The list belongs to the series manager and is passed around by
 * position, so a position is good only for the list it was found in. Completed ids come from the
 * save system. Both ways of starting end in StartLeagueChallenge.
 */
#include "contests/screens/zorl_challenge_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "framework/startup/server_time.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/series/series_mode_manager.h"

namespace taviq {

namespace {

constexpr float kPopUpDelaySeconds = 3;

// Strict on purpose: "2030/3/5/18/0/0" is read, while five parts, an empty part or "18h" give
// none, and so does a set of six numbers that DateTime finds invalid.
std::optional<DateTime> ReadStartDate(const std::string& text) {
  const std::vector<std::string> parts = Split(text, '/');
  if (parts.size() != 6) return std::nullopt;
  int values[6] = {};
  for (size_t i = 0; i < 6; ++i) {
    const std::string& part = parts[i];
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end must be compared too; without that "18h" would pass as 18.
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  }
  const DateTime date{values[0], values[1], values[2], values[3], values[4], values[5]};
  if (!date.IsValid()) return std::nullopt;
  return date;
}

const std::vector<Challenge>& LeagueList() {
  return SeriesModeManager::Instance()->GetSeriesChallengeList(SeriesName::ZorlChallenge);
}

// Loads the save on each call and returns a copy, so the caller's ids stay as they were if the
// saved list changes later.
std::vector<int> CompletedLeagueChallenges() {
  CustomChallengeSaveSystem& saved = *CustomChallengeSaveSystem::Instance();
  saved.LoadDominatorMode();
  return saved.zorlChallenges;
}

const std::optional<DateTime>& ServerNow() { return ServerTimerInfo::Instance()->serverDateTimeAtLaunch; }

bool IsCompleted(const std::vector<int>& completed, int id) {
  return std::find(completed.begin(), completed.end(), id) != completed.end();
}

// Creates the getter if the scene has none. The screen relies on that, while the pop-up merely
// refreshes a getter that it finds.
ServerTimerGetter& TimeGetter() {
  if (auto* getter = scenes::FindFirst<ServerTimerGetter>()) return *getter;
  return SceneObject::Create("serverTimerGetter").Add<ServerTimerGetter>();
}

}  // namespace

// ---- The league clock

std::optional<double> LeagueClock::HoursLeft(const std::string& startDate,
                                             const std::optional<DateTime>& serverNow) const {
  const std::optional<DateTime> start = ReadStartDate(startDate);
  if (!start || !serverNow) return std::nullopt;
  // The server's time is moved onto the league's clock before the two are compared. With the
  // default 10.5 hours, a server time of 00:00 counts as 10:30; a challenge that began at 09:30
  // that day has then used 1 of its 48 hours, and 47 are left.
  const double now = static_cast<double>(serverNow->ToUnix()) + offSetHour * 3600.0;
  const double begins = static_cast<double>(start->ToUnix());
  // The very second of the start still counts as not started.
  if (begins >= now) return 0.0;
  return (begins + lifeSpam * 3600.0 - now) / 3600.0;
}

std::string LeagueClock::TimeText(double hoursLeft) {
  // The exact comparison works because HoursLeft returns a literal 0 for a challenge that has not
  // begun.
  if (hoursLeft == 0) return "COMING SOON";
  if (hoursLeft < 0) return "CHALLENGE EXPIRED";
  // Floor cuts 47.999 to 47.99. The tiny addition makes up for binary fractions: 1.15 * 100 comes
  // out just below 115 and would otherwise be shown as 1.14.
  return fmt::format("END'S : {} hours", std::floor(hoursLeft * 100 + 1e-9) / 100);
}

std::optional<size_t> LeagueClock::AvailableChallenge(const std::vector<Challenge>& league,
                                                      const std::vector<int>& completed,
                                                      const std::optional<DateTime>& serverNow) const {
  if (!serverNow) return std::nullopt;
  std::optional<size_t> found;
  // Walks from the back and overwrites the find, so the lowest position wins, and yet every date
  // gets read. With -5, 20 and 0 hours left and nothing completed, it finds position 2, then 1,
  // and returns 1. An empty list ends the loop at once.
  for (size_t i = league.size(); i-- > 0;) {
    const std::optional<double> left = HoursLeft(league[i].challengeDate, serverNow);
    // One unreadable or empty date anywhere withdraws the whole answer, even if a later challenge
    // has already qualified.
    if (!left) return std::nullopt;
    if (*left >= 0 && !IsCompleted(completed, league[i].challengeID)) found = i;
  }
  return found;
}

// The position is not checked here: callers must pass one inside the current league list. Mode and
// index are set first because the start call itself is not told which challenge to play.
void StartLeagueChallenge(size_t position) {
  SeriesModeManager& series = *SeriesModeManager::Instance();
  series.SetSeriesMode(SeriesName::ZorlChallenge);
  series.SetSeriesModeCurrentIndex(static_cast<int>(position));
  series.StartSeriesMode(false);
}

// ---- The screen

void ZorlChallengeScreen::OnCreate() {
  MenuPage::OnCreate();
  TimeGetter();
}

// The league is refreshed before the rows are built from it. The rows use the server time already
// held, not the one requested here.
void ZorlChallengeScreen::OnEnable() {
  onEscape = [this] { onClosePopUp(); };
  SeriesModeManager::Instance()->RefreshLeague();
  TimeGetter().RefreshServerTime();  // serves the next opening
  RefreshChallengeList();
}

// Drops the escape handler, which holds a bare pointer to this screen.
void ZorlChallengeScreen::OnDisable() { onEscape = {}; }

void ZorlChallengeScreen::StepBack() { onClosePopUp(); }

void ZorlChallengeScreen::onClosePopUp() { UIScreenManager::Instance()->GoBack(); }

std::optional<double> ZorlChallengeScreen::GetRemainingHoursForChallenge(const std::string& startDate) const {
  return clock.HoursLeft(startDate, ServerNow());
}

// Rebuilds all rows from nothing. Without a template the holder is left empty, because the old
// rows are cleared first.
void ZorlChallengeScreen::RefreshChallengeList() {
  SceneObject* holder = Find("TasksHolder");
  if (!holder) return;
  ClearRows(*holder);
  if (!rowTemplate) return;
  const std::vector<Challenge>& league = LeagueList();
  const std::vector<int> completed = CompletedLeagueChallenges();
  for (const Challenge& challenge : league) {
    const std::string id = std::to_string(challenge.challengeID);
    SceneObject& row = AddRow(*rowTemplate, *holder, id);
    SceneObject* button = Child(&row, "Button");
    // OnClick finds the challenge by this name, so the button must carry the id. The rename has to
    // follow the lookup of "Button".
    if (button) button->name = id;
    WriteText(&row, "Title", challenge.storyTitle);
    WriteText(&row, "Desc", challenge.storyGameplay);
    WriteText(&row, "Reward", "REWARD : " + challenge.rewardItem);
    WriteText(&row, "Time", "");
    // All marks are hidden first, whatever the template shows, and the state below turns on those
    // that apply.
    for (const char* mark : {"Tick", "lock", "Notification"}) ShowChild(&row, mark, false);
    const bool isCompleted = IsCompleted(completed, challenge.challengeID);
    ShowChild(&row, "Tick", isCompleted);
    SetPressable(button, !isCompleted);
    // A challenge without a date has no window: its row shows no time and can be pressed until it
    // is completed.
    if (challenge.challengeDate.empty()) continue;
    const std::optional<double> left = GetRemainingHoursForChallenge(challenge.challengeDate);
    if (!left) {
      // Without a server time no date yields hours, so a warning is due only when there is one and
      // the date itself is at fault.
      if (ServerNow()) log::Warn("League challenge {} has an unreadable start date '{}'", id, challenge.challengeDate);
      continue;  // as for an empty date
    }
    WriteText(&row, "Time", LeagueClock::TimeText(*left));
    if (*left == 0) {
      ShowChild(&row, "lock", true);
      SetPressable(button, false);
    } else if (*left < 0) {
      // An expired challenge shows this mark only if the player missed it; a completed one keeps
      // just its tick.
      ShowChild(&row, "Notification", !isCompleted);
      SetPressable(button, false);
    }
  }
}

void ZorlChallengeScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "DailyBack") return onClosePopUp();
  const std::vector<Challenge>& league = LeagueList();
  // Ids are compared as text with the button's name. If two challenges shared an id, the first
  // would start; a name that matches none does nothing.
  for (size_t i = 0; i < league.size(); ++i)
    if (std::to_string(league[i].challengeID) == name) return StartLeagueChallenge(i);
}

// ---- The pop-up

void ZorlChallengePopUp::OnCreate() {
  if (SceneObject* panel = Child(this, "ZorlChallengePopup")) {
    // Hidden buttons are included, so the panel need not be showing to be wired.
    for (ui::Button* button : panel->GetAllInChildren<ui::Button>(Inactive::Include))
      button->clicked.Connect(this, [this, button = Ref<ui::Button>(button)] {
        if (button) OnClick(*button);
      });
  }
  if (!LeagueList().empty()) latestChallenge = LeagueList().back().challengeID;
  StartRoutine(WaitAndPopUP());
}

std::optional<double> ZorlChallengePopUp::GetRemainingHoursForChallenge(const std::string& startDate) const {
  if (auto* getter = scenes::FindFirst<ServerTimerGetter>()) getter->RefreshServerTime();  // for later calls
  return clock.HoursLeft(startDate, ServerNow());
}

std::optional<size_t> ZorlChallengePopUp::GetAvailablechallenge() const {
  if (auto* getter = scenes::FindFirst<ServerTimerGetter>()) getter->RefreshServerTime();  // for later calls
  return clock.AvailableChallenge(LeagueList(), CompletedLeagueChallenges(), ServerNow());
}

// The last challenge's id decides whether to announce, the first available one decides what is
// offered, and the two may differ. With 41 saved and 43 last in the list, the panel opens and 43
// is saved, so the next run stops.
Routine ZorlChallengePopUp::WaitAndPopUP() {
  co_await Seconds(kPopUpDelaySeconds);
  SeriesModeManager::Instance()->RefreshLeague();
  currentChallenge = GetAvailablechallenge();
  const std::vector<Challenge>& league = LeagueList();
  latestChallenge = league.empty() ? std::nullopt : std::optional(league.back().challengeID);
  // Leaving here saves nothing, so a challenge that cannot be offered yet may still be announced
  // on a later run.
  if (!showPopup || !latestChallenge || !currentChallenge) co_return;
  CustomChallengeSaveSystem& saved = *CustomChallengeSaveSystem::Instance();
  const int latest = *latestChallenge;
  // An installation that has announced nothing yet only remembers the newest: its first menu stays uncovered.
  if (!saved.HasZorlLatestChallengeID()) co_return saved.SetZorlLatestChallengeID(latest);
  // Relies on ids that grow: a new last challenge with a lower id is not announced.
  if (saved.GetZorlLatestChallengeID() >= latest) co_return;
  SceneObject* panel = Child(this, "ZorlChallengePopup");
  // The position is still in range, as the routine does not wait between finding it and using it.
  WriteText(panel, "gameplay", league[*currentChallenge].storyGameplay);
  SetActive(panel, true);
  saved.SetZorlLatestChallengeID(latest);
}

void ZorlChallengePopUp::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "yesBtn") {
    SetActive(Child(this, "ZorlChallengePopup"), false);
    // The list may have changed while the panel was open, so the position is checked again.
    if (currentChallenge && *currentChallenge < LeagueList().size()) StartLeagueChallenge(*currentChallenge);
  } else if (name == "noBtn") {
    SetActive(Child(this, "ZorlChallengePopup"), false);
  }
}

}  // namespace taviq

/*
 * Shows the daily challenges as one page with views that replace each other, and starts the task
 * that the player picks. `ShowView` is the way into each view: it records the state, empties that
 * view's list and books `RefreshList`, which fills it after a short delay. Rows carry their series
 * or task id as their object name, and `OnClick` reads the choice back from it.
 */
#include "frontend/pages/daily_challenge_screen.h"

#include "engine/core/ranges.h"
#include "engine/ui/text.h"
#include "modes/daily/daily_task_manager.h"

namespace taviq {
namespace {

constexpr float kRefreshDelaySeconds = 0.5f;
constexpr Color kLockedInk{0.5f, 0.5f, 0.5f};

DailyTaskManager& Daily() { return *DailyTaskManager::Instance(); }

ui::Text* LabelOf(SceneObject& row, std::string_view name) { return GlobalHelper::FindChild<ui::Text>(row, name); }

void FillTaskRow(SceneObject& row, const Challenge& task) {
  if (ui::Text* caption = LabelOf(row, "Caption")) {
    caption->SetText(task.GetStory() + "  -  " + task.challengeDate);
    caption->color = task.locked ? kLockedInk : colors::kWhite;
  }
  ui::SetText(LabelOf(row, "Desc"), task.GetStoryGameplay());
  // A locked task gets no tick, even if it is recorded as complete.
  SetActive(row.Find("Tick"), !task.locked && Daily().IsChallengeComplete(task.challengeID));
  SetActive(row.Find("Play"), false);
  SetActive(row.Find("TaskPlay"), !task.locked);
  SetActive(row.Find("lock"), task.locked);
  // The task loop in `OnClick` does not look at `locked`, so a locked task is held back here, by a
  // row that takes no press.
  if (auto* button = row.Get<ui::Button>()) button->SetInteractable(!task.locked);
}

}  // namespace

void DailyChallengeScreen::OnCreate() {
  MenuPage::OnCreate();
  ShowView(SubState::Series);
}

void DailyChallengeScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "DailyBack") {
    StepBack();
  } else if (currentState == SubState::Series && Includes(Daily().GetSeriesList(), name)) {
    // `RefreshTasksList` and the title read this, so it is set before the view changes.
    currentSelectedSeries = name;
    ShowView(SubState::Tasks);
  } else if (currentState == SubState::Tasks) {
    // Ids are compared as text: the row named "12" starts task 12, and a button with some other
    // name matches nothing.
    for (Challenge* task : Daily().GetChallengesBySeries(currentSelectedSeries))
      if (std::to_string(task->challengeID) == name) Daily().StartDailyChallenge(task, false);
  }
}

void DailyChallengeScreen::StepBack() {
  if (currentState == SubState::Tasks) return ShowView(SubState::Series);
  // Only a layout that has the countries view gets this extra step; elsewhere the series are the
  // outermost view and the page is left.
  if (currentState == SubState::Series && Find("CountriesView")) return ShowView(SubState::Countries);
  MenuPage::StepBack();
}

void DailyChallengeScreen::ShowView(SubState state) {
  // Returns before anything changes, so a missing view cannot leave the page blank.
  if (state == SubState::Countries && !Find("CountriesView")) return;
  // Set before `Holder` is called below, since that picks the list by the current state.
  currentState = state;
  SetActive(Find("SeriesView"), state == SubState::Series);
  SetActive(Find("TasksView"), state == SubState::Tasks);
  SetActive(Find("CountriesView"), state == SubState::Countries);
  ui::SetText(Find<ui::Text>("SeriesName"), currentSelectedSeries);
  if (SceneObject* holder = Holder()) ClearRows(*holder);
  // `RefreshList` only adds rows, so two pending calls would list everything twice. With views
  // changed at 0 s and again at 0.3 s, the first call is dropped and the list is filled once, at
  // 0.8 s.
  CancelInvoke(&DailyChallengeScreen::RefreshList);
  Invoke(&DailyChallengeScreen::RefreshList, kRefreshDelaySeconds);
}

SceneObject* DailyChallengeScreen::Holder() const {
  if (currentState == SubState::Countries) return nullptr;
  return Find(currentState == SubState::Series ? "SeriesHolder" : "TasksHolder");
}

void DailyChallengeScreen::RefreshList() {
  SceneObject* holder = Holder();
  if (!holder || !seriesPrefab || !taskPrefab) return;
  currentState == SubState::Series ? RefreshSeriesList(*holder) : RefreshTasksList(*holder);
}

void DailyChallengeScreen::RefreshSeriesList(SceneObject& holder) {
  for (const std::string& series : Daily().GetSeriesList()) {
    SceneObject& row = AddRow(*seriesPrefab, holder, series);
    const std::vector<Challenge*> tasks = Daily().GetChallengesBySeries(series);
    ui::SetText(LabelOf(row, "Caption"), series);
    // The series' text is taken from its first task. A series without tasks keeps the text of the
    // prefab.
    if (!tasks.empty()) ui::SetText(LabelOf(row, "Desc"), tasks.front()->description);
    SetActive(row.Find("Notification"), IsAnyUnCompletedTasksPresent(series));
  }
}

void DailyChallengeScreen::RefreshTasksList(SceneObject& holder) {
  for (const Challenge* task : Daily().GetChallengesBySeries(currentSelectedSeries))
    FillTaskRow(AddRow(*taskPrefab, holder, std::to_string(task->challengeID)), *task);
}

// False for a series with no tasks, which therefore gets no notification mark.
bool DailyChallengeScreen::IsAnyUnCompletedTasksPresent(std::string_view series) {
  return std::ranges::any_of(Daily().GetChallengesBySeries(series), [](const Challenge* task) {
    return !task->locked && !Daily().IsChallengeComplete(task->challengeID);
  });
}

}  // namespace taviq

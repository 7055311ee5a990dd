#pragma once

#include <string>

#include "frontend/menu_page.h"

namespace taviq {

/// The daily challenges: first their series, in "SeriesHolder", then the tasks of the chosen one, in "TasksHolder".
/// A row is named after its series or by its task's id.
class DailyChallengeScreen : public MenuPage {
 public:
  /// The views "SeriesView", "TasksView" and "CountriesView"; the last is optional.
  enum class SubState { Series, Tasks, Countries };

  DailyChallengeScreen() : MenuPage(UIScreenID::DailyChallengeScreen) {}

  void OnClick(ui::Button& button) override;
  /// Its rows appear half a second later.
  void ShowView(SubState state);
  /// Whether the series has a task that is open and not yet won.
  static bool IsAnyUnCompletedTasksPresent(std::string_view series);

  Ref<SceneObject> seriesPrefab, taskPrefab;

 private:
  void OnCreate() override;
  void StepBack() override;

  /// Of the present view; null when it has no list.
  SceneObject* Holder() const;
  void RefreshList();
  void RefreshSeriesList(SceneObject& holder);
  void RefreshTasksList(SceneObject& holder);

  SubState currentState = SubState::Series;
  std::string currentSelectedSeries;
};

}  // namespace taviq

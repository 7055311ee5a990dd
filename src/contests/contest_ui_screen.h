#pragma once

#include <string>
#include <utility>
#include <vector>

#include "contests/zorl_contest_manager.h"
#include "frontend/menu_page.h"

namespace taviq {

namespace ui {
class Image;
class Text;
class TextField;
class Toggle;
}  // namespace ui

/// One task of the contest screen's list: its title and its points.
class ContestTaskItem : public Component {
 public:
  void UpdateData(const ZorlContestManager::ContestTaskData& task);
  /// The social tasks have a background of their own.
  void SetBackgroundImage();

  ZorlContestManager::ContestTaskData data;
  Ref<ui::Text> descText, pointsText;
  std::string SocialBackground, OtherBackground;
};

/// A countdown of the weekly contest, or of its current day.
class ZorlContestTimerTextHandler : public Component {
 public:
  /// "05H:09M" under a day, "2 D : 03 H : 00 M" from a day on; a time below zero reads as none.
  static std::string FormatTime(float seconds);
  /// The contest's calendar as the manager holds it.
  struct Calendar {
    bool isContestRunning = false;
    int secondsLeft = -2;
    float secondsLeftLocal = 0;
    float currentDaySecondsLeftLocal = 0;
  };
  /// What the text should read now; nothing while the contest has not been told yet.
  static std::optional<std::string> TimerText(const Calendar& contest, bool isWeeklyTime);

  Ref<ui::Text> timerText;
  bool isWeeklyTime = true;

 private:
  void OnFrame() override;
};

/// The home of the weekly contest in the menu: the player's score, rank and day of the week, the daily reward, and
/// the group of ten tasks that holds the next one still to do. Pressing a task starts it.
class ContestUIScreen : public MenuPage {
 public:
  static constexpr const char* kDailyRewardKey = "ZorlDailyReward";
  /// Set once the player has put the e-mail prompt aside: it is not asked again.
  static constexpr const char* kEmailPutAsideKey = "ZorlEmailNotNow";
  static constexpr const char* kGamesServiceIdKey = "gamesServiceId";

  ContestUIScreen() : MenuPage(UIScreenID::ZorlContest) {}

  /// The first and one past the last task of the group to show: the first group of `perGroup` that holds a pending
  /// task. An empty range when none does.
  static std::pair<int, int> TaskGroup(const std::vector<ZorlContestManager::ContestTaskData>& tasks,
                                       const std::vector<int>& pending, int perGroup);
  /// The reward of `day` has not been claimed yet.
  static bool IsDailyRewardOpen(int day);
  static bool IsEmailAddress(const std::string& text);
  /// Starts the task as its type asks: a match, a scene, a screen or an invite.
  static void StartTask(const ZorlContestManager::ContestTaskData& task);
  static void StartContestChampionMode(const ZorlContestManager::ContestTaskData& task);
  /// The dominator challenge whose id the task names; nothing starts without one.
  static void StartContestDominatorMode(const ZorlContestManager::ContestTaskData& task);
  static void StartContestTestMatch(const ZorlContestManager::ContestTaskData& task);
  static void StartContestODIMatch(const ZorlContestManager::ContestTaskData& task);
  /// The invite task's result: reported, and closed by the task-end screen when it went out.
  static void OnInviteFreind(bool success);

  /// Starts a task that the player pressed; a video task first asks for the games service and the picture's button.
  void OnContestTaskItemClick(const ZorlContestManager::ContestTaskData& task);
  void OnLoggedIntoGamesService(bool success);

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;
  void OnPlayerContestInfoReceieved(const std::vector<int>& taskIds, const std::vector<int>& points, int rank);

  Ref<SceneObject> ChallengesBody, LeaderBoardBody, contestTasksParent, contestTaskPrefab;
  Ref<ui::Toggle> ChallengesToggle, LeaderBoardToggle;
  Ref<ui::Image> playerProfilePic;
  Ref<ui::Text> playerScore, playerRank, playerName;
  std::vector<Ref<ui::Toggle>> dayToggleList;
  Ref<SceneObject> claimButton, claimedText, FirstTimeVideoImage, loadingPanel, poorConnectionPanel, askEmailPopup;
  int counterLimit = 12;
  int currentDay = 0;
  int playerPointsEarned = 0;
  float counter = 0;
  bool startCounter = false;
  int noOfTaskToShow = 10;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StepBack() override;

  void ShowDailyReward();
  void LoadContestTasks();
  void LoadTask();
  void CreateTask(int first, int last);
  void ClearContestTasks();
  void StartLoadingCounter();
  void StopLoadingCounter();
  void ShowPoorConnectionPanel();
  void ShowEmailPrompt(bool shown);
  void PutEmailAside();
  void SubmitEmail();
  /// Shows the picture at `url` on `image`; the drawn one stays when it does not come.
  Routine LoadSprite(Ref<ui::Image> image, std::string url);

  std::string shownPictureUrl;
  Ref<SceneObject> rulesPicture;
  bool rulesWaiting = false;  ///< The rules picture is hidden only while the e-mail prompt is shown.
  std::optional<ZorlContestManager::ContestTaskData> videoTask;  ///< Waiting for the first-video picture's button.
};

}  // namespace taviq

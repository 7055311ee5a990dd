/*
 * Runs the contest screen: the task list, daily reward, e-mail prompt and countdown, and the start
 * of each kind of task. Opening the screen starts a loading timer and asks ZorlContestManager for
 * the player's completed tasks and points; the answer updates the manager, picks the first group
 * of tasks with one still pending, builds its rows and stops the timer. A click on a row leads to
 * StartTask, directly or through the video pop-up, and StartTask records the task in the manager
 * before handing it to the matching game mode, screen or service.
 */
#include "contests/contest_ui_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "contests/contest_panels.h"
#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "contests/video_record_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/main_menu/match_starts.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/onlined_connectivity.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using TaskData = ZorlContestManager::ContestTaskData;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void StartSeriesMatch(const TaskData& task) {
  if (!task.challenge) return log::Warn("Contest task {} has no match to play", task.taskId);
  SeriesModeManager& series = *SeriesModeManager::Instance();
  // The mode, the series and its index are all chosen before StartSeriesMode is called at the end,
  // which is passed none of them.
  GameManager::Instance()->gameMode = GameMode::Series;
  series.AddChallenge(SeriesName::ContestTask, *task.challenge);
  series.SetSeriesMode(SeriesName::ContestTask);
  series.SetSeriesModeCurrentIndex(0);
  series.StartSeriesMode(false);
}

void StartNationsMatch(const TaskData& task, GameMode mode) {
  GameManager& game = *GameManager::Instance();
  game.gameMode = mode;
  // Without a challenge, the teams and overs already in GameManager are used. A limit of 0
  // likewise leaves the number of overs alone.
  if (task.challenge) {
    game.teamA = GameManager::ConvertToNationEnums(task.challenge->playerNation);
    game.teamB = GameManager::ConvertToNationEnums(task.challenge->opponentNation);
    if (task.challenge->primaryConditions.oversLimit > 0)
      game.numberOfOvers = task.challenge->primaryConditions.oversLimit;
  }
  LoadRandomStadium();
}

}  // namespace

void ContestUIScreen::StartContestDominatorMode(const TaskData& task) {
  DominatorModeManager& dominator = *DominatorModeManager::Instance();
  // The target score field carries a dominator challenge's id here: a target of 12 finds the entry
  // whose challengeID is 12. Zero stands for no id and is refused below.
  const int id = task.challenge ? task.challenge->primaryConditions.targetScore : 0;
  const auto found = std::ranges::find_if(dominator.dominatorChallengeList,
                                          [id](const Challenge& challenge) { return challenge.challengeID == id; });
  if (id == 0 || found == dominator.dominatorChallengeList.end())
    return log::Warn("Contest task {} names no dominator challenge {}", task.taskId, id);
  // A pointer into the manager's own list is passed, not one to the task's challenge.
  dominator.StartDominatorMode(&*found);
}

void ContestUIScreen::StartContestChampionMode(const TaskData& task) {
  // Stored in the manager before the stadium loads; a task without a challenge sets it to 0, which
  // clears the target of an earlier task.
  ZorlContestManager::Instance()->championModeTargetScore =
      task.challenge ? task.challenge->primaryConditions.targetScore : 0;
  SetTimerModeConditions();
  LoadRandomStadium();
}

void ContestUIScreen::StartContestTestMatch(const TaskData& task) { StartNationsMatch(task, GameMode::TestMatch); }

void ContestUIScreen::StartContestODIMatch(const TaskData& task) { StartNationsMatch(task, GameMode::Exibition); }

// Works through singletons alone, as StartTask passes it on without a screen object. The manager
// hears of a failure too, but only a success opens the end screen.
void ContestUIScreen::OnInviteFreind(bool success) {
  ZorlContestManager::Instance()->OnTaskComplete(success);
  if (success) OpenScreen(UIScreenID::TaskEndScreen);
}

// ---- ContestTaskItem

void ContestTaskItem::UpdateData(const TaskData& task) {
  // Must come before SetBackgroundImage, which reads the task type from this copy.
  data = task;
  ui::SetText(descText, task.challenge ? task.challenge->storyTitle : std::string());
  ui::SetText(pointsText, "Points: " + std::to_string(task.reward));
}

void ContestTaskItem::SetBackgroundImage() {
  const bool social = data.type == ContestTaskType::SocialInvite || data.type == ContestTaskType::SocialShare;
  const std::string& picture = social ? SocialBackground : OtherBackground;
  if (picture.empty()) return;  // the drawn panel stays
  if (auto* image = Object().Get<ui::Image>()) image->SetPicture(picture);
}

// ---- ZorlContestTimerTextHandler

std::string ZorlContestTimerTextHandler::FormatTime(float seconds) {
  // Each unit is the remainder left by the next larger one, with seconds dropped. 93784 seconds
  // are 1563 whole minutes, leaving 3, and 26 whole hours, leaving 2, so the text is "1 D : 02 H :
  // 03 M". Below a day the short form is used: 3725 seconds give "01H:02M". Negative times count
  // as zero.
  const double t = std::max(0.0, static_cast<double>(seconds));
  const double totalMinutes = t / 60;
  const int minutes = static_cast<int>(std::fmod(totalMinutes, 60.0));
  const double totalHours = totalMinutes / 60;
  const int hours = static_cast<int>(std::fmod(totalHours, 24.0));
  const int days = static_cast<int>(totalHours / 24);
  if (days < 1) return fmt::format("{:02}H:{:02}M", hours, minutes);
  return fmt::format("{} D : {:02} H : {:02} M", days, hours, minutes);
}

// The running contest is tested first, so `secondsLeft` matters only between contests: exactly -1
// means none is planned, anything lower gives no text at all, and the rest is a countdown to the
// next start.
std::optional<std::string> ZorlContestTimerTextHandler::TimerText(const Calendar& contest, bool isWeeklyTime) {
  if (contest.isContestRunning) {
    if (isWeeklyTime) return "Contest ends in: \n" + FormatTime(contest.secondsLeftLocal);
    return FormatTime(contest.currentDaySecondsLeftLocal);
  }
  if (contest.secondsLeft == -1) return "No Contest Running";
  if (contest.secondsLeft < -1) return std::nullopt;
  return " New contest starts in:\n" + FormatTime(contest.secondsLeftLocal);
}

void ZorlContestTimerTextHandler::OnFrame() {
  const ZorlContestManager* contest = ZorlContestManager::Instance();
  if (!contest) return;
  const Calendar calendar{.isContestRunning = contest->isContestRunning,
                          .secondsLeft = contest->secondsLeft,
                          .secondsLeftLocal = contest->secondsLeftLocal,
                          .currentDaySecondsLeftLocal = contest->currentDaySecondsLeftLocal};
  // When there is no text to give, the label keeps what it last showed.
  if (std::optional<std::string> text = TimerText(calendar, isWeeklyTime)) ui::SetText(timerText, *text);
}

// ---- ContestUIScreen

std::pair<int, int> ContestUIScreen::TaskGroup(const std::vector<TaskData>& tasks, const std::vector<int>& pending,
                                               int perGroup) {
  const int count = static_cast<int>(tasks.size());
  // A group size of zero or less would never move the loop forward, so one is the least.
  perGroup = std::max(perGroup, 1);
  // Walks the tasks in fixed groups and returns the first holding a pending one, as a half-open
  // range. With seven tasks in groups of three and only the fifth pending, the group 0-2 is passed
  // over and {3, 6} comes back. The last group may be short: here it would be {6, 7}.
  for (int first = 0; first < count; first += perGroup) {
    const int last = std::min(first + perGroup, count);
    for (int i = first; i < last; ++i)
      if (Contains(pending, tasks[i].taskId)) return {first, last};
  }
  // An empty range, for no tasks or none pending, makes CreateTask add no rows.
  return {0, 0};
}

// Only the last claimed day is saved. A claim on day 3 closes day 3, and day 4 is open again
// because the numbers differ; with nothing saved, the stored day reads as 0.
bool ContestUIScreen::IsDailyRewardOpen(int day) { return SaveManager::GetInt(kDailyRewardKey, 0) != day; }

// Tests the form only: a dot and an at sign must both occur somewhere, and the text may end in
// neither. Empty text fails.
bool ContestUIScreen::IsEmailAddress(const std::string& text) {
  return text.find('.') != std::string::npos && text.find('@') != std::string::npos && !text.ends_with('.') &&
         !text.ends_with('@');
}

void ContestUIScreen::StartTask(const TaskData& task) {
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  // The task is recorded before any branch runs, because branches may report back to the manager
  // about the current task, as OnInviteFreind and the default case do.
  contest.currentTask = task;
  contest.isPlayingContestTask = true;
  UIScreenManager* screens = UIScreenManager::Instance();
  switch (task.type) {
    case ContestTaskType::SocialInvite:
      OmbrelSocial::Instance()->SocialInvite(&ContestUIScreen::OnInviteFreind);
      break;
    case ContestTaskType::SocialShare:
    case ContestTaskType::Gameplay:
      StartSeriesMatch(task);
      break;
    case ContestTaskType::VideoShare:
      StartSeriesMatch(task);
      // Recording is asked for only after the match has been set going.
      VideoRecordManager::Instance()->StartRecording();
      break;
    case ContestTaskType::ChallengeFriend:
      if (screens) screens->GoToScreen(UIScreenID::ChallengeFriends);
      break;
    case ContestTaskType::Multiplayer:
      GameManager::Instance()->gameMode = GameMode::MultiPlayer;
      WorldCup::currentTournament = TournamentType::WorldCup;
      // Straight to the lobby, as the menu's own way to play online goes; the eleven can be picked from there.
      if (screens) screens->GoToScreen(UIScreenID::Multiplayer);
      break;
    case ContestTaskType::SendGift:
      if (screens) screens->GoToScreen(UIScreenID::GiftScreen);
      break;
    case ContestTaskType::ChampionMode:
      StartContestChampionMode(task);
      break;
    case ContestTaskType::DonimatorMode:
      StartContestDominatorMode(task);
      break;
    case ContestTaskType::SuperSixesMode:
      if (task.challenge) SuperSixesModeManager::Instance()->StartSuperSixerModeAsAContestChallenge(*task.challenge);
      break;
    case ContestTaskType::StoryMode:
      if (task.challenge)
        StoryModeManager::Instance()->StartStoryModeAsContestChallenge(task.challenge->primaryConditions.targetScore);
      break;
    case ContestTaskType::Trivia:
      // Stored before the scene is loaded, so that the count is in the manager by then.
      contest.triviaQuestionCount = task.challenge ? task.challenge->primaryConditions.targetScore : 0;
      scenes::Load("Trivia_scene");
      break;
    case ContestTaskType::TestMatch:
      StartContestTestMatch(task);
      break;
    case ContestTaskType::ODI:
      StartContestODIMatch(task);
      break;
    default:
      // A type with no branch is reported as failed, since the task was already marked as being
      // played above.
      log::Warn("Contest task {} of type {} cannot start here", task.taskId, EnumName(task.type));
      contest.SetCurrentTaskFailed();
      break;
  }
}

void ContestUIScreen::OnCreate() {
  MenuPage::OnCreate();
  // Both are found by name once and kept; either may be null, which ShowEmailPrompt and StepBack
  // allow for.
  askEmailPopup = Find("AskEmailPopup");
  rulesPicture = Find("MegaContestRules");
}

void ContestUIScreen::OnEnable() {
  MenuPage::OnEnable();
  // Started before the request below, so that an answer arriving at once can still stop the timer.
  StartLoadingCounter();
  if (ChallengesToggle) ChallengesToggle->SetOn(true);
  if (LeaderBoardToggle) LeaderBoardToggle->SetOn(false);
  SetActive(ChallengesBody, true);
  SetActive(LeaderBoardBody, false);
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  currentDay = contest.currentDay;
  // Days count from 1 and toggles from 0, so day 3 switches on index 2 and the others off. A day
  // outside the list leaves the toggles as they are.
  if (currentDay >= 1 && static_cast<int>(dayToggleList.size()) >= currentDay)
    for (int i = 0; i < static_cast<int>(dayToggleList.size()); ++i)
      if (dayToggleList[i]) dayToggleList[i]->SetOn(i + 1 == currentDay);
  // Relies on `currentDay`, which has just been read from the manager.
  ShowDailyReward();
  contest.GetPlayerContestInfo(
      [self = Ref<ContestUIScreen>(this)](const std::vector<int>& ids, const std::vector<int>& points, int rank) {
        if (self) self->OnPlayerContestInfoReceieved(ids, points, rank);
      });
  // Asked only of a logged-in player who has given no address and has not put the question aside
  // before. Otherwise this call makes sure the prompt is hidden.
  ShowEmailPrompt(NetworkManager::Instance()->IsLoggedIn() && !contest.hasEmail &&
                  !SaveManager::GetBool(kEmailPutAsideKey));
  ui::SetText(playerName, contest.userData.name);
  const std::string& picture = contest.userData.imageUrl;
  if (!picture.empty() && picture != shownPictureUrl) StartRoutine(LoadSprite(playerProfilePic, picture));
}

Routine ContestUIScreen::LoadSprite(Ref<ui::Image> image, std::string url) {
  const http::Request request = http::Get(url, {.maxBytes = download_limits::kPictureBytes});
  co_await request.Finished();
  TexturePtr picture = request.Ok() ? Texture::FromBytes(request.Body()) : nullptr;
  if (!picture) co_return log::Warn("No picture of the player at {}; the drawn one stays", url);
  if (!image) co_return;
  image->texture = std::move(picture);
  // Set only once the picture is in place, so a failed download is tried again the next time the
  // screen opens.
  shownPictureUrl = url;
}

void ContestUIScreen::OnDisable() {
  if (LeaderBoardToggle) LeaderBoardToggle->SetOn(false);
  MenuPage::OnDisable();
}

void ContestUIScreen::OnFrame() {
  MenuPage::OnFrame();
  if (!startCounter) return;
  counter += time::Delta();
  if (counter < static_cast<float>(counterLimit)) return;
  // Stopping here shows the panel once per loading. An answer that comes later still hides it,
  // through StopLoadingCounter.
  startCounter = false;
  ShowPoorConnectionPanel();
}

void ContestUIScreen::ShowPoorConnectionPanel() { SetActive(poorConnectionPanel, true); }

void ContestUIScreen::StepBack() {
  // With the prompt open, stepping back answers the prompt instead of leaving the page, and counts
  // as putting it aside for good.
  if (askEmailPopup && askEmailPopup->ActiveSelf()) return PutEmailAside();
  MenuPage::StepBack();
}

void ContestUIScreen::ShowDailyReward() {
  const bool open = IsDailyRewardOpen(currentDay);
  SetActive(claimButton, open);
  SetActive(claimedText, !open);
}

void ContestUIScreen::OnPlayerContestInfoReceieved(const std::vector<int>& taskIds, const std::vector<int>& points,
                                                   int rank) {
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  contest.completedTasks = taskIds;
  // The total is summed here from the points of the separate tasks: 10, 20 and 5 show as "Score:
  // 35".
  playerPointsEarned = std::accumulate(points.begin(), points.end(), 0);
  contest.totalContestPointsEarned = playerPointsEarned;
  ui::SetText(playerScore, "Score: " + std::to_string(playerPointsEarned));
  ui::SetText(playerRank, "Rank:  " + (rank < 0 ? std::string("NA") : std::to_string(rank)));
  // The tasks may have come with this very reading: then they are listed at once.
  if (contest.totalTasks.empty()) contest.LoadContestTasks();
  // Still no tasks: the timer is left running, so the poor-connection panel appears when its limit
  // passes.
  if (contest.totalTasks.empty()) return;
  // The completed list has just changed, so the pending list must follow before TaskGroup reads
  // it.
  contest.UpdatePendingTasks();
  LoadContestTasks();
}

void ContestUIScreen::LoadContestTasks() {
  // Old rows go first, or a second answer would list the same tasks twice.
  ClearContestTasks();
  LoadTask();
  StopLoadingCounter();
}

void ContestUIScreen::LoadTask() {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  // Only one group is shown at a time; the next takes its place once every task of this one is
  // done.
  const auto [first, last] = TaskGroup(contest.totalTasks, contest.pendingTasksList, noOfTaskToShow);
  CreateTask(first, last);
}

void ContestUIScreen::CreateTask(int first, int last) {
  if (!contestTaskPrefab || !contestTasksParent) return;
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  for (int i = first; i < last; ++i) {
    const TaskData& task = contest.totalTasks[i];
    SceneObject& row = AddRow(*contestTaskPrefab, *contestTasksParent, "Task" + std::to_string(task.taskId));
    ContestTaskItem* item = row.Get<ContestTaskItem>();
    // The row's data and its background come in this order because the background depends on the
    // stored task.
    if (item) {
      item->UpdateData(task);
      item->SetBackgroundImage();
    }
    // A finished task stays in its group, marked as completed and closed to clicks, until the
    // whole group is done.
    const bool pending = Contains(contest.pendingTasksList, task.taskId);
    if (auto* button = row.Get<ui::Button>()) {
      button->SetInteractable(pending);
      // The handler holds its own copy of the task, so it does not depend on the manager's list,
      // which is replaced whenever the tasks are loaded again.
      button->clicked.Connect(this, [this, task] { OnContestTaskItemClick(task); });
    }
    SetActive(GlobalHelper::FindChildObject(row, "completed"), !pending);
  }
}

void ContestUIScreen::ClearContestTasks() {
  if (contestTasksParent) ClearRows(*contestTasksParent);
}

void ContestUIScreen::StartLoadingCounter() {
  // Starting from zero gives each opening of the screen the full time limit.
  counter = 0;
  startCounter = true;
  SetActive(poorConnectionPanel, false);
  SetActive(loadingPanel, true);
}

void ContestUIScreen::StopLoadingCounter() {
  startCounter = false;
  SetActive(poorConnectionPanel, false);
  SetActive(loadingPanel, false);
}

void ContestUIScreen::OnContestTaskItemClick(const TaskData& task) {
  if (!OnlinedConnectivity::IsNetReachable(true)) return;
  // Only a video task with its picture available takes the longer way; others start at once.
  if (task.type != ContestTaskType::VideoShare || !FirstTimeVideoImage) return StartTask(task);
  // A recorded match is the games service's: the player signs in to it first, then starts from the picture.
  videoTask = task;
  // The chosen task is already kept in `videoTask`, as the sign-in may finish much later and the
  // start button on the picture knows nothing of the row.
  OmbrelGames* games = OmbrelGames::Instance();
  if (games && games->IsLoggedIn()) return SetActive(FirstTimeVideoImage, true);
  if (!games) return log::Warn("No games service to record the video task with");
  games->Activate(
      [self = Ref<ContestUIScreen>(this)](bool success) {
        // The screen may be gone when the sign-in ends, hence the check on the reference.
        if (self) self->OnLoggedIntoGamesService(success);
      },
      false);
}

void ContestUIScreen::OnLoggedIntoGamesService(bool success) {
  // After a failed sign-in the picture stays hidden, and another click on the row begins again.
  if (!success) return;
  SaveManager::SetString(kGamesServiceIdKey, OmbrelGames::Instance()->GetUserId());
  SetActive(FirstTimeVideoImage, true);
}

void ContestUIScreen::ShowEmailPrompt(bool shown) {
  // One pop-up at a time: the rules picture waits behind the prompt, and comes back when it goes.
  if (shown && rulesPicture && rulesPicture->ActiveSelf()) {
    // Set only when the prompt itself hides the picture, so a picture that the player had already
    // put away is not brought back.
    rulesWaiting = true;
    SetActive(rulesPicture, false);
  } else if (!shown && std::exchange(rulesWaiting, false)) {
    SetActive(rulesPicture, true);
  }
  SetActive(askEmailPopup, shown);
}

void ContestUIScreen::PutEmailAside() {
  // Saved, so that OnEnable does not ask again on later visits.
  SaveManager::SetBool(kEmailPutAsideKey, true);
  ShowEmailPrompt(false);
}

void ContestUIScreen::SubmitEmail() {
  auto* field = askEmailPopup ? GlobalHelper::FindChild<ui::TextField>(*askEmailPopup, "EmailField") : nullptr;
  const std::string text = field ? field->GetText() : std::string();
  if (!IsEmailAddress(text)) return SetActive(GlobalHelper::FindChildObject(*askEmailPopup, "ErrorNoEmail"), true);
  // Reached only by text that passed the check; other input leaves the prompt open with its error
  // showing.
  ZorlContestManager::Instance()->UpdateUserEmail(text);
  ShowEmailPrompt(false);
}

void ContestUIScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  // Buttons are told apart by their object names, so renaming one in the scene cuts it off from
  // its action.
  const std::string& name = button.Object().name;
  if (name == "Close" || name == "OkBtn") {
    UIScreenManager::Instance()->GoBack();
  } else if (name == "LastWeeksWinners") {
    UIScreenManager::Instance()->GoToScreen(UIScreenID::LastWeeksWinnerScreen);
  } else if (name == "Claim") {
    // A press when this day is already stored pays nothing and only redraws the button and the
    // label.
    if (!IsDailyRewardOpen(currentDay)) return ShowDailyReward();
    const ZorlContestManager& contest = *ZorlContestManager::Instance();
    StoreManager::Instance()->AddCoins(contest.dailyRewardValue);
    SaveManager::SetInt(kDailyRewardKey, contest.currentDay);
    ShowDailyReward();
  } else if (name == "ZorlContestTerms" || name == "ZorlContestInfo") {
    // Must be set before the screen changes, because the terms page reads it as it is enabled.
    ZorlContestTermsUI::showTerms = name == "ZorlContestTerms";
    UIScreenManager::Instance()->GoToScreen(UIScreenID::ZorlContestTermsAndInfo);
  } else if (name == "EmailSubmit") {
    SubmitEmail();
  } else if (name == "EmailClose") {
    PutEmailAside();
  } else if (name == "StartVideoTask") {
    SetActive(FirstTimeVideoImage, false);
    // The kept task is emptied as it is taken, so a second press finds nothing to start.
    if (videoTask) StartTask(*std::exchange(videoTask, std::nullopt));
  } else if (name == "VideoTaskClose") {
    SetActive(FirstTimeVideoImage, false);
    // Dropping the task means that the picture's start button has nothing left to begin.
    videoTask.reset();
  }
}

void ContestUIScreen::OnValueChange(ui::Toggle& toggle, bool value) {
  // Only the toggle being switched on chooses what is shown; the one going off is ignored, so each
  // pair changes once.
  if (!value) return;
  if (toggle.Object().name == "TopBoard" || toggle.Object().name == "NearBoard") {
    const bool top = toggle.Object().name == "TopBoard";
    SetActive(Find("TopList"), top);
    SetActive(Find("NearList"), !top);
    return;
  }
  const bool tasks = toggle.Object().name == "Challenges";
  // Any other toggle, such as those of the days, changes neither body.
  if (!tasks && toggle.Object().name != "LeaderBoardsORREwards") return;
  SetActive(ChallengesBody, tasks);
  SetActive(LeaderBoardBody, !tasks);
}

}  // namespace taviq

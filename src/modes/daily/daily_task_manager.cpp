/*
 * Fetches the daily challenges from the content server, starts them and records which ids were
 * won. The download runs as a routine and passes its body to ReadTextIntoJSon(), which stores the
 * tasks in `everyTask` and points `tasksList` at them. The series queries filter that list by
 * title, and the next task is looked up under the title of the current one. The won ids are not
 * cached: each query parses them from the save data again.
 */
#include "modes/daily/daily_task_manager.h"

#include <utility>

#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "framework/downloads/content_links.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_consts.h"
#include "framework/game_mode.h"
#include "modes/challenges/challenge_launch.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

constexpr const char* kServerPath = "taviq/DailyChallenge.json";
constexpr const char* kCompletedTasksKey = "D@ilyCh@llenge5List";

}  // namespace

void DailyTaskManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  GetLiveChallenges();
}

void DailyTaskManager::OnFrame() {
  // Nothing here clears `currentTask` after a match, so the mode check keeps it from being
  // advanced while another mode is played.
  if (currentTask && IsMode(GameMode::DailyChallenge)) currentTask->UpdateProgress();
}

void DailyTaskManager::GetLiveChallenges() { StartRoutine(LoadFromServer()); }

Routine DailyTaskManager::LoadFromServer() {
  const http::Request request = http::Get(ContentLink(kServerPath), {.maxBytes = download_limits::kChallengeListBytes});
  co_await request.Finished();
  if (request.Ok())
    ReadTextIntoJSon(request.Body());
  else
    log::Info("No daily challenges: {}", request.Error());
}

void DailyTaskManager::ReadTextIntoJSon(std::string_view text) {
  std::vector<Challenge> tasks = ReadChallengeList(Json::Parse(text), ChallengeKind::Daily);
  // An empty result leaves the earlier tasks and `isLoaded` as they were.
  if (tasks.empty()) return log::Warn("The daily challenges do not read");
  // Only the pointers are dropped. A deque does not move its elements when it grows at the end, so
  // `currentTask` and pointers handed out earlier still lead to live challenges.
  tasksList.clear();
  for (Challenge& task : tasks) tasksList.push_back(&everyTask.emplace_back(std::move(task)));
  isLoaded = true;
}

std::vector<std::string> DailyTaskManager::GetSeriesList() const {
  std::vector<std::string> names;
  for (const Challenge* task : tasksList)
    if (!Includes(names, task->storyTitle)) names.push_back(task->storyTitle);
  return names;
}

std::vector<Challenge*> DailyTaskManager::GetChallengesBySeries(std::string_view series) const {
  std::vector<Challenge*> tasks = tasksList;
  std::erase_if(tasks, [series](const Challenge* task) { return task->storyTitle != series; });
  return tasks;
}

void DailyTaskManager::StartDailyChallenge(Challenge* task, bool isInGame) {
  if (!task) return;
  // The old task is fetched in the same step that replaces it, because the scene loader needs it
  // as the previous challenge when the start comes from within a match.
  const Challenge* previous = std::exchange(currentTask, task);
  ChallengeManager::Instance()->currentChallenge = task;  // which the shared challenge displays follow
  SetUpChallengeMatch(GameMode::DailyChallenge, *task);
  LoadChallengeScene(*task, isInGame ? previous : nullptr);
}

Challenge* DailyTaskManager::NextTask() const {
  if (!currentTask) return nullptr;
  // After id 12 only id 13 of the same title will do, wherever it stands in the newest list; a gap
  // in the ids ends the series. The null that follows makes StartNextChallenge() do nothing.
  for (Challenge* task : GetChallengesBySeries(currentTask->storyTitle))
    if (task->challengeID == currentTask->challengeID + 1) return task;
  return nullptr;
}

void DailyTaskManager::OnFinishChallenge() {
  if (currentTask) AddToCompletedChallengeList(currentTask->challengeID);
}

bool DailyTaskManager::IsChallengeComplete(int id) const { return Includes(GetCompletedChallengeList(), id); }

std::vector<int> DailyTaskManager::GetCompletedChallengeList() const {
  return ParseIds(SaveManager::GetString(kCompletedTasksKey));
}

void DailyTaskManager::AddToCompletedChallengeList(int id) {
  std::vector<int> ids = GetCompletedChallengeList();
  // Ids stand in the order of their first wins, and a repeated win writes the same list again.
  if (!Includes(ids, id)) ids.push_back(id);
  SaveManager::SetString(kCompletedTasksKey, Join(ids, "_"));
}

int DailyTaskManager::TaskCurrentIndex() const { return SaveManager::GetInt(Prefs::kTaskModeId); }

void DailyTaskManager::SetTaskCurrentIndex(int index) { SaveManager::SetInt(Prefs::kTaskModeId, index); }

}  // namespace taviq

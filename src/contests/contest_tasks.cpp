/*
 * Turns the contest's task and reward files into the data that ZorlContestManager works with. The
 * manager's two load methods clear their lists and call the loader, which reads a file's text,
 * parses it and passes the JSON to a reader free of any shared state. Tasks come back as a list
 * with their challenges attached, while rewards are written into the manager's fields, after which
 * the manager recomputes the pending tasks or starts the reward pictures.
 */
#include "contests/contest_tasks.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "modes/challenges/challenge.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

using TaskType = ContestTaskType;

/// These go on from the situation of a match under way; the others start from nothing.
bool ContinuesAMatch(TaskType type) {
  // The answer decides two things in ReadTaskChallenge: that both sides must be named, and that
  // the target and overs stay as ReadChallenge worked them out.
  return type == TaskType::SocialShare || type == TaskType::VideoShare || type == TaskType::Gameplay ||
         type == TaskType::ChampionMode || type == TaskType::ODI;
}

// A missing file and an empty one both give nullopt, so callers parse only text that has something
// in it.
std::optional<std::string> ReadFile(const char* path) {
  const std::optional<std::string> text = files::Read(path);
  if (!text) {
    log::Info("DATA MANAGER : {}/{} File not found, going offline", files::DataFolder(), path);
    return std::nullopt;
  }
  if (text->empty()) {
    log::Info("No data available for Contest tasks.");
    return std::nullopt;
  }
  return text;
}

/// A batting order of "null" is none at all.
Json WithoutNullOrder(const Json& record) {
  if (record["BattingOrder"].String() != "null") return record;
  // The record is rebuilt from its own text with the one field changed; the ordered type keeps the
  // other fields in their order.
  nlohmann::ordered_json copy = nlohmann::ordered_json::parse(record.Dump());
  copy["BattingOrder"] = "";
  return Json::Parse(copy.dump());
}

std::shared_ptr<Challenge> ReadTaskChallenge(const Json& record, const ZorlContestManager::ContestTaskData& task) {
  // Tasks without a match skip ReadChallenge, so they need no teams or batting order, only an id,
  // a type and texts.
  if (!task.IsMatchType()) {
    auto challenge = std::make_shared<Challenge>(ChallengeKind::Series);
    challenge->challengeID = task.taskId;
    challenge->challengeType = ReadChallengeType(record["ChallengeType"].String());
    challenge->storyTitle = record["Title"].String();
    challenge->storyGameplay = record["Gameplay"].String();
    // For trivia this is the number of questions, which ContestUIScreen::StartTask passes on to
    // the manager.
    if (task.type == TaskType::Trivia) challenge->primaryConditions.targetScore = ReadWholeNumber(record["TS"]);
    return challenge;
  }
  std::optional<Challenge> read = ReadChallenge(WithoutNullOrder(record), ChallengeKind::Series);
  if (!read) return nullptr;
  // Those that play a match of their own need both sides; the others take their sides from their own lists.
  const bool needsSides = ContinuesAMatch(task.type) || task.type == TaskType::TestMatch;
  if (needsSides && (read->playerNation == StoryModeNations::None || read->opponentNation == StoryModeNations::None))
    return nullptr;
  auto challenge = std::make_shared<Challenge>(std::move(*read));
  // For a dominator task, for instance, the target is the id that StartContestDominatorMode looks
  // up, so a value worked out for a match would find the wrong challenge.
  if (!ContinuesAMatch(task.type)) {
    // These read the target and the overs as they stand: an id, or a count of their own.
    challenge->primaryConditions.targetScore = ReadWholeNumber(record["TS"]);
    challenge->primaryConditions.oversLimit = ReadWholeNumber(record["OL"]);
  }
  return challenge;
}

}  // namespace

bool ZorlContestManager::ContestTaskData::IsMatchType() const {
  return ContinuesAMatch(type) || type == TaskType::DonimatorMode || type == TaskType::SuperSixesMode ||
         type == TaskType::StoryMode || type == TaskType::TestMatch;
}

std::vector<ZorlContestManager::ContestTaskData> ReadContestTasks(const Json& document) {
  std::vector<ZorlContestManager::ContestTaskData> tasks;
  if (!document.IsArray()) return tasks;
  for (const Json& record : document.Items()) {
    ZorlContestManager::ContestTaskData task;
    task.taskId = ReadWholeNumber(record["ID"]);
    task.SetContestTaskType(record["TaskType"].String());
    task.reward = ReadWholeNumber(record["Reward"]);
    // Only tasks already accepted count: if the first record with id 5 fails to read, a later one
    // with id 5 is still taken.
    if (std::ranges::any_of(tasks, [&](const auto& earlier) { return earlier.taskId == task.taskId; })) {
      log::Warn("Skipping a contest task whose id {} is taken", task.taskId);
      continue;
    }
    std::shared_ptr<Challenge> challenge = ReadTaskChallenge(record, task);
    if (!challenge) {
      log::Warn("Skipping a contest task that does not read: {}", record.Dump());
      continue;
    }
    // The reward is joined to the gameplay text on a line of its own; a reward of 50 adds "Reward:
    // 50 Contest Points".
    challenge->story = challenge->storyGameplay + "\nReward: " + std::to_string(task.reward) + " Contest Points";
    task.challenge = std::move(challenge);
    tasks.push_back(std::move(task));
  }
  return tasks;
}

ContestRewards ReadContestRewards(const Json& document) {
  ContestRewards rewards;
  // A document that is no array gives empty lists and the default daily figures.
  if (!document.IsArray()) return rewards;
  int position = 0;
  for (const Json& entry : document.Items()) {
    // Meaning comes from position alone. With seven entries, the first is the daily reward, the
    // next three are this week's tiers and the last three are last week's pictures, so an entry
    // inserted early shifts all that follow.
    if (position == 0) {
      rewards.dailyRewardPoints = ReadWholeNumber(entry["ContestPoints"]);
      rewards.dailyRewardValue = ReadWholeNumber(entry["Reward"]);
    } else if (position <= 3) {
      // For a tier this field is text naming the places, not a number as in the daily entry.
      rewards.weeklyRewardRanks.push_back(entry["ContestPoints"].String());
      rewards.weeklyRewardImageUrlList.push_back(entry["Reward"].String());
    } else {
      rewards.previousWeekRewardImageUrlList.push_back(entry["Reward"].String());
    }
    ++position;
  }
  return rewards;
}

std::vector<ZorlContestManager::ContestTaskData> ZorlContestTaskLoader::UpdateContestTasksFromJSON(
    std::vector<int>& ids) {
  const std::optional<std::string> text = ReadFile(kTasksFile);
  if (!text) return {};
  std::vector<ZorlContestManager::ContestTaskData> tasks = ReadContestTasks(Json::Parse(*text));
  // Ids are appended and never cleared here, so a caller wanting only these must pass an empty
  // list.
  for (const auto& task : tasks) ids.push_back(task.taskId);
  return tasks;
}

void ZorlContestTaskLoader::LoadContestRewards() {
  const std::optional<std::string> text = ReadFile(kRewardsFile);
  // The manager has cleared its three lists before this call, so without a file they stay empty
  // while the daily figures keep their earlier values.
  if (!text) return;
  const ContestRewards rewards = ReadContestRewards(Json::Parse(*text));
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  contest.dailyRewardPoints = rewards.dailyRewardPoints;
  contest.dailyRewardValue = rewards.dailyRewardValue;
  contest.weeklyRewardRanks = rewards.weeklyRewardRanks;
  contest.weeklyRewardImageUrlList = rewards.weeklyRewardImageUrlList;
  contest.previousWeekRewardImageUrlList = rewards.previousWeekRewardImageUrlList;
}

void ZorlContestManager::LoadContestTasks() {
  // Cleared first because the loader appends; UpdatePendingTasks then goes over the fresh list.
  pendingTasksList.clear();
  totalTasks = ZorlContestTaskLoader::Instance()->UpdateContestTasksFromJSON(pendingTasksList);
  UpdatePendingTasks();
}

void ZorlContestManager::LoadContestRewards() {
  weeklyRewardRanks.clear();
  weeklyRewardImageUrlList.clear();
  previousWeekRewardImageUrlList.clear();
  ZorlContestTaskLoader::Instance()->LoadContestRewards();
  // Comes last, once the address lists are filled.
  LoadRewardImages();
}

}  // namespace taviq

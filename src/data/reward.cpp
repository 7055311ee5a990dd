/*
 * Reads rewards with their targets from a document and tracks each target from not completed
 * through unclaimed to collected. Reach marks targets, Claim pays them out one at a time in order,
 * and the status text carries the progress between runs. ReadRewards must come before
 * ApplyRewardStatuses, which only fills in rewards that already exist.
 */
#include "data/reward.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"

namespace taviq {
namespace {

using Status = RewardCompletionStatus;

int CountWithStatus(const std::vector<RewardSubTask>& targets, Status status) {
  return static_cast<int>(std::ranges::count(targets, status, &RewardSubTask::statusCompletion));
}

/// The enumeration's order puts "HalfCenturies" ahead of "Centuries".
RewardType ReadRewardType(std::string_view text) {
  for (const RewardType type : EnumValues<RewardType>())
    if (Contains(text, EnumName(type))) return type;
  log::Warn("Unknown reward type \"{}\"", text);
  return RewardType::Login;
}

std::optional<RewardSubTask> ReadTarget(const Json& record, int number) {
  const std::string key = "Target_" + std::to_string(number);
  // All four fields, such as "Target_2" and "Target_2_XP", must have text. One gap drops this
  // target, but not the reward's others.
  for (const char* suffix : {"", "_Desc", "_Reward", "_XP"}) {
    if (!record[key + suffix].String().empty()) continue;
    log::Warn("Reward {} lacks {}{}", record["ID"].Int(), key, suffix);
    return std::nullopt;
  }
  return RewardSubTask{record[key].Int(), record[key + "_Desc"].String(), record[key + "_Reward"].Int(),
                       record[key + "_XP"].Int()};
}

// The digits are the enumerators' numbers as RewardStatusText writes them. Anything else,
// including a missing field, counts as not completed.
Status ReadStatus(std::string_view digit) {
  if (digit == "2") return Status::RewardCollected;
  return digit == "1" ? Status::CompletedAndUnclaimed : Status::NotCompleted;
}

}  // namespace

void RewardItemTemplate::Reach(int count) {
  // One call can complete several targets: with 10, 50 and 100, a count of 60 marks the first two.
  // Collected targets are left alone, so repeated calls do not pay again.
  for (RewardSubTask& task : subTasks)
    if (task.statusCompletion == Status::NotCompleted && task.target <= count)
      task.statusCompletion = Status::CompletedAndUnclaimed;
}

std::optional<int> RewardItemTemplate::Claim() {
  // Relies on the reward having at least one target, which ReadRewards ensures.
  RewardSubTask& task = subTasks[currentSubTaskIndex];
  if (task.statusCompletion != Status::CompletedAndUnclaimed) return std::nullopt;
  task.statusCompletion = Status::RewardCollected;
  // The index stays on the last target once that is collected, so a further claim returns nothing.
  // `task` still refers to the target just paid.
  if (HasIndex(subTasks, currentSubTaskIndex + 1)) ++currentSubTaskIndex;
  return task.rewardOnComplete;
}

int RewardItemTemplate::UnclaimedCount() const { return CountWithStatus(subTasks, Status::CompletedAndUnclaimed); }

std::vector<RewardItemTemplate> ReadRewards(const Json& document) {
  std::vector<RewardItemTemplate> rewards;
  for (const Json& record : document.Items()) {
    RewardItemTemplate reward;
    reward.rewardID = record["ID"].Int();
    reward.rewardType = ReadRewardType(record["RewardType"].String());
    reward.title = record["Title"].String();
    // Targets are numbered from 1 in the document.
    for (int number = 1; number <= record["Total_Targets"].Int(); ++number)
      if (const std::optional<RewardSubTask> target = ReadTarget(record, number)) reward.subTasks.push_back(*target);
    // A reward without a usable target is dropped, since Claim and the index below need one to
    // point at.
    if (!reward.subTasks.empty()) rewards.push_back(std::move(reward));
  }
  return rewards;
}

std::string RewardStatusText(const std::vector<RewardItemTemplate>& rewards) {
  std::vector<std::string> entries;
  for (const RewardItemTemplate& reward : rewards) {
    std::vector<int> fields = {reward.rewardID};
    for (const RewardSubTask& task : reward.subTasks) fields.push_back(ToInt(task.statusCompletion));
    entries.push_back(Join(fields, "_"));
  }
  return Join(entries, ",");
}

void ApplyRewardStatuses(std::string_view text, std::vector<RewardItemTemplate>& rewards) {
  std::vector<std::string> entries = Split(text, ',');
  // Entries are matched by position, not by the id they carry, so the rewards must stand in the
  // order in which they were written. Missing entries become empty and surplus ones are cut.
  entries.resize(rewards.size());
  for (int position = 0; position < Count(rewards); ++position) {
    RewardItemTemplate& reward = rewards[position];
    std::vector<std::string> fields = Split(entries[position], '_');
    fields.resize(reward.subTasks.size() + 1);  // the id stands first
    for (int i = 0; i < Count(reward.subTasks); ++i) reward.subTasks[i].statusCompletion = ReadStatus(fields[i + 1]);
    // Claims go in order, so the number collected is the index of the next target. "4_2_1_0" gives
    // 1; with all three collected, 3 is held to 2, the last index.
    reward.currentSubTaskIndex =
        std::min(CountWithStatus(reward.subTasks, Status::RewardCollected), Count(reward.subTasks) - 1);
  }
}

}  // namespace taviq

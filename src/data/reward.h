#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "framework/enums.h"

namespace taviq {

enum class RewardCompletionStatus { NotCompleted, CompletedAndUnclaimed, RewardCollected };

struct RewardSubTask {
  int target = 0;
  std::string targetDesc;
  int rewardOnComplete = 0;  ///< coins
  int xpOnComplete = 0;
  RewardCompletionStatus statusCompletion = RewardCompletionStatus::NotCompleted;
};

/// A milestone reward: one kind of achievement with rising targets, which are claimed in order.
struct RewardItemTemplate {
  /// Makes every target up to `count` claimable.
  void Reach(int count);
  /// Collects the current target and returns its coins; nothing unless it is claimable.
  std::optional<int> Claim();
  int UnclaimedCount() const;

  int rewardID = 0;
  RewardType rewardType = RewardType::Login;
  std::string title;
  std::vector<RewardSubTask> subTasks;  ///< never empty
  int currentSubTaskIndex = 0;          ///< the target shown; it stays on the last one
};

/// The rewards of a document. An incomplete target, and a reward left without any, is skipped.
std::vector<RewardItemTemplate> ReadRewards(const Json& document);

/// "id_status_status,id_status": one digit per target.
std::string RewardStatusText(const std::vector<RewardItemTemplate>& rewards);
/// Entries go by position, not by id. Whatever the text lacks is not completed.
void ApplyRewardStatuses(std::string_view text, std::vector<RewardItemTemplate>& rewards);

}  // namespace taviq

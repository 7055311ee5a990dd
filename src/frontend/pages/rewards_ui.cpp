/*
 * Builds the rewards list from `RewardSystem` and passes claims back to it. Each row shows the
 * reward's current step measured against the player's career total. A claim goes out by the id
 * written in the row, and the `rewardClaimed` signal then rebuilds the whole list, so no row is
 * updated by hand. The social buttons are set apart from this, by whether the player is logged in.
 */
#include "frontend/pages/rewards_ui.h"

#include <fmt/core.h>

#include "contests/ombrel_social.h"
#include "data/player_stats.h"
#include "data/reward_system.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_pop_up_manager.h"

namespace taviq {
namespace {

void Write(SceneObject& row, std::string_view label, std::string_view text) {
  ui::SetText(GlobalHelper::FindChild<ui::Text>(row, label), text);
}

void FillRow(SceneObject& row, const RewardItemTemplate& reward) {
  // A reference, not a copy: the test for the last step below compares addresses. The index must
  // lie within `subTasks`.
  const RewardSubTask& task = reward.subTasks[reward.currentSubTaskIndex];
  const int count = RewardsUI::GetCurrentCount(reward.rewardType);
  // More than a caption: `Claim` reads the reward's id back from this label.
  Write(row, "ID", std::to_string(reward.rewardID));
  Write(row, "Title", reward.title);
  Write(row, "SubTaskDesc", task.targetDesc);
  Write(row, "Target", fmt::format(" / {}", task.target));
  Write(row, "Reward", std::to_string(task.rewardOnComplete));
  Write(row, "XP", std::to_string(task.xpOnComplete));
  Write(row, "CurrentCount", std::to_string(count));
  Write(row, "TaskStatus", fmt::format("{}/{}", count, task.target));
  // The bar takes a fraction: 30 of 120 gives 0.25, where whole-number division would give 0. A
  // target of 0 leaves the bar empty instead of dividing by it.
  if (auto* bar = GlobalHelper::FindChild<ui::Slider>(row, "StatusBar"))
    bar->SetValue(task.target > 0 ? static_cast<float>(count) / static_cast<float>(task.target) : 0);

  const bool isClaimable = task.statusCompletion == RewardCompletionStatus::CompletedAndUnclaimed;
  // Finished means that the last step is collected. Of three steps, a collected second one does
  // not count, as the third is still to come.
  const bool isFinished =
      task.statusCompletion == RewardCompletionStatus::RewardCollected && &task == &reward.subTasks.back();
  SetActive(row.Find("ClaimBtn"), isClaimable);
  SetActive(row.Find("Completed"), isFinished);
  for (const char* part : {"RewardsTxt", "Reward", "RewardImg"}) SetActive(row.Find(part), !isFinished);
  // Progress shows only while the step is being worked on; a claimable row has its button instead,
  // and a finished one its mark.
  for (const char* part : {"StatusBar", "CurrentCount", "Target"})
    SetActive(row.Find(part), !isFinished && !isClaimable);
}

void Claim(const ui::Button& button) {
  // Looks under the button's parent, so the label has to be within it. If it is missing or holds
  // no number, nothing is claimed.
  const auto* id = GlobalHelper::FindChild<ui::Text>(button.Object().Parent(), "ID");
  if (const auto rewardID = ParseInt(id ? id->GetText() : "")) RewardSystem::Instance()->ClaimBtnCallback(*rewardID);
}

}  // namespace

void RewardsUI::OnCreate() {
  MenuPage::OnCreate();
  // Connected once, at creation, so that each claim redraws the list with the next step or the
  // finished mark.
  RewardSystem::Instance()->rewardClaimed.Connect(this, &RewardsUI::InitRewardsList);
}

void RewardsUI::OnEnable() {
  // Comes before the list is built, which reads the rewards as they then stand.
  RewardSystem::Instance()->RefreshContents();
  EnableSocialButtons();
  InitRewardsList();
}

void RewardsUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  OmbrelSocial& social = *OmbrelSocial::Instance();
  if (name == "ClaimBtn") Claim(button);
  if (name == "SocialShare") social.SocialShare();
  if (name == "SocialInvite") social.SocialInvite();
  if (name == "SocialLogin") {
    // The answer may come after the page is gone, so the callback holds a `Ref` and tests it
    // before each use.
    social.CallSocialLogin([self = Ref<RewardsUI>(this)](bool isLoggedIn) {
      if (self && isLoggedIn) self->EnableSocialButtons();
      if (self && !isLoggedIn) UIPopUpManager::Instance()->ShowInfo("", "The social network cannot be reached.");
    });
  }
}

void RewardsUI::InitRewardsList() {
  const RewardSystem& rewards = *RewardSystem::Instance();
  if (!rewards.isInitialized || !listItemPrefab || !itemsParent) return;
  // Loaded before the rows are filled, because their counts are measured by the career totals.
  PlayerStats::Instance()->LoadUserDetails();
  // The list is built anew each time, so without this a claim would add a second set of rows.
  ClearRows(*itemsParent);
  for (int i = 0; i < Count(rewards.rewardsList); ++i)
    FillRow(AddRow(*listItemPrefab, *itemsParent, fmt::format("Item_{}", i)), rewards.rewardsList[i]);
}

// Login gives way to share and invite once the player is logged in, so the page never offers both.
void RewardsUI::EnableSocialButtons() {
  const bool isLoggedIn = OmbrelSocial::Instance()->IsLoggedIn();
  SetActive(Find("SocialLogin"), !isLoggedIn);
  SetActive(Find("SocialShare"), isLoggedIn);
  SetActive(Find("SocialInvite"), isLoggedIn);
}

int RewardsUI::GetCurrentCount(RewardType type) { return CareerCount(type); }

}  // namespace taviq

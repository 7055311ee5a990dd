#pragma once

#include "content/theme/node.h"

// The pages about the player's own record, and the day's challenges.
namespace taviq::content {

Node ProfileLayout();
Node GamesLayout();
Node RewardsLayout();
/// The big rewards of a week of daily play, as `DailyRewards`; the menus of this edition do not lead to it.
Node DailyRewardsLayout();
/// Where earned rewards are claimed, as `ClaimRewards`; the menus of this edition do not lead to it.
Node ClaimRewardsLayout();
Node DailyChallengesLayout();

}  // namespace taviq::content

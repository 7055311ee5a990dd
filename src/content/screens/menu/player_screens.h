#pragma once

#include "content/theme/node.h"

// The pages about the player's own record, and the day's challenges.
namespace taviq::content {

Node ProfileLayout();
Node GamesLayout();
Node RewardsLayout();
Node DailyChallengesLayout();

}  // namespace taviq::content

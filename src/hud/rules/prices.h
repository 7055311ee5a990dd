#pragma once

#include <string_view>

#include "framework/project_configuration.h"

namespace taviq {

enum class GameEndRewardType { Coins, OverPack, Stadium, Player, None };

/// Coins that skipping an innings, or one more chance at the sixes, costs in a match of so many overs.
int SkipInningsPrice(int overs);

/// Coins for a won exhibition match: none for a length that the menus do not offer, half after a skipped innings.
int ExhibitionReward(const ProjectConfiguration& settings, int overs, bool skippedInnings);
/// Coins for a won story chapter that names no reward of its own.
int StoryReward(int storyIndex);

/// The kind of reward that a challenge record's text names.
GameEndRewardType ParseRewardType(std::string_view text);

}  // namespace taviq

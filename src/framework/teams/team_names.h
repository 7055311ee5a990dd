#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/enums.h"

namespace taviq {

/// The names that players, not the text table, give to sides.
struct ChosenTeamNames {
  std::string custom;                         ///< empty until the player names the custom team
  std::optional<std::string> onlineOpponent;  ///< only in an online match, where the opponent plays as Taviq11
};

std::string TeamDisplayName(Nation nation, const ChosenTeamNames& chosen = {});
/// The short code for the name of a Nation or a StoryModeNations value; the first three letters of any other text.
std::string TeamCode(std::string_view teamName, const ChosenTeamNames& chosen = {});

/// Regional story sides have no squad of their own and play as Australia.
Nation ToNation(StoryModeNations side);
StoryModeNations ToStoryNation(Nation nation);

}  // namespace taviq

/*
 * Writes a side as '_'-joined text, reads it back only if it yields a full eleven, and replaces
 * players that two elevens share.
 */
#include "multiplayer/rules/team_sheet.h"

#include <algorithm>

#include "engine/core/text.h"
#include "multiplayer/rules/match_frames.h"

namespace taviq {

std::string TeamSheet::ToText() const {
  std::string text = EscapeField(teamName);
  for (const int id : players) text += "_" + std::to_string(id);
  return text;
}

std::optional<TeamSheet> TeamSheet::Read(std::string_view text, const std::function<bool(int)>& isKnown) {
  const std::vector<std::string> parts = Split(text, '_');
  // The name and eleven ids make at least twelve parts.
  if (parts.size() <= static_cast<size_t>(kPlayers)) return std::nullopt;
  TeamSheet sheet{RestoreField(parts.front()), {}};
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::optional<int> id = ParseInt(parts[i]);
    // An id that fails is passed over rather than ending the read, so the count below decides:
    // twelve ids of which one is unknown still make a sheet.
    if (id && isKnown(*id)) sheet.players.push_back(*id);
  }
  if (sheet.players.size() != static_cast<size_t>(kPlayers)) return std::nullopt;
  return sheet;
}

std::vector<int> SeparateEleven(const std::vector<int>& eleven, const std::vector<int>& other,
                                const std::vector<int>& pool, const std::function<int(int)>& roleOf) {
  std::vector<int> separate = eleven;
  // Looks at `separate` as it changes, so a substitute already brought in is not picked again for
  // the next clash.
  const auto isTaken = [&](int id) {
    return std::ranges::find(other, id) != other.end() || std::ranges::find(separate, id) != separate.end();
  };
  for (int& id : separate) {
    if (std::ranges::find(other, id) == other.end()) continue;
    const int role = roleOf(id);
    const auto sameRole =
        std::ranges::find_if(pool, [&](int candidate) { return !isTaken(candidate) && roleOf(candidate) == role; });
    const auto anyRole = std::ranges::find_if(pool, [&](int candidate) { return !isTaken(candidate); });
    // When the pool has nobody left, neither branch runs and the shared player stays.
    if (sameRole != pool.end()) {
      id = *sameRole;
    } else if (anyRole != pool.end()) {
      id = *anyRole;
    }
  }
  return separate;
}

}  // namespace taviq

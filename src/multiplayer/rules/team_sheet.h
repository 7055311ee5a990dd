#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq {

/// A side as it travels before an online match: its name and its eleven.
struct TeamSheet {
  static constexpr int kPlayers = 11;

  std::string teamName;
  std::vector<int> players;

  /// The name, escaped so that it stays one field, and the ids, joined by '_'.
  std::string ToText() const;
  /// A sheet names its side and exactly eleven players that `isKnown`; an id that is not known counts as unreadable.
  static std::optional<TeamSheet> Read(std::string_view text, const std::function<bool(int)>& isKnown);
};

}  // namespace taviq

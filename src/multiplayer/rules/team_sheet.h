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

/// `eleven` with each player whom `other` fields too replaced by the first player of `pool` in the same role (as
/// `roleOf` gives it) who plays for neither side, or where that role has nobody left, by the first of any role. The
/// order of the eleven is kept, so that two devices that know the same pool make the same eleven.
std::vector<int> SeparateEleven(const std::vector<int>& eleven, const std::vector<int>& other,
                                const std::vector<int>& pool, const std::function<int(int)>& roleOf);

}  // namespace taviq

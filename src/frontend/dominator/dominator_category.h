#pragma once

#include <string>
#include <vector>

namespace taviq {

class Json;

/// A group of the stars to be dominated.
struct DominatorCategory {
  bool IsUpcoming() const { return categoryName.empty(); }

  std::string categoryName;
  int categoryPrice = 0;
  std::vector<std::string> categoryPlayers;
  int categoryId = 0;
};

/// In the document's order. A name that comes again is skipped, but there may be many upcoming ones.
std::vector<DominatorCategory> ReadDominatorCategories(const Json& document);

/// The id of the one challenge that is open: they unlock in the order of their ids.
int NextDominatorChallenge(const std::vector<int>& dominatedIds);

}  // namespace taviq

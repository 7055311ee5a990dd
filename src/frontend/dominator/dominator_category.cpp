/*
 * Turns the JSON list into categories and derives the next challenge from the ids already
 * dominated, keeping no state of its own.
 */
#include "frontend/dominator/dominator_category.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace taviq {

std::vector<DominatorCategory> ReadDominatorCategories(const Json& document) {
  std::vector<DominatorCategory> categories;
  for (const Json& record : document.Items()) {
    DominatorCategory category{record["CATEGORYNAME"].String(), record["PRICE"].Int(),
                               SplitNonEmpty(record["PLAYERNAMES"].String(), ','), record["ID"].Int()};
    // Of two categories with one name the first is kept. Upcoming ones are exempt, since their
    // names are all empty and would count as repeats of each other.
    if (!category.IsUpcoming() &&
        std::ranges::count(categories, category.categoryName, &DominatorCategory::categoryName)) {
      log::Warn("The dominator category {} is listed twice", category.categoryName);
    } else {
      categories.push_back(std::move(category));
    }
  }
  if (categories.empty()) log::Warn("Dominator CATEGORY CANNOT BE READ AS PASSED JSON Node IS EITHER EMPTY OR NULL");
  return categories;
}

int NextDominatorChallenge(const std::vector<int>& dominatedIds) {
  // Goes by the highest id, not by how many there are: 1, 2 and 5 give 6. The maximum of an empty
  // list is undefined, hence the separate case.
  return dominatedIds.empty() ? 1 : std::ranges::max(dominatedIds) + 1;
}

}  // namespace taviq

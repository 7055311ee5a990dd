#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// Whether the data files that the server can replace make sense together.
namespace taviq {

/// Their tags, which are also their file names under "GameData/" in the data folder.
inline constexpr std::array<const char*, 8> kDataFileTags = {
    "TeamProps",      "PlayerProps",           "ContestReward",           "Contest",
    "ZorlChallenges", "DominatorModeCategory", "DominatorModeChallenges", "SuperSixesChallenge"};

/// Documents of those files by tag ("PlayerProps", "TeamProps", ...). A tag that is absent has no copy at all.
using DataFiles = std::map<std::string, Json, std::less<>>;

/// What the game itself asks of the data files, beyond what they ask of each other.
struct DataNeeds {
  std::vector<int> players;        ///< ids that the game names in its code, such as the custom teams' defaults
  std::vector<std::string> sides;  ///< names that must each have a squad in the team table
};

/// One thing wrong with files read together. `tags` name the files that it may be owed to: the one that is wrong or
/// refers to what is missing comes first, the one that lacks it second.
struct DataFault {
  std::vector<std::string> tags;
  std::string what;
};

/// Every fault of `files` read together:
///  - "PlayerProps": records by whole-number id, each with a name, among them every id that the team table, the league
///    challenges' batting orders or `needs` name;
///  - "TeamProps": for each side, one of the known sides, a squad of at least eleven ids, all of them players; and a
///    squad for each side of `needs`;
///  - "ZorlChallenges", "DominatorModeChallenges": records that each read as a challenge;
///  - "DominatorModeCategory": records whose players are each the name of a dominator challenge;
///  - "SuperSixesChallenge": records;
///  - any other: a JSON object or array that is not empty.
/// A list of records is a JSON array that is not empty, and has nothing but objects in it.
std::vector<DataFault> FaultsOf(const DataFiles& files, const DataNeeds& needs);

/// Which downloaded copies can be read in place of the built-in ones.
struct DataChoice {
  std::set<std::string, std::less<>> used;
  std::map<std::string, std::string, std::less<>> refused;  ///< the first fault that each was found to be owed to
};

/// Starts from every copy in `downloaded` in place of its built-in one, and for each fault that a download may be owed
/// to gives up one download, until there is none: of the downloads that the fault names, the one without which the
/// fewest faults are left, and `keptLongest` only when that is fewer. A fault of built-in copies alone is no
/// download's.
DataChoice ChooseDownloads(const DataFiles& builtIn, const DataFiles& downloaded, const DataNeeds& needs,
                           std::string_view keptLongest = {});

}  // namespace taviq

/*
 * Checks a set of JSON documents against one another and against the game's own needs, then
 * decides which downloaded documents may replace the built-in ones. Each document goes through a
 * check chosen by its tag, and the checks write into one shared fault list. Those for squads and
 * league challenges also hand back the player ids they name, which are compared with the ids
 * gathered from the player table, so that table is read first. The choice repeats the whole
 * examination on merged sets, giving up one download per round until no fault points to a
 * download.
 */
#include "data/data_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "data/data_text.h"
#include "engine/core/text.h"
#include "framework/enums.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

constexpr const char* kPlayers = "PlayerProps";
constexpr const char* kTeams = "TeamProps";
constexpr const char* kLeague = "ZorlChallenges";
constexpr const char* kDominator = "DominatorModeChallenges";
constexpr const char* kCategories = "DominatorModeCategory";
constexpr const char* kSuperSixes = "SuperSixesChallenge";
constexpr int kPlayingEleven = 11;

using Tags = std::vector<std::string>;

// Keeps the faults in the order they were found, which matters because ChooseDownloads acts on the
// first one that names a download in use.
class Faults {
 public:
  void Add(Tags tags, std::string what) { list.push_back({std::move(tags), std::move(what)}); }
  /// One fault for all the ids that `names` refers to and `present` lacks.
  void AddMissing(Tags tags, const std::vector<int>& named, const std::set<int>& present, std::string_view whose) {
    // A set counts a repeated id once and puts the lowest first: if 7, 7 and 3 are named and
    // absent, the fault reports 2 players, such as 3.
    std::set<int> missing;
    for (const int id : named)
      if (!present.contains(id)) missing.insert(id);
    if (!missing.empty())
      Add(std::move(tags), fmt::format("the player table lacks {} players that {} names, such as {}", missing.size(),
                                       whose, *missing.begin()));
  }

  std::vector<DataFault> list;
};

bool IsRecordList(const Json& document) {
  // The size is tested separately because all_of is true for an empty range.
  return document.IsArray() && document.Size() > 0 && std::ranges::all_of(document.Items(), &Json::IsObject);
}

bool IsKnownSide(std::string_view name) {
  const std::vector<Nation> nations = EnumValues<Nation>();
  return std::ranges::any_of(nations, [&](Nation nation) {
    return nation != Nation::None && nation != Nation::Custom && Contains(name, EnumName(nation));
  });
}

// Returns the ids read before the first bad record, where the scan stops, so a broken table yields
// one record fault and not one per record.
std::set<int> CheckPlayers(const Json& players, Faults& faults) {
  std::set<int> ids;
  if (!players.IsObject() || players.Size() == 0) faults.Add({kPlayers}, "it holds no players");
  for (const auto& [key, record] : players.Members()) {
    const std::optional<int> id = ParseInt(key);
    // The optional is tested for presence, not value, so an id of 0 counts.
    if (id && record.IsObject() && !record["Name"].String().empty()) {
      ids.insert(*id);
    } else {
      faults.Add({kPlayers}, fmt::format("its record '{}' is no named player", key));
      break;
    }
  }
  return ids;
}

std::vector<int> CheckTeams(const Json& teams, const DataNeeds& needs, Faults& faults) {
  std::vector<int> named;
  if (!teams.IsObject() || teams.Size() == 0) faults.Add({kTeams}, "it holds no squads");
  for (const auto& [side, squad] : teams.Members()) {
    const std::vector<int> ids = ParseIds(squad.String(), '-');
    if (!squad.IsString() || !IsKnownSide(side)) {
      faults.Add({kTeams}, fmt::format("its side '{}' is none of the game's", side));
    } else if (ids.size() < kPlayingEleven) {
      faults.Add({kTeams}, fmt::format("the squad of {} has fewer than {} players", side, kPlayingEleven));
    }
    // Ids of a faulty squad are gathered too, so its missing players are still reported.
    named.insert(named.end(), ids.begin(), ids.end());
  }
  for (const std::string& side : needs.sides)
    if (!teams.Has(side)) faults.Add({kTeams}, fmt::format("it has no squad for {}", side));
  return named;
}

/// The batting orders, which name players.
std::vector<int> CheckChallenges(std::string_view tag, const Json& list, ChallengeKind kind, bool isLeague,
                                 Faults& faults) {
  std::vector<int> named;
  if (!IsRecordList(list)) {
    faults.Add({std::string(tag)}, "it is no list of challenges");
    return named;
  }
  for (int i = 0; i < list.Size(); ++i) {
    if (!ReadChallenge(list[i], kind, isLeague)) {
      // Records are numbered from 1 in the message: index 0 is challenge 1.
      faults.Add({std::string(tag)}, fmt::format("its challenge {} does not read", i + 1));
      break;
    }
    const std::vector<int> order = ParseIds(list[i]["BattingOrder"].String());
    named.insert(named.end(), order.begin(), order.end());
  }
  return named;
}

// Stops at the first unknown name, so it adds one fault at most. That fault carries both tags,
// since either file may be the one out of step.
void CheckCategories(const Json& categories, const Json& challenges, Faults& faults) {
  if (!IsRecordList(categories)) return faults.Add({kCategories}, "it is no list of categories");
  std::set<std::string, std::less<>> names;
  for (const Json& challenge : challenges.Items()) names.insert(challenge["ChallengeName"].String());
  for (const Json& category : categories.Items()) {
    for (const std::string& name : SplitNonEmpty(category["PLAYERNAMES"].String(), ','))
      if (!names.contains(name))
        return faults.Add({kCategories, kDominator}, fmt::format("it names '{}', who has no challenge", name));
  }
}

}  // namespace

std::vector<DataFault> FaultsOf(const DataFiles& files, const DataNeeds& needs) {
  Faults faults;
  const auto document = [&](std::string_view tag) {
    const auto found = files.find(tag);
    return found == files.end() ? std::optional<Json>() : std::optional(found->second);
  };
  // Stays empty without a player table, which skips the comparisons; a table with no players gives
  // an empty set instead, and then each named id is missing.
  std::optional<std::set<int>> players;
  if (const std::optional<Json> table = document(kPlayers)) players = CheckPlayers(*table, faults);
  const auto refersToPlayers = [&](const std::string& tag, const std::vector<int>& named, std::string_view whose) {
    if (players) faults.AddMissing({tag, kPlayers}, named, *players, whose);
  };

  for (const auto& [tag, content] : files) {
    if (tag == kPlayers) continue;
    if (tag == kTeams) {
      refersToPlayers(tag, CheckTeams(content, needs, faults), "the team table");
    } else if (tag == kLeague) {
      refersToPlayers(tag, CheckChallenges(tag, content, ChallengeKind::Series, true, faults), "a league challenge");
    } else if (tag == kDominator) {
      // The returned ids are dropped, so these batting orders are not compared with the player
      // table.
      CheckChallenges(tag, content, ChallengeKind::Dominator, false, faults);
    } else if (tag == kCategories) {
      // A default Json stands in for an absent challenge file, so the categories are examined
      // either way.
      CheckCategories(content, document(kDominator).value_or(Json()), faults);
    } else if (tag == kSuperSixes) {
      if (!IsRecordList(content)) faults.Add({tag}, "it is no list of challenges");
    } else if (!(content.IsObject() || content.IsArray()) || content.Size() == 0) {
      faults.Add({tag}, "it is no JSON document, or an empty one");
    }
  }
  if (players) faults.AddMissing({kPlayers}, needs.players, *players, "the game");
  // A member of a local is not moved implicitly on return; without the move the list would be
  // copied.
  return std::move(faults.list);
}

// Ends because each round that does not return erases one tag from `used`, and none is ever put
// back.
DataChoice ChooseDownloads(const DataFiles& builtIn, const DataFiles& downloaded, const DataNeeds& needs,
                           std::string_view keptLongest) {
  DataChoice choice;
  for (const auto& [tag, document] : downloaded) choice.used.insert(tag);
  const auto inUse = [&](std::string_view without) {
    DataFiles files = builtIn;
    // The lookup cannot fail, as `used` starts as the keys of `downloaded` and only shrinks.
    for (const std::string& tag : choice.used)
      if (tag != without) files.insert_or_assign(tag, downloaded.find(tag)->second);
    return files;
  };
  for (;;) {
    // Everything is examined anew each round, since giving up one download can both clear faults
    // and bring out others.
    const std::vector<DataFault> faults = FaultsOf(inUse({}), needs);
    const auto owed = std::ranges::find_if(faults, [&](const DataFault& fault) {
      return std::ranges::any_of(fault.tags, [&](const std::string& tag) { return choice.used.contains(tag); });
    });
    if (owed == faults.end()) return choice;

    std::vector<std::string> suspects;
    for (const std::string& tag : owed->tags)
      if (choice.used.contains(tag)) suspects.push_back(tag);
    // Putting `keptLongest` last makes it lose ties, because the comparison below is strict. With
    // 2 faults left without either suspect, the other one goes; with 2 against 1, `keptLongest`
    // goes.
    std::ranges::stable_partition(suspects, [&](const std::string& tag) { return tag != keptLongest; });
    // The download that is to blame is the one without which fewest faults are left.
    std::string blamed;
    size_t fewest = SIZE_MAX;
    for (const std::string& tag : suspects) {
      // A lone suspect has no rival, so 0 stands in for the count and the costly examination is
      // skipped.
      const size_t left = suspects.size() == 1 ? 0 : FaultsOf(inUse(tag), needs).size();
      if (left < fewest) std::tie(blamed, fewest) = std::tie(tag, left);
    }
    choice.refused.emplace(blamed, owed->what);
    choice.used.erase(blamed);
  }
}

}  // namespace taviq

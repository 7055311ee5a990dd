/*
 * Decides which data documents the game runs on and answers questions about players, sides and
 * squads from them. Loading gathers the built-in and the downloaded files, lets ChooseDownloads
 * pick a set that can be read together, then turns the chosen documents into records. Record maps
 * are updated in place, while the team table is rebuilt, so pointers to records outlast a reload
 * but team entries do not. The side lists filter that team table, apart from two fixed ones.
 * Batting orders and the custom team live in memory and reach SaveManager only through their own
 * save calls.
 */
#include "data/data_manager.h"

#include <algorithm>

#include "data/data_files.h"
#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_mode.h"

namespace taviq {
namespace {

using CustomTeam = std::array<int, DataManager::kCustomTeamCount>;

// Each default list must hold fifteen ids: std::array would silently fill a shorter one up with 0,
// which is not kNoPlayer.
constexpr CustomTeam kDefaultTeam = {46, 2, 99, 63, 121, 42, 18, 78, 113, 147, 45, 52, 100, 14, 44};
constexpr CustomTeam kZorlDefaultTeam = {63, 2, 33, 46, 42, 18, 14, 78, 113, 147, 69, 52, 100, 16, 44};
constexpr CustomTeam kWexbarDefaultTeam = {31, 33, 136, 137, 40, 47, 64, 66, 147, 71, 44, 52, 100, 14, 144};
constexpr CustomTeam kAsiaDefaultTeam = {15, 2, 99, 30, 121, 42, 18, 78, 113, 147, 45, 52, 60, 14, 44};
// Exactly kPlayingEleven ids, so this squad can serve as an eleven without being cut.
constexpr std::array kTestIndiaPlayers = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

constexpr const char* kDataFolder = "GameData/";
constexpr const char* kSquadOrderKey = "TeamSquadOrder";

std::string CustomTeamKey(TournamentType type) {
  // The World Cup team has no prefix, so its key is plain "Team_maker_vals", while the Asia Cup's
  // is "AsiaCup_Team_maker_vals". Changing either form would orphan teams already stored.
  return (type == TournamentType::WorldCup ? "" : EnumName(type) + "_") + "Team_maker_vals";
}

Json BuiltInDocument(const std::string& name) {
  const Json document = Json::Parse(resources::Text(kDataFolder + name).value_or(""));
  // A missing resource is parsed as empty text, so it ends here too and the caller gets a document
  // without members.
  if (document.Size() == 0) log::Error("No data available in the resource {}{}", kDataFolder, name);
  return document;
}

// ReadTeams admits no shorter squad, which is why GetPlayerIDsInTeam can resize to eleven and only
// ever cut.
bool IsSquad(const Json& item) { return Count(ParseIds(item.String(), '-')) >= DataManager::kPlayingEleven; }

/// The built-in copies there are, by tag.
DataFiles BuiltInFiles() {
  DataFiles files;
  for (const std::string tag : kDataFileTags) {
    // The only one whose resource has another name.
    const std::string resource = tag == "SuperSixesChallenge" ? "SuperSixesChallenges" : tag;
    // The contest files have none.
    if (!resources::Locate(kDataFolder + resource, {".json"}).empty()) files.emplace(tag, BuiltInDocument(resource));
  }
  return files;
}

DataFiles DownloadedFiles() {
  DataFiles files;
  for (const std::string tag : kDataFileTags)
    if (const std::optional<std::string> text = files::Read(kDataFolder + tag, download_limits::kDataFileBytes))
      files.emplace(tag, Json::Parse(*text));
  return files;
}

// Collects what the code refers to by itself: the ids in the constant teams above and the side
// names of the built-in table. ChooseDownloads receives them along with the files, so a new
// hard-coded id belongs here as well.
DataNeeds NeedsOf(const DataFiles& builtIn) {
  DataNeeds needs;
  for (const CustomTeam& team : {kDefaultTeam, kZorlDefaultTeam, kWexbarDefaultTeam, kAsiaDefaultTeam})
    needs.players.insert(needs.players.end(), team.begin(), team.end());
  needs.players.insert(needs.players.end(), kTestIndiaPlayers.begin(), kTestIndiaPlayers.end());
  // The modes list their sides by name, and the built-in table has a squad for each of them.
  if (const auto teams = builtIn.find("TeamProps"); teams != builtIn.end())
    for (const auto& [side, squad] : teams->second.Members()) needs.sides.push_back(side);
  return needs;
}

/// The downloaded copy of `tag` where it is chosen, else the built-in one; absent where neither is.
Json InUse(std::string_view tag, const DataChoice& choice, const DataFiles& downloaded, const DataFiles& builtIn) {
  const DataFiles& source = choice.used.contains(tag) ? downloaded : builtIn;
  const auto found = source.find(tag);
  return found == source.end() ? Json() : found->second;
}

void Report(const DataChoice& choice) {
  for (const auto& [tag, why] : choice.refused)
    log::Warn("The downloaded {} cannot be used, since {}; the built-in one is", tag, why);
}

/// Makes `records` those of the document. One that stays keeps its address.
template <class Record, class Read>
void ReplaceRecords(std::map<int, Record>& records, const Json& document, Read read) {
  // Reading into a separate map first shows which ids are gone before the live map is touched.
  // Keys that are not whole numbers and items that are not objects are passed over; if two keys
  // give the same id, the first one stays.
  std::map<int, Record> fresh;
  for (const auto& [key, item] : document.Members())
    if (const std::optional<int> id = ParseInt(key); id && item.IsObject()) fresh.emplace(*id, read(*id, item));
  std::erase_if(records, [&](const auto& entry) { return !fresh.contains(entry.first); });
  // Assigning to an existing entry overwrites the record inside its map node, which is what keeps
  // its address. Clearing and refilling the map would leave dangling every pointer handed out by
  // FindRecord.
  for (auto& [id, record] : fresh) records[id] = std::move(record);
}

template <class Record>
const Record* FindRecord(const std::map<int, Record>& records, int id) {
  // The pointer stays good across reloads until the id drops out of the document; then the record
  // is erased.
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

// These range tests rest on the order of the Nation enumerators. A nation inserted between two
// bounds joins that group without any change here.
bool IsFullMember(Nation nation) { return nation >= Nation::India && nation <= Nation::Afghanisthan; }
bool IsWexbarSide(Nation nation) { return nation >= Nation::SydneySails && nation <= Nation::HobartRiders; }
bool IsAllStarSide(Nation nation) { return nation >= Nation::VariziVudUzuve && nation <= Nation::Taviq11; }
bool IsExhibitionSide(Nation nation) {
  return IsFullMember(nation) || nation == Nation::VariziVudUzuve || nation == Nation::Tolvar11;
}

}  // namespace

void DataManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  LoadStoreData();
  LoadTeamSquad();
  // A first run has no stored team, so the default fills the slots in memory; nothing is written
  // until SaveCustomTeam.
  if (!LoadCustomTeam(TournamentType::WorldCup)) SetDefaultCustomTeam(TournamentType::WorldCup);
}

// The choice is made over all files together, because one document may refer to another, as squads
// do to players. Everything after it reads through `inUse`, so the parts loaded here come from one
// consistent set.
void DataManager::LoadStoreData() {
  const DataFiles builtIn = BuiltInFiles();
  DataFiles downloaded = DownloadedFiles();
  const DataNeeds needs = NeedsOf(builtIn);
  DataChoice choice = ChooseDownloads(builtIn, downloaded, needs);
  // Taken before the edition's exception below, so IsDownloadSound still answers for a downloaded
  // player table that this edition then sets aside.
  soundDownloads = choice.used;
  // The Pendro edition's players are fixed when it is built.
  if (Edition() == GameType::Pendro && downloaded.erase("PlayerProps"))
    choice = ChooseDownloads(builtIn, downloaded, needs);
  Report(choice);

  const auto inUse = [&](std::string_view tag) { return InUse(tag, choice, downloaded, builtIn); };
  // Kept as a document besides the records, since LoadTeams checks a new team table against it.
  playerTable = inUse("PlayerProps");
  ReplaceRecords(players, playerTable, PlayerData::FromJson);
  ReadTeams(inUse("TeamProps"));
  dominatorModeCategory = inUse("DominatorModeCategory");
  dominatorModeChallenges = inUse("DominatorModeChallenges");
  zorlChallenges = inUse("ZorlChallenges");
  superSixesChallenges = inUse("SuperSixesChallenge");
  // The catalogue is read straight from the built-in resource and takes no part in the choice.
  ReplaceRecords(storeItems, BuiltInDocument("StoreItems"),
                 [](int, const Json& record) { return StoreData::FromJson(record); });
  isLoadingDataCompleted = true;
}

void DataManager::LoadTeams() {
  // The player table in use stands in as the built-in one, even if it was downloaded, so the
  // squads are checked against the players now in memory. Neither the player records nor
  // soundDownloads change.
  const DataFiles builtIn = {{"PlayerProps", playerTable}, {"TeamProps", BuiltInDocument("TeamProps")}};
  DataFiles downloaded;
  if (const std::optional<std::string> text =
          files::Read(kDataFolder + std::string("TeamProps"), download_limits::kDataFileBytes))
    downloaded.emplace("TeamProps", Json::Parse(*text));
  const DataChoice choice = ChooseDownloads(builtIn, downloaded, NeedsOf(builtIn));
  Report(choice);
  ReadTeams(InUse("TeamProps", choice, downloaded, builtIn));
}

std::string DataManager::DownloadFault(std::string_view tag, std::string_view text) const {
  const DataFiles builtIn = BuiltInFiles();
  DataFiles downloaded = DownloadedFiles();
  // The candidate must displace a copy downloaded earlier; emplace would keep the old one and
  // judge that instead.
  downloaded.insert_or_assign(std::string(tag), Json::Parse(text));
  const DataChoice choice = ChooseDownloads(builtIn, downloaded, NeedsOf(builtIn), tag);
  const auto refused = choice.refused.find(tag);
  // An empty result means that `tag` is not among the refused files. Nothing is stored, and the
  // loaded data stay as they are.
  return refused == choice.refused.end() ? "" : refused->second;
}

void DataManager::ReadTeams(const Json& document) {
  // Entries are rebuilt in the order the document yields them, and the side lists inherit that
  // order.
  teams.clear();
  for (const auto& [name, squad] : document.Members()) {
    if (IsSquad(squad))
      teams.push_back({name, GetNation(name), ParseIds(squad.String(), '-')});
    else
      log::Warn("The squad of {} has fewer than {} players", name, kPlayingEleven);
  }
}

const PlayerData* DataManager::GetPlayerData(int id) const { return FindRecord(players, id); }

std::string DataManager::GetPlayerName(int id) const {
  const PlayerData* player = GetPlayerData(id);
  return player ? player->GetName() : "[Player Name Not Found!]";
}

std::vector<const PlayerData*> DataManager::GetPlayersData(const std::vector<int>& ids, bool onlyBowlers) const {
  std::vector<const PlayerData*> found;
  for (const int id : ids) {
    const PlayerData* player = GetPlayerData(id);
    // kNoPlayer marks an empty custom slot and is skipped silently. With a record for 7, the ids
    // 7, -1, 7 give one record and no warning.
    if (!player && id != kNoPlayer) log::Warn("There is no player data for ID : {}", id);
    if (player && (!onlyBowlers || player->IsBowler()) && !Includes(found, player)) found.push_back(player);
  }
  return found;
}

const StoreData* DataManager::GetStoreData(int id) const { return FindRecord(storeItems, id); }

Nation DataManager::GetNation(std::string_view name) {
  // No side's name contains another's, and a game mode's name may stand in front.
  for (const Nation nation : EnumValues<Nation>())
    if (nation != Nation::None && Contains(name, EnumName(nation))) return nation;
  log::Warn("Could not recognize the nation {}", name);
  return Nation::None;
}

std::vector<Nation> DataManager::TeamsWhere(bool (*isListed)(Nation), bool customFirst) const {
  std::vector<Nation> listed;
  // The first slot stands for the whole custom team: if it is empty, the team is not offered.
  if (customFirst && customMembers[0] != kNoPlayer) listed.push_back(Nation::Custom);
  for (const TeamEntry& team : teams)
    if (isListed(team.nation) && !Includes(listed, team.nation)) listed.push_back(team.nation);
  return listed;
}

std::vector<Nation> DataManager::GetAvailableTeams(bool includeCustomTeam) const {
  return TeamsWhere(IsExhibitionSide, includeCustomTeam);
}

std::vector<Nation> DataManager::GetWorldCupTeams(bool includeCustomTeam) const {
  return TeamsWhere(IsFullMember, includeCustomTeam);
}

std::vector<Nation> DataManager::GetWorldT20Teams(bool includeCustomTeam) const {
  return GetWorldCupTeams(includeCustomTeam);
}

std::vector<Nation> DataManager::GetWexbarTeams() const { return TeamsWhere(IsWexbarSide, false); }

// A fixed list, which does not depend on the team table and is complete even before loading.
std::vector<Nation> DataManager::GetZorlTeams() const {
  using enum Nation;
  return {BangaloreBisons, KolkataComets, MumbaiBlasters,  PunjabPanthers,
          HyderabadHerons, DelhiLions,    RajasthanCamels, ChennaiCyclones};
}

std::vector<Nation> DataManager::GetAsiaCupTeams() const {
  using enum Nation;
  return {India, Bangladesh, SriLanka, Pakistan, Afghanisthan, Oman, HongKong, UnitedArabEmirates};
}

std::vector<Nation> DataManager::GetBeachNations() const {
  std::vector<Nation> listed = TeamsWhere(IsAllStarSide, false);
  // Added last and without looking at the slots, unlike the custom side that TeamsWhere puts
  // first.
  listed.push_back(Nation::Custom);
  return listed;
}

std::vector<Nation> DataManager::GetAvailableStoreItems() const {
  return TeamsWhere([](Nation) { return true; }, false);
}

// Counts table entries, not nations, so a side with an extra squad for one mode counts twice.
int DataManager::GetAvailableTeamsCount() const { return teams.empty() ? -1 : Count(teams); }

std::vector<int> DataManager::Squad(Nation nation) const {
  const GameMode mode = CurrentMode();
  if (nation == Nation::Custom) return {customMembers.begin(), customMembers.end()};
  if (nation == Nation::India && mode == GameMode::TestMatch)
    return {kTestIndiaPlayers.begin(), kTestIndiaPlayers.end()};

  // The name with the mode in front is tried first, so a squad made for the current mode wins over
  // the side's general one.
  for (const std::string& name : {EnumName(mode) + EnumName(nation), EnumName(nation)})
    if (const auto team = std::ranges::find(teams, name, &TeamEntry::name); team != teams.end()) return team->squad;
  return {};
}

std::vector<int> DataManager::GetPlayerIDsInTeam(Nation nation, bool elevenOnly) const {
  std::vector<int> squad = Squad(nation);
  if (!elevenOnly) return squad;

  // The custom team's order may date from before some of its players were swapped out.
  std::vector<int> order = GetSavedTeamByNation(nation);
  const auto canPlay = [&](int id) { return nation != Nation::Custom || Includes(squad, id); };
  // A saved order counts only with exactly eleven ids. For the custom team each id must also be
  // among the present fifteen; one swapped-out player discards the whole order.
  if (Count(order) == kPlayingEleven && std::ranges::all_of(order, canPlay)) return order;

  // Falls back to the first eleven of the squad. The check for an empty squad matters, since
  // resizing it would invent eleven players with id 0.
  if (!squad.empty()) squad.resize(kPlayingEleven);
  return squad;
}

void DataManager::SetTeamSquad(Nation nation, const std::string& order) { teamSquadOrder[nation] = order; }

void DataManager::SaveTeamSquad() const {
  std::vector<std::string> entries;
  // Gives text such as "India_46@2@99", with '*' between sides. A name or order containing '_' or
  // '*' would not survive LoadTeamSquad.
  for (const auto& [nation, order] : teamSquadOrder) entries.push_back(EnumName(nation) + "_" + order);
  SaveManager::SetString(kSquadOrderKey, Join(entries, "*"));
}

void DataManager::LoadTeamSquad() {
  const std::string text = SaveManager::GetString(kSquadOrderKey);
  // With nothing stored, the orders in memory stay; otherwise they are all replaced, including any
  // not yet saved.
  if (text.empty()) return;
  teamSquadOrder.Clear();
  for (const std::string& entry : Split(text, '*')) {
    const std::vector<std::string> pair = SplitNonEmpty(entry, '_');
    // A side saved with an empty order leaves only its name, for example "India_", and is skipped.
    // So is a name that is no Nation.
    if (pair.size() < 2) continue;
    if (const std::optional<Nation> nation = ParseEnum<Nation>(pair[0])) teamSquadOrder[*nation] = pair[1];
  }
}

std::vector<int> DataManager::GetSavedTeamByNation(Nation nation) const {
  const std::string* order = teamSquadOrder.Find(nation);
  return order ? ParseIds(*order, '@') : std::vector<int>{};
}

bool DataManager::LoadCustomTeam(TournamentType type) {
  const std::vector<int> slots = ParseIds(SaveManager::GetString(CustomTeamKey(type)));
  // Checked before copying, because the target array has exactly fifteen places and a damaged text
  // must leave the current team whole.
  if (Count(slots) != kCustomTeamCount) return false;
  std::ranges::copy(slots, customMembers.begin());
  return true;
}

void DataManager::SaveCustomTeam(TournamentType type) const {
  // Joined with '_', the separator that ParseIds assumes by default when LoadCustomTeam reads it
  // back.
  SaveManager::SetString(CustomTeamKey(type), Join(Squad(Nation::Custom), "_"));
}

void DataManager::SetDefaultCustomTeam(TournamentType type) {
  switch (type) {
    case TournamentType::Zorl:
      customMembers = kZorlDefaultTeam;
      break;
    case TournamentType::Wexbar:
      customMembers = kWexbarDefaultTeam;
      break;
    case TournamentType::AsiaCup:
      customMembers = kAsiaDefaultTeam;
      break;
    default:
      customMembers = kDefaultTeam;
  }
}

}  // namespace taviq

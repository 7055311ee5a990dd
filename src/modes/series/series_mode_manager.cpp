/*
 * Holds one challenge list per series and plays the next challenge of the selected one.
 * SetSeriesMode() has to come first, since the index, the total, the queries about the sides and
 * the start all work on `currentSeries`. A start finds its challenge through NextChallenge(),
 * makes it current, sets up the match and loads the scene; OnFrame() then advances it.
 * `currentSeriesChallenges` points into these lists, so after creation a list is exchanged only
 * through ReplaceList().
 */
#include "modes/series/series_mode_manager.h"

#include <utility>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/game_consts.h"
#include "framework/game_mode.h"
#include "modes/challenges/challenge_launch.h"
#include "modes/challenges/challenge_reader.h"

namespace taviq {
namespace {

/// Null for the kinds that store no progress.
const char* IndexKey(SeriesName name) {
  // The order has to follow the first four values of SeriesName, whose number picks the key:
  // IndVsEng is 2 and takes the third. Later values fall outside the array.
  constexpr const char* kKeys[] = {Prefs::kSeriesModeCurrentIndex, Prefs::kIndVsNZCurrentIndex,
                                   Prefs::kIndVsEngCurrentIndex, Prefs::kIndVsWICurrentIndex};
  return HasIndex(kKeys, ToInt(name)) ? kKeys[ToInt(name)] : nullptr;
}

std::vector<Challenge> ReadSeries(const SeriesClass& series) {
  const bool isLeague = series.seriesName == SeriesName::ZorlChallenge;
  std::vector<Challenge> list;
  // The league prefers the list in the game data. When that yields no challenge, the resource
  // named in the config serves instead, as it does for the other series.
  if (isLeague) list = ReadChallengeList(DataManager::Instance()->zorlChallenges, ChallengeKind::Series, true);
  if (list.empty())
    list =
        ReadChallengeList(Json::Parse(resources::Text(series.jsonPath).value_or("")), ChallengeKind::Series, isLeague);
  if (list.empty()) log::Error("The challenges of {} cannot be read", EnumName(series.seriesName));
  return list;
}

}  // namespace

void SeriesModeManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  seriesArray = LoadSeriesModeConfig();
  for (const SeriesClass& series : seriesArray) seriesDictionary[series.seriesName] = ReadSeries(series);
}

void SeriesModeManager::RefreshLeague() {
  for (const SeriesClass& series : seriesArray)
    if (series.seriesName == SeriesName::ZorlChallenge) ReplaceList(series.seriesName, ReadSeries(series));
}

void SeriesModeManager::ReplaceList(SeriesName name, std::vector<Challenge> challenges) {
  std::vector<Challenge>& list = seriesDictionary[name];
  // The old challenges stop hearing the balls, and the one played last is forgotten rather than left pointing at
  // what is freed.
  for (Challenge& replaced : list) {
    replaced.ResetChallenge();
    if (&replaced == currentSeriesChallenges) currentSeriesChallenges = nullptr;
  }
  // Pointers to the old challenges end here. The vector itself stays in the map, so a reference to
  // it from GetSeriesChallengeList() now shows the new challenges.
  list = std::move(challenges);
}

void SeriesModeManager::OnFrame() {
  if (currentSeriesChallenges && IsMode(GameMode::Series)) currentSeriesChallenges->UpdateProgress();
}

void SeriesModeManager::SetSeriesMode(SeriesName name) {
  const auto listed = std::ranges::find(seriesArray, name, &SeriesClass::seriesName);
  // A series that the config does not list can still be selected, by name alone, and then plays
  // what AddChallenge() put in.
  currentSeries = listed == seriesArray.end() ? SeriesClass{name, "", ""} : *listed;
}

int SeriesModeManager::SeriesModeCurrentIndex() const {
  // A negative stored index counts as 0.
  if (const char* key = IndexKey(currentSeries.seriesName)) return std::max(SaveManager::GetInt(key), 0);
  // The league pick lives in memory only. The other kinds without a key stay at 0, the place of
  // the single challenge that AddChallenge() leaves.
  return currentSeries.seriesName == SeriesName::ZorlChallenge ? leagueIndex : 0;
}

void SeriesModeManager::SetSeriesModeCurrentIndex(int index) {
  if (const char* key = IndexKey(currentSeries.seriesName)) SaveManager::SetInt(key, index);
  if (currentSeries.seriesName == SeriesName::ZorlChallenge) leagueIndex = index;
}

int SeriesModeManager::TotalSeriesChallanges() const { return Count(GetSeriesChallengeList(currentSeries.seriesName)); }

Challenge* SeriesModeManager::NextChallenge() {
  // Adds an empty list for a series not seen before, whereas GetSeriesChallengeList() leaves the
  // map alone.
  std::vector<Challenge>& list = seriesDictionary[currentSeries.seriesName];
  // A league challenge is picked, not reached, so no other may stand in for it.
  if (currentSeries.seriesName == SeriesName::ZorlChallenge && !HasIndex(list, leagueIndex)) return nullptr;
  return NextToPlay(list, SeriesModeCurrentIndex());
}

void SeriesModeManager::StartSeriesMode(bool isInGame) {
  Challenge* challenge = NextChallenge();
  // Nothing has been changed up to here, so the challenge played last stays current.
  if (!challenge) return log::Warn("{} has no challenge to start", EnumName(currentSeries.seriesName));
  const Challenge* previous = std::exchange(currentSeriesChallenges, challenge);
  SetUpChallengeMatch(GameMode::Series, *challenge);
  LoadChallengeScene(*challenge, isInGame ? previous : nullptr);
}

void SeriesModeManager::AddChallenge(SeriesName name, Challenge challenge) {
  // Built in two steps because an initializer list would copy the challenge instead of moving it.
  std::vector<Challenge> list;
  list.push_back(std::move(challenge));
  ReplaceList(name, std::move(list));
}

const std::vector<Challenge>& SeriesModeManager::GetSeriesChallengeList(SeriesName name) const {
  // Static, so that the reference returned for an unknown series outlives the call.
  static const std::vector<Challenge> kNone;
  const auto found = seriesDictionary.find(name);
  return found == seriesDictionary.end() ? kNone : found->second;
}

StoryModeNations SeriesModeManager::GetOpponentNationBeforeSeriesModeStart() {
  const Challenge* challenge = NextChallenge();
  return challenge ? challenge->opponentNation : StoryModeNations::None;
}

StoryModeNations SeriesModeManager::GetPlayerNationBeforeSeriesModeStart() {
  const Challenge* challenge = NextChallenge();
  return challenge ? challenge->playerNation : StoryModeNations::None;
}

}  // namespace taviq

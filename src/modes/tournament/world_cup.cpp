/*
 * Takes a competition from one of the player's matches to the next. Starting, continuing and
 * reporting a result all end in ContinueTournament, which simulates fixtures until one involves
 * the player's side or none is left. SaveMatch is the one step that moves the tournament on, and
 * it asks the format for the next stage when the fixtures run out. The store holds two things per
 * competition, the progress text and the mark of a paid fixture, and the order in which they are
 * written and deleted matters.
 */
#include "modes/tournament/world_cup.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "modes/tournament/tournament_format.h"

namespace taviq {
namespace {

/// The stored keys, by tournament type.
constexpr std::array kKeys = {"_T0UR^@^^E^T$_", "Z0rl_^Le@gue", "W3xb@r_", "W7^2#0", "@s1aCup_"};

// Built on each use, so the edition is the one in force at that moment.
TournamentFormat FormatOf(TournamentType type) { return {type, Edition()}; }

// The fixture whose fee has been paid, by its stage and index, and the fee.
std::string PaidFixtureKey(TournamentType type) { return "PaidFixture_" + EnumName(type); }
std::string PaidFeeKey(TournamentType type) { return "PaidFee_" + EnumName(type); }
/// Far above any fee, so that a damaged store cannot mint coins.
constexpr int kMostFee = 10'000;

}  // namespace

// The enum's number is the index here and in kKeys, so both arrays must keep the order of
// TournamentType.
WorldCup* WorldCup::Instance() { return &Instances()[ToInt(currentTournament)]; }

std::span<WorldCup> WorldCup::Instances() {
  static std::array instances = {WorldCup(TournamentType::WorldCup), WorldCup(TournamentType::Zorl),
                                 WorldCup(TournamentType::Wexbar), WorldCup(TournamentType::WorldT20Cup),
                                 WorldCup(TournamentType::AsiaCup)};
  return instances;
}

WorldCup::WorldCup(TournamentType type) : tournamentType(type) { LoadProgression(); }

KnockOutShape WorldCup::GetKnockOutShape() const { return FormatOf(tournamentType).Shape(); }

void WorldCup::StartTournament(Nation userTeam, int overs) {
  // Assigns only the progress part of this object; tournamentType is const and stays.
  Progress() = FormatOf(tournamentType).Draw(userTeam, overs);
  // The mark is only a stage and an index, which recur in each tournament. One left over from an
  // earlier draw would make a fixture of this one count as paid.
  ForgetPaidFixture();
  ContinueTournament();
}

void WorldCup::ContinueTournament() {
  bool hasPlayed = false;
  // SaveMatch raises the index and may replace the fixtures with those of the next stage, so one
  // run of this loop can cross stages, or reach the end once the player's side is out.
  for (; HasCurrentFixture() && !leauges[leaugeIndex].Involves(userNation); hasPlayed = true) {
    const Fixture fixture = leauges[leaugeIndex];
    SaveMatch(SimulateFixture(fixture, GetTeamRating(fixture.teamA), GetTeamRating(fixture.teamB), numOfOvers));
  }
  // One write covers the whole run of simulated matches. Nothing is written when the player's
  // fixture comes first.
  if (hasPlayed) SaveProgression();
  if (!HasCurrentFixture()) return;

  const Fixture& fixture = leauges[leaugeIndex];
  GameManager& game = *GameManager::Instance();
  game.numberOfOvers = numOfOvers;
  game.teamA = userNation;
  // The player's side is teamA in the game manager wherever the draw put it, so the opponent is
  // whichever side of the fixture is not his.
  game.teamB = fixture.teamA == userNation ? fixture.teamB : fixture.teamA;
}

void WorldCup::OnMatchComplete(const MatchResult& result) {
  if (!HasCurrentFixture()) return;
  // Returning before anything is booked keeps the index and the paid mark, so the replay costs no
  // second fee.
  if (result.IsTie() && (currentState == Stage::SemiFinals || currentState == Stage::Finals)) return;
  SaveMatch(result);
  // ContinueTournament saves only if it simulates something, so without this a result followed
  // directly by another of the player's fixtures would not be stored.
  SaveProgression();
  // In the same frame as the result, so that the store never holds the one without the other.
  ForgetPaidFixture();
  ContinueTournament();
}

bool WorldCup::IsFixturePaid() const {
  return HasCurrentFixture() && SaveManager::GetString(PaidFixtureKey(tournamentType)) == PaidFixtureText();
}

void WorldCup::MarkFixturePaid(int fee) const {
  if (!HasCurrentFixture()) return;
  SaveManager::SetString(PaidFixtureKey(tournamentType), PaidFixtureText());
  SaveManager::SetInt(PaidFeeKey(tournamentType), fee);
}

// The fourth fixture of the league stage gives "1_3". Once the tournament moves on, an old mark no
// longer matches.
std::string WorldCup::PaidFixtureText() const { return fmt::format("{}_{}", ToInt(currentState), leaugeIndex); }

void WorldCup::ForgetPaidFixture() const {
  SaveManager::DeleteKey(PaidFixtureKey(tournamentType));
  SaveManager::DeleteKey(PaidFeeKey(tournamentType));
}

void WorldCup::RefundFeeOfLostTournament() const {
  if (!SaveManager::HasKey(PaidFixtureKey(tournamentType))) return;
  const int fee = SaveManager::GetInt(PaidFeeKey(tournamentType));
  // The mark goes before the coins are added, so loading again cannot pay the same fee twice.
  ForgetPaidFixture();
  if (fee == 0) return;  // paid with a video
  if (fee < 0 || fee > kMostFee) return log::Warn("A paid fee of {} coins cannot be a fee, and is dropped", fee);
  log::Info("The {} was never stored, so its fee of {} coins is paid back", EnumName(tournamentType), fee);
  StoreManager::Instance()->AddCoins(fee);
}

void WorldCup::SaveMatch(const MatchResult& result) {
  for (const Nation team : {result.winnerTeam.team, result.looserTeam.team})
    if (!poolATable.Find(team) && !poolBTable.Find(team)) log::Warn("{} not found in any pool", EnumName(team));
  poolATable.Record(result, numOfOvers);
  poolBTable.Record(result, numOfOvers);
  // A league defeat puts nobody out; from the next stage on, the loser leaves the sides in
  // contention.
  if (currentState != Stage::Leauges) std::erase(winningTeams, result.looserTeam.team);
  results.push_back(result);

  ++leaugeIndex;
  // The index has to be raised first: with six fixtures, booking the one at index 5 makes it 6,
  // and that is what calls for the next stage.
  if (!HasCurrentFixture()) FormatOf(tournamentType).BeginNextStage(*this);
}

bool WorldCup::HasCurrentFixture() const { return HasIndex(leauges, leaugeIndex); }

bool WorldCup::IsUserInWorldCup() const {
  return std::ranges::any_of(leauges, [this](const Fixture& fixture) { return fixture.Involves(userNation); });
}

// A side that is not found has index -1, which the added one turns into 0.
int WorldCup::GetUserPositionInPool() const { return IndexOf(PoolATeamList(), userNation) + 1; }

float WorldCup::GetTeamRating(Nation team) {
  const DataManager& data = *DataManager::Instance();
  const std::vector<const PlayerData*> eleven = data.GetPlayersData(data.GetPlayerIDsInTeam(team, true));
  float sum = 0;
  // Each player counts with the mean of his two ratings, so 80 and 40 give 60.
  for (const PlayerData* player : eleven) sum += (player->battingParam2 + player->bowlingParam2) / 2;
  return eleven.empty() ? 0 : sum / static_cast<float>(eleven.size());
}

bool WorldCup::LoadProgression() {
  const std::string text = SaveManager::GetString(kKeys[ToInt(tournamentType)]);
  const std::optional<TournamentProgress> stored = FromText(text);
  if (!stored && !text.empty()) log::Info("The stored {} is over or does not read", EnumName(tournamentType));
  // Without a stored tournament the progress falls back to its defaults, which have no fixtures,
  // so HasCurrentFixture is false until a new draw.
  Progress() = stored.value_or(TournamentProgress{});
  if (!stored) RefundFeeOfLostTournament();
  return stored.has_value();
}

// A finished tournament is written too; the next load turns it down and starts empty.
void WorldCup::SaveProgression() const { SaveManager::SetString(kKeys[ToInt(tournamentType)], ToText()); }

// The progress in memory is untouched, so a later SaveProgression would store it again.
void WorldCup::DeleteTournamentData() const {
  SaveManager::DeleteKey(kKeys[ToInt(tournamentType)]);
  ForgetPaidFixture();
}

}  // namespace taviq

/*
 * Copies the career totals between plain counters and the profile's texts. The counters are
 * changed directly by callers and reach the profile only in SaveUserDetails; the other entries
 * pass straight through to the same shared profile.
 */
#include "data/player_stats.h"

#include "data/data_text.h"
#include "data/player_profile_system.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

constexpr int kChallengeSlots = 5;

// Saving and loading both walk this table, so a new total needs a row here or it will not be kept.
constexpr std::pair<Stats, int PlayerStats::*> kCounters[] = {
    {Stats::TotalRunScored, &PlayerStats::totalNoOfRuns},
    {Stats::TotalNoOfFours, &PlayerStats::totalNoOfFours},
    {Stats::TotalNoOfSixes, &PlayerStats::totalNoOfSixes},
    {Stats::TotalNoOfWickets, &PlayerStats::totalNoOfWickets},
    {Stats::TotalNoOfHatTrickWickets, &PlayerStats::totalNoOfHatTrickWickets},
    {Stats::TotalNoOfWins, &PlayerStats::totalNoOfWins},
    {Stats::TotalNoOfTournamentWins, &PlayerStats::totalNoOfTournamentCupWins},
    {Stats::TotalNoOfHalfCenturies, &PlayerStats::totalNoOfHalfCenturies},
    {Stats::TotalNoOfCenturies, &PlayerStats::totalNoOfCenturies},
};

PlayerProfileSystem& Profile() { return *PlayerProfileSystem::Instance(); }

}  // namespace

void PlayerStats::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  LoadUserDetails();
}

void PlayerStats::SaveUserDetails() {
  for (const auto& [name, counter] : kCounters) Profile().SetString(name, std::to_string(this->*counter));
  // Writes the whole profile, including entries set through SetPlayerData and not yet saved.
  Profile().Save();
}

void PlayerStats::LoadUserDetails() {
  Profile().Load();
  // A missing or unreadable total starts at 0, and ParseAmount caps a stored one at 5,000,000.
  for (const auto& [name, counter] : kCounters) this->*counter = ParseAmount(Profile().GetString(name).value_or(""));
}

void PlayerStats::SetPlayerData(Stats name, std::string text) { Profile().SetString(name, std::move(text)); }
std::optional<std::string> PlayerStats::GetPlayerData(Stats name) const { return Profile().GetString(name); }
// Counters changed since the last SaveUserDetails are not part of this save.
void PlayerStats::SavePlayerData() const { Profile().Save(); }
void PlayerStats::LoadPlayerData() { Profile().Load(); }

void PlayerStats::SaveChallengeData() {
  const GameManager& game = *GameManager::Instance();
  // Adding the slot to Challenge_1 requires the five challenge enumerators to follow one another.
  Profile().SetString(static_cast<Stats>(ToInt(Stats::Challenge_1) + challengeSlot), "Batting");
  Profile().SetString(Stats::noOfOvers, std::to_string(game.numberOfOvers));
  Profile().SetString(Stats::noOfRunsToWin, game.tartgetScore ? std::to_string(*game.tartgetScore) : "");
  Profile().Save();
  // Runs 0, 1, 2, 3, 4 and back to 0. The slot itself is not stored, so a new instance starts at
  // the first again.
  challengeSlot = (challengeSlot + 1) % kChallengeSlots;
}

}  // namespace taviq

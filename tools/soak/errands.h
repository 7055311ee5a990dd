#pragma once

#include <initializer_list>
#include <string_view>

#include "drive/driver.h"
#include "modes/tournament/tournament_type.h"

// Ways through the menus, by touch. Each starts at the main menu unless it says otherwise, and leaves the reason for
// a false in the driver.
namespace taviq::errands {

/// For trials that must not change with the date: noon on 1 March 2027.
inline constexpr int64_t kTrialTime = 1'803'902'400;

/// Lets what each press opens settle.
bool PressInTurn(Driver& game, std::initializer_list<std::string_view> controls);
/// From a result screen: takes the reward and leaves.
bool ClaimAndLeave(Driver& game);

// These end as the stadium loads.
bool StartQuickMatch(Driver& game);
bool StartExhibition(Driver& game, int overs);
bool StartTestMatch(Driver& game, int oversPerDay);
bool ResumeTestMatch(Driver& game);
/// Enters it if need be, pays the next match's fee if it has one, and ends at the toss of that match.
bool PlayOnInTournament(Driver& game, TournamentType type);
inline bool PlayOnInWorldCup(Driver& game) { return PlayOnInTournament(game, TournamentType::WorldCup); }

/// False if the game has logged an error.
bool HasCleanLog(Driver& game);
/// Prints the driver's reason unless `passed`, which it returns.
bool Explain(const Driver& game, bool passed);

}  // namespace taviq::errands

#include "soak/errands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/game_manager.h"
#include "frontend/tournament/tournament.h"

namespace taviq::errands {
namespace {

constexpr float kSettleSeconds = 0.7f;
constexpr int kMostPresses = 100;

/// Presses the first of `controls` that is on offer, again and again, until `isDone`.
bool PressUntil(Driver& game, std::initializer_list<std::string_view> controls, const std::function<bool()>& isDone) {
  for (int presses = 0; !isDone(); ++presses) {
    if (presses == kMostPresses) return game.Fail(fmt::format("no way on by {}", fmt::join(controls, ", ")));
    const auto offered = std::ranges::find_if(controls, [&](std::string_view name) { return game.CanPress(name); });
    if (offered != controls.end() && !game.Press(*offered)) return false;
    game.Wait(kSettleSeconds);
  }
  return true;
}

bool ChooseOvers(Driver& game, int overs) {
  return PressUntil(game, {"OversNext"}, [&] { return GameManager::Instance()->numberOfOvers == overs; }) &&
         game.Press("NextScreen");
}

bool SetUpMatch(Driver& game, std::string_view tile, int overs) {
  return PressInTurn(game, {tile}) &&
         PressUntil(game, {"NextScreen", "OppTeamNext"}, [&] { return game.Screen() == UIScreenID::EX_Exibition; }) &&
         PressUntil(game, {"OverSelection", "classicTestBtn"}, [&] { return game.CanPress("OversNext"); }) &&
         ChooseOvers(game, overs);
}

}  // namespace

bool PressInTurn(Driver& game, std::initializer_list<std::string_view> controls) {
  return std::ranges::all_of(controls, [&](std::string_view control) {
    if (!game.Press(control)) return false;
    game.Wait(kSettleSeconds);
    return true;
  });
}

bool ClaimAndLeave(Driver& game) {
  return PressUntil(game, {"AdClose", "ClaimReward", "Menu"}, [&] { return game.CanPress("spBtnQuickPlay"); });
}

bool StartQuickMatch(Driver& game) { return game.Press("spBtnQuickPlay"); }

bool StartExhibition(Driver& game, int overs) { return SetUpMatch(game, "spBtnExhibition", overs); }

bool StartTestMatch(Driver& game, int oversPerDay) { return SetUpMatch(game, "spBtnTestMatch", oversPerDay); }

bool ResumeTestMatch(Driver& game) { return PressInTurn(game, {"spBtnTestMatch"}) && game.Press("ContinueGame"); }

bool PlayOnInTournament(Driver& game, TournamentType type) {
  constexpr int kOvers = 3;
  if (!PressInTurn(game, {"spBtnTournament", Tournament::kTypeButtons[ToInt(type)]})) return false;
  if (!game.CanPress("Continue") &&
      !(PressInTurn(game, {"ChooseZorlTeam", "TeamSelection_Next"}) && ChooseOvers(game, kOvers))) {
    return false;
  }
  return PressUntil(game, {"Continue", "LeagueSelection_next", "PLAY", "T20Next", "Next_Final", "Pay", "Next"},
                    [&] { return game.Screen() == UIScreenID::Toss || game.Screen() == UIScreenID::GameOver; });
}

bool HasCleanLog(Driver& game) { return log::Count(log::Level::Error) == 0 || game.Fail("an error was logged"); }

bool Explain(const Driver& game, bool passed) {
  if (!passed) fmt::print(stderr, "{}\n", game.Failure());
  return passed;
}

}  // namespace taviq::errands

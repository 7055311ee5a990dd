/*
 * Fills the profile page each time it is enabled: the team's name, the career totals and the icons
 * of the two games-service buttons. Nothing is followed after that, so a sign-in made while the
 * page is open shows in the icons only when it is next enabled.
 */
#include "frontend/pages/player_profile.h"

#include "data/player_stats.h"
#include "data/save_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/locale.h"
#include "services/ombrel_games.h"

namespace taviq {

void PlayerProfile::OnEnable() {
  UpdateUserDetails();
  ShowIcon("Svc_LeaderBoards", gamesLeaderOn, gamesLeaderOff);
  ShowIcon("Svc_Achievements", gamesAchiveOn, gamesAchiveOff);
}

void PlayerProfile::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  if (button.Object().name == "Svc_LeaderBoards") ShowGamesPage(&OmbrelGames::ShowLeaderBoards);
  if (button.Object().name == "Svc_Achievements") ShowGamesPage(&OmbrelGames::ShowAchievements);
}

void PlayerProfile::UpdateUserDetails() {
  const std::string teamName = SaveManager::GetString(Prefs::kCustomTeamName);
  // A player who has not named a team sees the stock caption.
  ui::SetText(Find<ui::Text>("TeamNameTxt"), teamName.empty() ? Locale::kTeamName : teamName);

  PlayerStats& stats = *PlayerStats::Instance();
  // Must come before the totals below are read, so that they show the stored record.
  stats.LoadUserDetails();
  // Pairs each label with its total, so a further total takes just one more entry. The first entry
  // spells out the pair type, which the bare braces after it take on.
  for (const auto& [label, total] : {std::pair{"Wins_Text", stats.totalNoOfWins},
                                     {"FoursTxt", stats.totalNoOfFours},
                                     {"SixesTxt", stats.totalNoOfSixes},
                                     {"WicketsTxt", stats.totalNoOfWickets},
                                     {"RunsScoredTxt", stats.totalNoOfRuns}}) {
    ui::SetText(Find<ui::Text>(label), std::to_string(total));
  }
}

void PlayerProfile::ShowIcon(std::string_view buttonName, const TexturePtr& signedIn, const TexturePtr& signedOut) {
  auto* icon = GlobalHelper::FindChild<ui::Image>(Find(buttonName), "Icon");
  // Both pictures have to be set. With either missing, the icon keeps the one it has, whatever the
  // sign-in says.
  if (icon && signedIn && signedOut) icon->texture = IsSignedInToGames() ? signedIn : signedOut;
}

}  // namespace taviq

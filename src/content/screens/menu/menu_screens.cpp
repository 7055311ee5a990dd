/*
 * Builds the menu's pages one after another under the screen manager's object, each hidden, then
 * calls the functions that add further groups of screens, the tour and the shared pop-ups. The
 * order matters towards the end: the tour looks up objects inside finished pages, and the pop-ups
 * must lie over them.
 */
#include "content/screens/menu/menu_screens.h"

#include "content/screens/contest/contest_screens.h"
#include "content/screens/match/match_screens.h"
#include "content/screens/menu/challenge_screens.h"
#include "content/screens/menu/custom_team_screen.h"
#include "content/screens/menu/entry_screens.h"
#include "content/screens/menu/exhibition_screens.h"
#include "content/screens/menu/main_menu_screen.h"
#include "content/screens/menu/menu_tour.h"
#include "content/screens/menu/options_screen.h"
#include "content/screens/menu/player_screens.h"
#include "content/screens/menu/store_screens.h"
#include "content/screens/menu/tournament_screens.h"
#include "content/screens/online/online_screens.h"

namespace taviq::content {

void AddMenuScreens(SceneObject& screens) {
  const auto add = [&screens](Node page) { page.Hidden().Build(screens); };
  add(MainMenuLayout());
  add(TeamSelectionLayout(false));
  add(TeamSelectionLayout(true));
  add(MatchSetUpLayout());
  add(TournamentLayout());
  add(TournamentOversLayout());
  add(PointsTableLayout(true));
  add(ChallengeListLayout());
  add(ChallengeDetailLayout());
  add(DominatorLayout());
  add(OptionsLayout());
  add(CreditsLayout());
  add(StoreLayout());
  add(SuperSixesLayout());
  add(CustomTeamLayout());
  add(ProfileLayout());
  add(GamesLayout());
  add(RewardsLayout());
  add(DailyRewardsLayout());
  add(ClaimRewardsLayout());
  add(DailyChallengesLayout());
  add(GameChooserLayout());
  add(LoginLayout());
  add(TestMatchEntryLayout());
  add(FixedOversLayout());
  add(DifficultyLayout());
  add(CareerEntryLayout());
  add(CareerPageLayout());
  AddOnlineMenuScreens(screens);
  AddContestMenuScreens(screens);
  AddPurchasePopUp(screens);
  // Needs "MainMenu", "Exibition" and the options' "Tutorial_On" button to be built already, so it
  // cannot move above the pages.
  AddMenuTour(screens);

  AddSharedPopUps(screens);
  // Goes beside the screens, under their parent, and is not hidden as the pages are: its own
  // dialog starts hidden instead.
  NotOnlineLayout().Build(screens.Parent());
}

}  // namespace taviq::content

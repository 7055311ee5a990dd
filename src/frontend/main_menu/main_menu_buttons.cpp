/*
 * Turns the name of a pressed button into an action through one table. Small factories such as
 * Opens, Loads and WhenOnline return closures that carry a screen, scene or mode, and Buttons()
 * lists them beside plain functions and members of MainMenu. Actions put their choices into shared
 * managers before they open a screen or load a level. The campaign and test match entries set the
 * game mode first, then start at once or show the continue pop-up, whose buttons choose what to do
 * by that mode.
 */
#include "frontend/main_menu/main_menu_buttons.h"

#include "contests/contest_panels.h"
#include "contests/zorl_contest_manager.h"
#include "engine/core/ranges.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/ui_pop_up_manager.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/main_menu/match_starts.h"
#include "minigames/drag_race_bikes_menu.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/onlined_connectivity.h"
#include "services/ad_manager.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using Screen = UIScreenID;
using Action = std::function<void(MainMenu&)>;

GameManager& Game() { return *GameManager::Instance(); }
// The index is fetched at each call. The table is built only once, so an index stored in an action
// would go stale.
int StoryIndex() { return StoryModeManager::Instance()->StoryModeCurrentIndex(); }
int SeriesIndex() { return SeriesModeManager::Instance()->SeriesModeCurrentIndex(); }

// ---- Kinds of button

Action Opens(Screen screen, std::optional<GameMode> mode = {}) {
  // Captures by value, because the action is kept in the table long after this factory has
  // returned.
  return [=](MainMenu& menu) {
    // Without a mode of its own the button keeps the one current at the time of the press, not the
    // one current when the table was built.
    Game().gameMode = mode.value_or(CurrentMode());
    menu.Open(screen);
  };
}

Action Loads(Scenes scene, GameMode mode) {
  return [=](MainMenu&) {
    Game().gameMode = mode;
    Game().LoadLevel(scene);
  };
}

Action PlaysAnywhere(void (*setConditions)()) {
  return [=](MainMenu&) {
    // The overs and teams must be settled before the stadium loads.
    setConditions();
    LoadRandomStadium();
  };
}

Action WhenOnline(const Action& action) {
  // The action is copied, since the argument is often a temporary that ends with the building of
  // the table. When the network is out of reach the press does nothing more here.
  return [action](MainMenu& menu) {
    if (OnlinedConnectivity::IsNetReachable(true)) action(menu);
  };
}

Action OpensExhibition(bool onBeach) {
  return [=](MainMenu& menu) {
    // Written in both cases, so the ordinary exhibition also clears a beach mode left from before.
    Game().isBeachMode = onBeach;
    // Opens only builds an action; the trailing call with `menu` runs it at once.
    Opens(onBeach ? Screen::BeachExhibition : Screen::Exibition, GameMode::Exibition)(menu);
  };
}

// Only the pointer is kept, so `page` has to live as long as the table, as string literals do. The
// same goes for OpensStore.
Action OpensTournaments(const char* page) {
  return [=](MainMenu& menu) {
    Game().whatToShowOnTournamentScreen = page;
    Opens(Screen::Tournaments, GameMode::Tournament)(menu);
  };
}

Action OpensStore(const char* shelf) {
  return [=](MainMenu& menu) {
    Game().whatToShowOnStoreScreen = shelf;
    menu.Open(Screen::Store);
  };
}

Action OpensContestTerms(bool showTerms) {
  return [=](MainMenu& menu) {
    ZorlContestTermsUI::showTerms = showTerms;
    menu.Open(Screen::ZorlContestTermsAndInfo);
  };
}

Action ForBikes(void (BikesMenu::*action)()) {
  return [=](MainMenu& menu) {
    // Inactive children are searched as well, because the bikes menu may sit on a panel that is
    // switched off. If there is none, the press has no effect.
    if (auto* bikes = menu.Object().GetInChildren<BikesMenu>(Inactive::Include)) (bikes->*action)();
  };
}

Action ShowsPanel(MMMode panel) {
  return [=](MainMenu& menu) { menu.ActivateModePanel(panel); };
}

Action MovesStory(int chapters) {
  return [=](MainMenu&) {
    StoryModeManager& story = *StoryModeManager::Instance();
    // The index stays between 0 and the number of challenges: with 10 of them, a step back from 0
    // stays at 0 and a step on from 10 stays at 10.
    story.SetStoryModeCurrentIndex(std::clamp(StoryIndex() + chapters, 0, Count(story.storyModeChallenges)));
  };
}

// ---- Campaigns and the saved test match

void Continue(MainMenu&) {
  // Relies on the mode set by whoever opened the pop-up; in a mode other than these three nothing
  // is started.
  if (IsMode(GameMode::Story)) StoryModeManager::Instance()->StartStoryMode(false);
  if (IsMode(GameMode::Series)) SeriesModeManager::Instance()->StartSeriesMode(false);
  if (IsMode(GameMode::TestMatch)) {
    // Resume sets the flags of the saved match, so it has to come before the stadium is loaded.
    saved_test_match::Resume();
    LoadRandomStadium();
  }
}

void Restart(bool losesProgress, const std::function<void()>& restart) {
  // At index 0 there is nothing to lose and the campaign starts straight away; at index 4, say,
  // the player is asked first and `restart` is handed to the prompt.
  if (!losesProgress) return restart();
  UIPopUpManager::Instance()->ShowPrompt("", Locale::kRestartStoryConfirmation, restart);
}

void SetUpTestMatch(MainMenu& menu) {
  // The old match is dropped before the new one is set up, so that Exists() no longer finds it.
  // The game mode is left as it is, so the exhibition page opens in test match mode.
  saved_test_match::Discard();
  menu.Open(Screen::Exibition);
}

void NewGame(MainMenu& menu) {
  if (IsMode(GameMode::Story)) Restart(StoryIndex() != 0, RestartStory);
  if (IsMode(GameMode::Series)) Restart(SeriesIndex() != 0, RestartSeries);
  if (IsMode(GameMode::TestMatch)) {
    // Always asks, because the pop-up with this button is shown for a test match only when a saved
    // one exists.
    Restart(true, [&menu] {
      // The pop-up is open at this point, so this call closes it and leaves the shared switch
      // ready for the next one.
      menu.ShowContinueScreen();
      SetUpTestMatch(menu);
    });
  }
}

void EnterTestMatch(MainMenu& menu) {
  // Set before anything else, as the heading of the pop-up and the later choice between Continue
  // and NewGame both depend on it.
  Game().gameMode = GameMode::TestMatch;
  saved_test_match::Exists() ? menu.ShowContinueScreen() : SetUpTestMatch(menu);
}

void EnterStory(MainMenu& menu) {
  Game().gameMode = GameMode::Story;
  // An index of 0 means no progress, so there is no question to ask and the story starts directly.
  StoryIndex() != 0 ? menu.ShowContinueScreen() : Continue(menu);
}

Action EntersSeries(SeriesName series) {
  return [=](MainMenu& menu) {
    Game().gameMode = GameMode::Series;
    // The series has to be chosen before its index is read and before Continue starts it.
    SeriesModeManager::Instance()->SetSeriesMode(series);
    SeriesIndex() != 0 ? menu.ShowContinueScreen() : Continue(menu);
  };
}

// ---- The rest

void EnterLiveEvents(MainMenu& menu) {
  // Until the challenges are loaded a press only shows the pop-up and asks for them; this press
  // opens no screen.
  if (DailyTaskManager::Instance()->isLoaded) return menu.Open(Screen::DailyChallengeScreen);
  menu.ShowLiveEventsPopUp(true);
  DailyTaskManager::Instance()->GetLiveChallenges();
}

void EnterOnlineSquad(MainMenu& menu) {
  WorldCup::currentTournament = TournamentType::WorldCup;
  Opens(Screen::CustomTeam, GameMode::MultiPlayer)(menu);
}

void EnterContestMenu(MainMenu& menu) {
  if (OnlinedConnectivity::IsNetReachable(true)) return menu.Open(Screen::ContestMenu);
  UIPopUpManager::Instance()->ShowInfo("", "YOU NEED TO BE ONLINE TO PLAY THIS MODE.");
}

void EnterOptions(MainMenu& menu) {
  SetActive(menu.Find("HighlightPanel"), false);
  menu.Open(Screen::Options);
}

void EnterGamesService(MainMenu& menu) {
  // Called only while signed out. The page opens without waiting for the sign-in to end.
  if (!IsSignedInToGames()) ToggleGamesSignIn();
  menu.Open(Screen::GamesScreen);
}

void ConfirmExit(MainMenu&) {
  AdManager& ads = *AdManager::Instance();
  // With no advert ready there is nothing to wait for, so the game quits at once.
  if (!ads.IsInterstitialAvailable()) return Game().QuitApplication();
  Game().isGameEndInterstitial = true;
  // Connected before the advert is shown, so that its closing cannot be missed; that closing is
  // what ends the game.
  ads.onInterstitialClosed.Connect(&Game(), &GameManager::QuitApplication);
  ads.ShowInterstitial();
}

void CancelExit(MainMenu& menu) {
  // Takes back the mark that ConfirmExit may have set, then closes the question through the shared
  // switch.
  Game().isGameEndInterstitial = false;
  menu.ShowExitPopup();
}

struct Entry {
  // The views point at string literals, which live as long as the program.
  std::vector<std::string_view> names;
  Action action;
};

// Names are matched whole and with regard to case, so an entry must spell its button exactly as
// the scene does. Several names may share an action, but a name listed twice would reach only the
// first entry. Members such as WatchVideo fit in directly, because std::function calls them on the
// menu it is given.
std::vector<Entry> Buttons() {
  return {
      // Matches
      {{"spBtnQuickPlay", "QuickPlay"}, PlaysAnywhere(SetQuickMatchConditions)},
      {{"spBtnExhibition"}, OpensExhibition(false)},
      {{"spBtnODI", "Exibition"}, WhenOnline(OpensExhibition(false))},
      {{"spBtnBeachCricket"}, OpensExhibition(true)},
      {{"spBtnTestMatch"}, EnterTestMatch},
      {{"spBtnTournament", "Tournament"}, OpensTournaments("")},
      {{"spBtnZorl"}, OpensTournaments("Zorl")},
      {{"ChampionMode"}, PlaysAnywhere(SetTimerModeConditions)},
      {{"spBtnChampionMode"}, [](MainMenu&) { PlayContest(); }},

      // Campaigns
      {{"spBtnStory"}, EnterStory},
      {{"StoryPlay"}, WhenOnline([](MainMenu&) { Restart(StoryIndex() != 0, RestartStory); })},
      {{"StoryContinue"}, [](MainMenu&) { StoryModeManager::Instance()->StartStoryMode(false); }},
      {{"CheatProgressPlus"}, MovesStory(1)},
      {{"CheatProgressMinus"}, MovesStory(-1)},
      {{"seriesBtn"}, EntersSeries(SeriesName::IndVsWI)},
      {{"seriesIndVsNZBtn"}, EntersSeries(SeriesName::IndVsNZ)},
      {{"NewGame"}, NewGame},
      {{"ContinueGame"}, Continue},
      {{"newBack"}, &MainMenu::ShowContinueScreen},

      // Challenges and side games
      {{"Challenges"}, Opens(Screen::Challenges, GameMode::Challenge)},
      {{"spBtnChallenges"}, Opens(Screen::LiveChallenges)},
      {{"spBtnLiveEvents"}, EnterLiveEvents},
      {{"OkBtn"}, [](MainMenu& menu) { menu.ShowLiveEventsPopUp(false); }},
      {{"spBtnDominator"}, Opens(Screen::Dominator)},
      {{"spbtnSuperSixes"}, Opens(Screen::SuperSixesScreen)},
      {{"KeepingPlay"}, Loads(Scenes::KeeperMode, GameMode::WicketKeeping)},
      {{"BikePlay"}, Loads(Scenes::DragRace, GameMode::DragRace)},
      {{"BikeBuy"}, ForBikes(&BikesMenu::BuyBike)},
      {{"DownloadDragRaceBundle"}, ForBikes(&BikesMenu::StartDownloadingBundle)},
      {{"spBtntrivia"}, WhenOnline([](MainMenu&) { scenes::Load("Trivia_scene"); })},
      {{"LoadAdsScene"}, [](MainMenu&) { scenes::Load("Ads"); }},

      // Online play and contests
      {{"spBtnOnline"}, WhenOnline(Opens(Screen::MultiplayerScreen_MainMenu))},
      {{"spBtnMultiplayer"}, WhenOnline(Opens(Screen::Multiplayer, GameMode::MultiPlayer))},
      {{"MultiplayerMode"}, WhenOnline(EnterOnlineSquad)},
      {{"mailbutton"}, WhenOnline(Opens(Screen::MailBoxScreen, GameMode::MultiPlayer))},
      {{"FriendsChallengeBtn"}, Opens(Screen::ChallengeFriendScreen)},
      {{"ContestMenuBtn"}, EnterContestMenu},
      {{"BrevixContest"}, Opens(Screen::ContestMenu)},
      {{"ZorlContestJoin"}, WhenOnline([](MainMenu& menu) { menu.EnterContest(Screen::ZorlContest, true); })},
      {{"ZorlContestLastWeekWinner"},
       WhenOnline([](MainMenu& menu) { menu.EnterContest(Screen::LastWeeksWinnerScreen, false); })},
      {{"ZorlContestTerms"}, OpensContestTerms(true)},
      {{"ZorlContestInfo"}, OpensContestTerms(false)},
      {{"ZorlChallengeBtn"}, Opens(Screen::ZorlLiveChallenge)},

      // The player's own pages
      {{"MyTeam"}, Opens(Screen::CustomTeam)},
      {{"Profile"}, Opens(Screen::PlayerProfile)},
      {{"Rewards"}, Opens(Screen::RewardsScreen)},
      {{"Options"}, EnterOptions},
      {{"Store"}, Opens(Screen::Store)},
      {{"Storebutton"}, OpensStore("")},
      {{"spBtnBatStore"}, OpensStore("Bats")},
      {{"spBtnBowlStore"}, OpensStore("Balls")},

      // Panels and pop-ups
      {{"BackToMenu"}, ShowsPanel(MMMode::Story)},
      {{"spBtnCricket"}, ShowsPanel(MMMode::Cricket)},
      {{"spBtnKeeping"}, ShowsPanel(MMMode::Keeping)},
      {{"spBtnBikeMode"}, ShowsPanel(MMMode::BikeMode)},
      {{"TelvaneBtn", "URechargeBtn"}, &MainMenu::ShowRechargePopUP},
      {{"TeamInfoClose"}, [](MainMenu& menu) { MainMenu::CloseInfo(menu.myTeamInfo); }},
      {{"StoreInfoClose"}, [](MainMenu& menu) { MainMenu::CloseInfo(menu.storeInfo); }},
      {{"SettingsInfoClose"}, [](MainMenu& menu) { MainMenu::CloseInfo(menu.settingsInfo); }},
      {{"Yes"}, ConfirmExit},
      {{"No"}, CancelExit},

      // Services
      {{"WatchVideoBtn"}, &MainMenu::WatchVideo},
      {{"GamesBtn"}, EnterGamesService},
      {{"Games"}, &MainMenu::ToggleGamesPanel},
      {{"Games_SignIn_ios"}, [](MainMenu&) { ToggleGamesSignIn(); }},
      {{"LeaderBaordBtn", "Games_LeaderBoards", "Games_LeaderBoards_ios"},
       [](MainMenu& menu) { menu.ShowGamesPage(&OmbrelGames::ShowLeaderBoards); }},
      {{"AcheivementsBtn", "Games_Achievements", "Games_Achievements_ios"},
       [](MainMenu& menu) { menu.ShowGamesPage(&OmbrelGames::ShowAchievements); }},
  };
}

}  // namespace

void RunMenuButton(MainMenu& menu, std::string_view name) {
  // Built on the first press and kept for the rest of the run, so anything that can change must be
  // read inside the actions.
  static const std::vector<Entry> buttons = Buttons();
  const auto entry = std::ranges::find_if(buttons, [&](const Entry& button) { return Includes(button.names, name); });
  if (entry != buttons.end()) entry->action(menu);
}

}  // namespace taviq

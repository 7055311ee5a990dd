#include <fmt/format.h>

#include <set>

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/inspect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "framework/game_consts.h"
#include "frontend/custom_team/custom_team_tour.h"
#include "frontend/menu_fixture.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

/// A screen, panel or dialog of the menu, by the controls that lead there from the main menu. Each is one step deeper,
/// except one that ends in '=', which only changes the place that it is on.
using Route = std::vector<std::string_view>;

const Route kRoutes[] = {
    {},
    {"spBtnCricket"},
    {"spBtnStory"},
    {"spBtnExhibition"},
    {"spBtnExhibition", "NextScreen"},
    {"spBtnExhibition", "NextScreen", "OverSelection"},
    {"spBtnCricket", "spBtnTestMatch", "NextScreen"},
    {"spBtnCricket", "spBtnTestMatch", "NextScreen", "proTestBtn="},
    {"spBtnCricket", "spBtnBeachCricket"},
    {"spBtnCricket", "spBtnBeachCricket", "NextScreen"},
    {"spBtnCricket", "spBtnZorl"},
    {"spBtnCricket", "spBtnZorl", "CreateMyTeam"},
    {"spBtnCricket", "spBtnTournament"},
    {"spBtnCricket", "spBtnTournament", "asiaCupBtn", "ChooseZorlTeam"},
    {"spBtnCricket", "spBtnTournament", "asiaCupBtn", "ChooseZorlTeam", "TeamSelection_Next"},
    {"spBtnCricket", "spBtnTournament", "wT20Btn", "ChooseZorlTeam", "TeamSelection_Next"},
    {"spBtnCricket", "spBtnTournament", "wexbarBtn"},
    {"spBtnCricket", "spBtnTournament", "wexbarBtn", "PointsTable"},
    {"spBtnCricket", "Challenges"},
    {"spBtnCricket", "Challenges", "PlayChallenge"},
    {"spBtnCricket", "spBtnDominator"},
    {"spBtnCricket", "spBtnDominator", "categoryBtn"},
    {"spBtnCricket", "spBtnDominator", "Profile"},
    {"spBtnCricket", "spBtnLiveEvents"},
    {"spBtnCricket", "spBtnLiveEvents", "Power Hour"},
    {"spBtnCricket", "spbtnSuperSixes"},
    {"spBtnCricket", "spbtnSuperSixes", "changeBatBtn"},
    {"Storebutton"},
    {"Storebutton", "BAT_Mode"},
    {"Storebutton", "Bowl_Mode"},
    {"Storebutton", "Pack_Mode"},
    {"Storebutton", "Player_Mode"},
    {"MyTeam"},
    {"MyTeam", "Edit"},
    {"MyTeam", "PoolA"},
    {"MyTeam", "PoolB", "6"},                // a player for sale, whom 500 coins do not buy
    {"MyTeam", "PoolB", "6", "BuyPlayer="},  // whose shortfall takes the place of his offer
    {"MyTeam", "PoolB", "31=", "46"},        // a swap waiting to be confirmed
    {"MyTeam", "doneBtn"},
    {"Rewards"},
    {"GamesBtn"},
    {"GamesBtn", "AchievementsBtn"},
    {"Options"},
    {"Options", "Credits"},
    {"Options", "LeaderBoards"},
    {"spBtnCricket", "ContestMenuBtn"},
    {"spBtnCricket", "ZorlChallengeBtn"},
    {"spBtnCricket", "FriendsChallengeBtn"},
    {"spBtnCricket", "spBtnChallenges"},
    {"spBtnOnline"},
    {"spBtnOnline", "ChallengeRequests"},
    {"mailbutton"},
    {"mailbutton", "onlineBtn="},  // the lobby's back key leads straight to the main menu
};

class MenuWalkTest : public OnlineMenuTest {
 protected:
  /// On a menu that is as new, with a career and one league under way.
  void Follow(const Route& route) {
    game.Until([] { return scenes::Current() != SceneNames::kLoading; });
    for (WorldCup& cup : WorldCup::Instances()) {
      cup.DeleteTournamentData();
      cup.LoadProgression();
      if (cup.tournamentType == TournamentType::Wexbar) cup.StartTournament(Nation::SydneySails, 3);
    }
    prefs::SetInt("S@Index", 1);
    prefs::SetInt(CustomTeamTour::kPrefKey, 7);
    prefs::SetInt("DailyChallengeScreenOptionalTutorial", 1);
    prefs::SetString("TutorialStatus", "1_0_0");
    Settings().mainMenuMode = MMMode::Story;
    scenes::Load(SceneNames::kMainMenu);
    game.Wait(kSettleSeconds);
    for (const std::string_view control : route) PressAndWait(control.substr(0, control.find('=')));
  }

  void PressAndWait(std::string_view control) {
    ASSERT_TRUE(game.Press(control)) << game.Failure();
    do {
      game.Wait(kSettleSeconds);
    } while (!IsMatchLoading() && game.Shows("LOADING"));
  }

  static bool IsMatchLoading() { return scenes::Current() != SceneNames::kMainMenu; }

  /// One of each kind, leaving out choices that are made already. Last first, so that a switch is moved off its
  /// default before it is moved back.
  static std::vector<std::string> ControlsToTry() {
    std::vector<std::string> names;
    std::set<std::pair<const SceneObject*, std::string>> kinds;
    for (const ui::ControlInfo& info : ui::Controls()) {
      const auto* toggle = dynamic_cast<const ui::Toggle*>(info.control);
      const bool isChosen = (toggle && toggle->IsOn()) || info.name == "Player_India";
      if (!info.interactable || info.covered || isChosen) continue;
      std::string kind = info.name;
      std::erase_if(kind, [](unsigned char letter) { return std::isdigit(letter); });
      if (!Includes(names, info.name) && kinds.emplace(info.control->Object().Parent(), kind).second)
        names.insert(names.begin(), info.name);
    }
    return names;
  }

  /// All that a press may change.
  std::string State() const {
    std::string state = game.Dump().ToJson() + prefs::GetString("TutorialStatus") + (ui::IsTyping() ? "typing" : "");
    for (const ui::Toggle* toggle : scenes::FindAll<ui::Toggle>()) state += toggle->IsOn() ? '+' : '-';
    for (const ui::Slider* slider : scenes::FindAll<ui::Slider>()) state += std::to_string(slider->Value());
    return state;
  }

  int BackPressesToMainMenu() {
    int presses = 0;
    for (; !game.CanPress("Options") && presses < 10; ++presses) {
      const std::string before = State();
      Back();
      EXPECT_NE(State(), before) << "the back key does nothing";
      EXPECT_FALSE(game.Shows("want to Exit"));
    }
    return presses;
  }
};

TEST_F(MenuWalkTest, EveryControlDoesSomethingAndTheBackKeyRetracesEveryRoute) {
  std::set<Screen> visited{Screen::NONE, Screen::TapToPlay};
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(fmt::format("main menu > {}", fmt::join(route, " > ")));
    ASSERT_NO_FATAL_FAILURE(Follow(route));
    visited.insert(game.Screen());
    const std::vector<std::string> controls = ControlsToTry();
    EXPECT_EQ(BackPressesToMainMenu(), std::ranges::count_if(route, [](auto step) { return !step.ends_with('='); }));

    for (const std::string& control : controls) {
      SCOPED_TRACE(control);
      Follow(route);
      const std::string before = State();
      PressAndWait(control);
      EXPECT_NE(State(), before) << "it does nothing";
      for (const char* tourLeg : {"Tuto_MainMenu", "Tuto_Exibition"}) prefs::SetInt(tourLeg, 1);  // it holds the key
      if (!IsMatchLoading()) BackPressesToMainMenu();
    }
  }
  // Nothing leads to these in this edition, and the line-up waits for an opponent; entry_screens_test.cpp and
  // tests/multiplayer open them as another screen would. The high scores wait for a registration, which
  // contest_menu_test.cpp makes, gifts and friend challenges a contest login, which gift_manager_test.cpp and
  // friend_challenges_test.cpp make, and the weekly contest, its terms and last week's winners a sign-in; a task ends
  // on its own screen, and contest_screen_test.cpp and contest_panels_test.cpp take them all.
  for (const Screen unopened :
       {Screen::LevelSelection, Screen::loginScreen, Screen::TestMatchModeUI, Screen::QuickPlay, Screen::Practice,
        Screen::TimeFrame, Screen::Achievements, Screen::Credits, Screen::DailyRewards, Screen::ClaimRewards,
        Screen::OnlinePlayersScreen, Screen::ContestHighScores, Screen::GiftScreen, Screen::ChallengeFriends,
        Screen::ZorlContest, Screen::TaskEndScreen, Screen::ZorlContestTermsAndInfo, Screen::LastWeeksWinnerScreen})
    visited.insert(unopened);
  for (const UIScreen* screen : scenes::FindAll<UIScreen>(Inactive::Include))
    EXPECT_TRUE(visited.contains(screen->screenID)) << "no route leads to " << EnumName(screen->screenID);
}

}  // namespace
}  // namespace taviq

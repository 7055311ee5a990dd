/*
 * Opens the pages that stand between the menu and a match, presses their buttons and checks the
 * screen, the settings or the scene that follows. Most cases begin again from a freshly loaded
 * main menu, so that the back stack of one does not reach into the next; settings, preferences and
 * static values do outlast that and are set or cleared by hand. The ways into a match are followed
 * frame by frame to see which pages they pass. The last two tests turn to the stadium flags, whose
 * cloth depends on the two sides.
 */
#include "frontend/pages/entry_screens.h"

#include <fmt/ranges.h>

#include <set>

#include "engine/core/ranges.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/game_consts.h"
#include "framework/resource_items.h"
#include "frontend/exhibition/display_teams.h"
#include "frontend/main_menu/match_starts.h"
#include "frontend/menu_fixture.h"
#include "frontend/options/credits.h"
#include "frontend/widgets/story_progression_filler.h"
#include "match/in_game_manager.h"
#include "modes/story/story_mode_manager.h"
#include "support/match_fixture.h"

namespace taviq {
namespace {

/// The pages that no menu of this edition leads to, each opened as another screen would open it.
class EntryScreensTest : public MenuTest {
 protected:
  // Jumps straight to the page and waits until it is up. The main menu stays beneath it, which is
  // what the back tests return to.
  void Open(Screen page) {
    UIScreenManager::Instance()->GoToScreen(page);
    Reach(page);
  }
  /// As new, on the main menu, with an empty back stack.
  void StartOver() {
    scenes::Load(SceneNames::kMainMenu);
    Reach(Screen::MainMenu);
  }
  // Seen for a short while only, so the tests advance a single frame after the press before
  // asking.
  static bool IsLoadingAMatch() { return scenes::Current() == SceneNames::kLoading; }
  static StoryModeManager& Story() { return *StoryModeManager::Instance(); }
};

constexpr UIScreenID kPages[] = {UIScreenID::LevelSelection, UIScreenID::loginScreen, UIScreenID::TestMatchModeUI,
                                 UIScreenID::QuickPlay,      UIScreenID::Practice,    UIScreenID::TimeFrame,
                                 UIScreenID::Achievements,   UIScreenID::Credits,     UIScreenID::DailyRewards,
                                 UIScreenID::ClaimRewards};

TEST_F(EntryScreensTest, EachButtonLeadsWhereItSays) {
  // One path through a page: the buttons pressed in turn and the screen they end on.
  struct Case {
    UIScreenID page;
    std::vector<std::string_view> presses;
    UIScreenID opens;
    const char* difficulty = "";  ///< What the match is told; empty for nothing.
  };
  using enum UIScreenID;
  // Some buttons set a level without naming one: the difficulty block of quick play gives "Easy"
  // and the overs block of practice "Normal". The rows without a level require that nothing was
  // set.
  const Case cases[] = {
      {LevelSelection, {"cricketBtn"}, MainMenu},
      {loginScreen, {"Login"}, CustomTeam},
      {loginScreen, {"GuestTab", "Skip"}, CustomTeam},
      {TestMatchModeUI, {"NewGame"}, Exibition},
      {QuickPlay, {"Settings"}, Options},
      {QuickPlay, {"Difficulty_Block"}, EX_Exibition, "Easy"},
      {Practice, {"Easy"}, Exibition, "Easy"},
      {Practice, {"Medium"}, Exibition, "Normal"},
      {Practice, {"Legend"}, Exibition, "Legend"},
      {Practice, {"Overs_Block"}, Exibition, "Normal"},
      {Practice, {"Settings"}, Options},
      {Achievements, {"WorkingsTab", "Settings"}, Options},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(fmt::format("{} > {}", EnumName(step.page), fmt::join(step.presses, " > ")));
    StartOver();
    // A static value that reloading the menu does not reset, so the level of the previous case
    // would still be there.
    InGameManager::gameDifficulty.clear();
    Open(step.page);
    for (const std::string_view control : step.presses) Press({control});
    EXPECT_EQ(game.Screen(), step.opens);
    EXPECT_EQ(InGameManager::gameDifficulty, step.difficulty);
    // The page must be on the stack, so that going back from the new screen can return to it.
    EXPECT_THAT(UIScreenManager::Instance()->BackStack(), testing::Contains(step.page));
  }
}

TEST_F(EntryScreensTest, TheBackKeyAndTheBackButtonEachMakeOneStepToTheMainMenu) {
  for (const UIScreenID page : kPages) {
    SCOPED_TRACE(EnumName(page));
    // The key and the button are tried apart, each on a freshly opened page, since either could
    // fail alone.
    for (const bool isKey : {true, false}) {
      StartOver();
      Open(page);
      isKey ? Back() : Press({"Back"});
      EXPECT_EQ(game.Screen(), Screen::MainMenu);
      // The question about leaving belongs to the main menu. Seeing it would mean that one press
      // was acted on twice, by the page and then by the menu.
      EXPECT_FALSE(game.Shows("want to Exit"));
    }
  }
}

TEST_F(EntryScreensTest, TheCreditsRollUpAndStartOverAboveTheirWindow) {
  Open(UIScreenID::Credits);
  const ui::Rect& label = Page().Find<ui::Text>("CreditsTxt")->GetRect();
  EXPECT_THAT(Page().Find<ui::Text>("CreditsTxt")->GetText(), testing::HasSubstr("Taviq"));
  const float start = label.AnchoredPosition().y;
  game.Wait(1);
  const float later = label.AnchoredPosition().y;
  EXPECT_GT(later, start);
  // Follows the highest position seen over twenty samples, one a second. While the text only
  // rises, the last sample is the highest; a last one below it proves that the text has begun
  // again.
  float highest = later;
  for (int second = 0; second < 20; ++second) {
    game.Wait(1);
    highest = std::max(highest, label.AnchoredPosition().y);
  }
  EXPECT_LE(highest, Credits::kTop);
  EXPECT_LT(label.AnchoredPosition().y, highest);  // it has started over at least once
  Back();
  EXPECT_EQ(game.Screen(), UIScreenID::MainMenu);
  EXPECT_LE(label.AnchoredPosition().y, start);  // back where it began, below where it was first seen
}

// The level pages set nothing that a match reads, so no way into a match passes them: every match plays at the level
// of the options.
TEST_F(EntryScreensTest, EveryWayIntoAMatchPlaysTheLevelOfTheOptionsAndPassesNoLevelPage) {
  struct Way {
    const char* name;
    std::vector<std::vector<std::string_view>> presses;  ///< Each step presses the first of these that is offered.
  };
  const Way ways[] = {
      {"quick play", {{"spBtnQuickPlay"}}},
      {"exhibition", {{"spBtnExhibition"}, {"NextScreen", "OppTeamNext"}, {"OverSelection"}, {"NextScreen"}}},
      {"test match",
       {{"spBtnTestMatch"}, {"NextScreen", "OppTeamNext"}, {"classicTestBtn"}, {"OverSelection"}, {"NextScreen"}}},
  };
  // Two different levels, so that a fixed default could not pass for the chosen one.
  for (const GameDiffulty level : {GameDiffulty::Hard, GameDiffulty::Easy}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(fmt::format("{} at {}", way.name, EnumName(level)));
      StartOver();
      Press({"Options", level == GameDiffulty::Hard ? "HardBTN" : "EasyBTN"});
      Back();
      InGameManager::gameDifficulty = "Legend";  // as a level page would have left it
      std::set<UIScreenID> seen;
      // Runs after each frame, so a page that is passed in an instant is noted too. It refers to
      // the local set and is taken off again before that set goes away.
      game.afterFrame = [&] { seen.insert(game.Screen()); };
      for (const std::vector<std::string_view>& step : way.presses) {
        // A single one may need scrolling to.
        const auto offered =
            step.size() == 1 ? step.begin()
                             : std::ranges::find_if(step, [&](std::string_view name) { return game.CanPress(name); });
        ASSERT_NE(offered, step.end()) << fmt::format("{}", fmt::join(step, " or ")) << game.Failure();
        Press({*offered});
      }
      ASSERT_TRUE(game.Until([] { return scenes::FindFirst<InGameManager>() != nullptr; }, 30)) << game.Failure();
      game.afterFrame = {};
      EXPECT_FALSE(seen.contains(UIScreenID::Practice));
      EXPECT_FALSE(seen.contains(UIScreenID::QuickPlay));
      // The "Legend" written above must have had no effect on the level that the match uses.
      EXPECT_EQ(Settings().GameDifficulty(), level) << "what the match's batting, bowling and fielding read";
    }
  }
}

TEST_F(EntryScreensTest, EachFixedLengthStartsTheMatchAtOnce) {
  // The button names do not tell the length: "One_Over" starts a match of 3 overs, "Three_Overs"
  // one of 10 and "Five_Overs" one of 20.
  for (const auto& [button, overs] : {std::pair{"One_Over", 3}, {"Three_Overs", 10}, {"Five_Overs", 20}}) {
    SCOPED_TRACE(button);
    StartOver();
    Open(Screen::QuickPlay);
    EXPECT_TRUE(game.Shows("the match begins"));
    ASSERT_TRUE(game.Press(button)) << game.Failure();
    // One frame is enough for the match to begin loading. Waiting longer could carry the test past
    // the loading scene.
    game.Step();
    EXPECT_EQ(Settings().numberOfOvers, overs);
    EXPECT_TRUE(IsLoadingAMatch());
  }
}

TEST_F(EntryScreensTest, TheHintOfTheFixedLengthsGoesByItself) {
  Open(Screen::QuickPlay);
  EXPECT_TRUE(game.Shows("the match begins"));
  // The hint leaves without a touch, and the buttons it described must still work afterwards.
  game.Wait(7);
  EXPECT_FALSE(game.Shows("the match begins"));
  EXPECT_TRUE(game.CanPress("One_Over"));
}

TEST_F(EntryScreensTest, TheChooserOffersTheWicketKeepingGame) {
  Open(Screen::LevelSelection);
  EXPECT_TRUE(game.CanPress("cricketBtn"));
  ASSERT_TRUE(game.Press("KeeperModeBtn")) << game.Failure();
  EXPECT_TRUE(game.Until([] { return scenes::Current() == SceneNames::kKeepingMode; })) << game.Failure();
}

TEST_F(EntryScreensTest, SigningInAndPlayingAsAGuestAreTwoTabsOfOnePage) {
  Open(Screen::loginScreen);
  // Reads the texture that marks a tab. The tests compare the textures themselves, so the chosen
  // look has to move from one tab to the other.
  const auto markOf = [](const char* tab) { return Page().Find(tab)->Find("Mark")->Get<ui::Image>()->texture; };
  EXPECT_TRUE(game.CanPress("Login"));
  EXPECT_FALSE(game.CanPress("Skip"));
  const TexturePtr chosen = markOf("SignInTab");
  Press({"GuestTab"});
  EXPECT_FALSE(game.CanPress("Login"));
  EXPECT_TRUE(game.CanPress("Skip"));
  EXPECT_EQ(markOf("GuestTab"), chosen);
  EXPECT_NE(markOf("SignInTab"), chosen);
}

TEST_F(EntryScreensTest, ATestMatchIsResumedByItsOwnRulesOrDiscardedForANewOne) {
  Open(Screen::TestMatchModeUI);
  // Nothing has been saved yet, so there is no match to continue.
  EXPECT_FALSE(game.CanPress("Continue"));

  prefs::SetString("Vp9rH@v@", "saved");
  prefs::SetString("Lo8pAzmrX@m@", "pro");
  Settings().isTestModePro = false;
  StartOver();
  Open(Screen::TestMatchModeUI);
  Press({"NewGame"});
  EXPECT_EQ(game.Screen(), Screen::Exibition);
  EXPECT_EQ(Settings().gameMode, GameMode::TestMatch);
  // A new match clears away the saved one and must not be taken for a continued one.
  EXPECT_FALSE(saved_test_match::Exists() || Settings().isTestMatchContinue);

  prefs::SetString("Se$$ion", "saved");
  StartOver();
  Open(Screen::TestMatchModeUI);
  ASSERT_TRUE(game.Press("Continue")) << game.Failure();
  game.Step();
  // The setting was switched off above and nothing in the test switches it on again, so it must
  // have come back from the stored values.
  EXPECT_TRUE(Settings().isTestMatchContinue && Settings().isTestModePro);
  EXPECT_EQ(Settings().gameMode, GameMode::TestMatch);
  EXPECT_TRUE(IsLoadingAMatch());
}

TEST_F(EntryScreensTest, TheCareerGoesOnFromItsChapterOrStartsAgain) {
  const int chapters = Count(Story().storyModeChallenges);
  // Both pages tell the same progress, and both are checked against the text made from the chapter
  // and the total.
  for (const UIScreenID page : {Screen::TimeFrame, Screen::Achievements}) {
    StartOver();
    Open(page);
    EXPECT_TRUE(game.Shows(StoryProgressText(0, chapters))) << EnumName(page);
  }
  StartOver();
  Open(Screen::TimeFrame);
  // At chapter 0 there is no career to go on with.
  EXPECT_FALSE(game.CanPress("Continue"));

  Story().SetStoryModeCurrentIndex(3);
  StartOver();
  Open(Screen::TimeFrame);
  EXPECT_TRUE(game.Shows(StoryProgressText(3, chapters)));
  ASSERT_TRUE(game.Press("Continue")) << game.Failure();
  game.Step();
  // Chapters count from 0, so index 3 is the fourth. The pointer is compared, so it must be the
  // entry in the manager's own list and not a copy.
  EXPECT_EQ(Story().currentStoryChallenge, &Story().storyModeChallenges[3]);
  EXPECT_TRUE(IsLoadingAMatch());

  StartOver();
  Open(Screen::TimeFrame);
  ASSERT_TRUE(game.Press("NewGame")) << game.Failure();
  game.Step();
  // Starting again puts the stored chapter back to 0 as well, not just the match that is loaded.
  EXPECT_EQ(Story().StoryModeCurrentIndex(), 0);
  EXPECT_EQ(Story().currentStoryChallenge, &Story().storyModeChallenges[0]);
  EXPECT_TRUE(IsLoadingAMatch());
}

TEST_F(EntryScreensTest, TheCareerPageShowsOneOfItsTabsAtATime) {
  Open(Screen::Achievements);
  // Both tabs are read together, so showing both at once fails as surely as showing neither.
  const auto shown = [] {
    return std::pair(Page().Find("Progress")->IsActive(), Page().Find("HowItWorks")->IsActive());
  };
  EXPECT_EQ(shown(), std::pair(true, false));
  Press({"WorkingsTab"});
  EXPECT_EQ(shown(), std::pair(false, true));
  Press({"ProgressTab"});
  EXPECT_EQ(shown(), std::pair(true, false));
}

using StadiumFlagsTest = MatchTest;

TEST_F(StadiumFlagsTest, EachFlagOverTheBigScreenFliesForOneOfTheSides) {
  // The sides are chosen before the stadium loads, because the flags take their cloth from them.
  Game().teamA = Nation::India;
  Game().teamB = Nation::England;
  Load(GameMode::Exibition, 1);
  int seen = 0;
  for (const SceneObject* root : scenes::Roots()) {
    for (const MeshRenderer* cloth : root->GetAllInChildren<MeshRenderer>()) {
      if (cloth->Object().name != "flag") continue;
      ++seen;
      EXPECT_THAT(cloth->material.texture,
                  testing::AnyOf(ResourceItems::Badge(Nation::India), ResourceItems::Badge(Nation::England)));
    }
  }
  // Without this count the test would pass in a stadium where no flag was found.
  EXPECT_EQ(seen, 2);
}

TEST_F(EntryScreensTest, AFlagWithoutASideToFlyForKeepsItsCloth) {
  // With no side set there is no badge to put on the flag.
  Settings().teamA = Settings().teamB = Nation::None;
  SceneObject& pole = SceneObject::Create("Flagpole");
  const TexturePtr home = Texture::Load("art/teams/Taviq11");
  const MeshRenderer& cloth = pole.AddChild("flag").Add<MeshRenderer>(Mesh::UprightSquare(), Material{.texture = home});
  // Added after the child named "flag", so that the cloth is there when the component first runs
  // in the frame below.
  pole.Add<FlagAnimation>();
  game.Step();
  EXPECT_EQ(cloth.material.texture, home);
}

}  // namespace
}  // namespace taviq

/*
 * Walks the exhibition menu from teams through ground and overs to the toss, and checks the lookup
 * from stadium type to scene on its own. The menu tests press named controls and then read the
 * shared GameManager, so they see what a press stored as well as what is on show. Order matters
 * within a route, because a control can only be pressed once the press before it has opened its
 * screen.
 */
#include <array>
#include <span>

#include "frontend/exhibition/exhibition_mode_ui.h"
#include "frontend/menu_fixture.h"

namespace taviq {
namespace {

using ExhibitionTest = MenuTest;

TEST(ExhibitionStadiumTest, MapsEachTypeToItsScene) {
  using enum Scenes;
  // The type alone does not decide the scene: 0 is a day ground in normal play and the beach when
  // isBeach is set. Types 4 and 14 stand for numbers without a ground and must give no value.
  const std::tuple<int, bool, std::optional<Scenes>> cases[] = {
      {0, false, InGameStadiumA_DAY},  {1, false, InGameStadiumA_NIGHT}, {4, false, std::nullopt},
      {5, false, InGameStadium_Galle}, {10, false, InGameStadium_Ice},   {13, false, InGameStadium_Parkland},
      {14, false, std::nullopt},       {0, true, InGameStadium_Beach},   {7, true, InGameStadium_City}};
  for (const auto& [type, isBeach, scene] : cases) EXPECT_EQ(ExhibitionStadium(type, isBeach), scene) << type;
}

TEST_F(ExhibitionTest, TeamsGroundAndOversReachTheToss) {
  Press({"spBtnExhibition"});
  EXPECT_TRUE(game.Shows("EXHIBITION TEAM SELECTION"));
  EXPECT_EQ(Page().Find("Opp_Custom"), nullptr);
  // Steps the opponent round until it meets the player's own team, with 12 presses as the limit so
  // that a broken selector cannot hang the test. Two equal teams must block NextScreen, and one
  // more press gets past them.
  for (int step = 0; step < 12 && Settings().teamB != Settings().teamA; ++step) Press({"OppTeamNext"});
  EXPECT_FALSE(game.CanPress("NextScreen"));
  Press({"OppTeamNext"});
  const Nation opponent = Settings().teamB;

  Press({"NextScreen"});
  EXPECT_TRUE(game.Shows("EXHIBITION  SELECTION"));
  Press({"Stadium_2", "OverSelection"});
  // The last 50 proves that the list wraps round after 3, and it is also the value that the toss
  // must still hold.
  for (const int overs : {50, 30, 20, 10, 3, 50}) {
    Press({"OversNext"});
    EXPECT_EQ(Settings().numberOfOvers, overs);
  }
  Press({"NextScreen"});
  ASSERT_TRUE(game.UntilScreen(Screen::Toss)) << game.Failure();
  EXPECT_EQ(scenes::Current(), "InGameStadiumA_NIGHT");
  EXPECT_EQ(Settings().numberOfOvers, 50);
  EXPECT_EQ(Settings().teamA, Nation::India);
  EXPECT_EQ(Settings().teamB, opponent);
}

TEST_F(ExhibitionTest, EachBackPressMakesOneStep) {
  // The back key and the button on the page must behave alike, so both walk the same three steps
  // from overs to ground, teams and main menu.
  const std::function<void()> ways[] = {[&] { Back(); }, [&] { Press({"Back"}); }};
  for (const auto& stepBack : ways) {
    for (const auto& [tile, teams] :
         {std::pair{"spBtnExhibition", Screen::Exibition}, {"spBtnBeachCricket", Screen::BeachExhibition}}) {
      Press({tile, "NextScreen", "OverSelection"});
      stepBack();
      EXPECT_TRUE(game.CanPress("OverSelection"));
      stepBack();
      EXPECT_EQ(game.Screen(), teams);
      stepBack();
      EXPECT_TRUE(game.CanPress("Options"));
      EXPECT_FALSE(Settings().isBeachMode);
      Press({"Options", "Back"});
      EXPECT_EQ(game.Screen(), Screen::MainMenu);
    }
  }
}

TEST_F(ExhibitionTest, OneModeLeavesNothingBehindForTheNext) {
  // The overs of a test match are those of a day.
  constexpr std::array<const char*, 2> kMatchWords = {"LENGTH OF THE MATCH",
                                                      "Slide the number of overs into the frame."};
  constexpr std::array<const char*, 2> kDayWords = {"OVERS IN A DAY", "Slide the overs in a day into the frame."};
  const auto showsOnly = [&](std::span<const char* const> shown, std::span<const char* const> hidden) {
    for (const char* text : shown) EXPECT_TRUE(game.Shows(text)) << text;
    for (const char* text : hidden) EXPECT_FALSE(game.Shows(text)) << text;
  };
  Press({"spBtnExhibition", "NextScreen", "Stadium_7", "OverSelection"});
  showsOnly(kMatchWords, kDayWords);
  Press({"Back", "Back", "Back"});
  Press({"spBtnBeachCricket", "NextScreen"});
  // Stadium_7 was chosen in the mode before, so a type of 0 here shows that the choice was
  // dropped. Button numbers are not types: on the beach Stadium_4 stores 1.
  EXPECT_FALSE(game.CanPress("Stadium_1"));
  EXPECT_EQ(Settings().stadiumType, 0);
  Press({"Stadium_4"});
  EXPECT_EQ(Settings().stadiumType, 1);

  Press({"Back", "Back", "spBtnTestMatch", "NextScreen", "proTestBtn"});
  EXPECT_TRUE(game.Shows("Next, choose the overs in a day."));
  Press({"OverSelection"});
  showsOnly(kDayWords, kMatchWords);
  EXPECT_EQ(prefs::GetString("Lo8pAzmrX@m@"), "pro");
  EXPECT_EQ(Page().Find("Three"), nullptr);
  EXPECT_EQ(Settings().numberOfOvers, 10);
  EXPECT_EQ(Settings().teamA, Nation::India);

  // Three steps back from the overs, against two above, where the route had only reached the
  // grounds.
  Press({"Back", "Back", "Back", "spBtnExhibition", "NextScreen", "OverSelection"});
  showsOnly(kMatchWords, kDayWords);
}

}  // namespace
}  // namespace taviq

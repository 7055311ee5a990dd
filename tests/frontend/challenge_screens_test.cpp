/*
 * Plays challenges and the dominator mode through the real menus, from the tile that is tapped to
 * the result screen, the coins and the stars. The fixture's helpers find tiles by name or position
 * and let an automatic player reach the first ball; after that the tests dictate the scores.
 * Progress lives in the save data and the mode managers, so several tests restart the game or
 * leave and reopen a page to see what was kept. Balances are compared with one read just before
 * the reward or purchase.
 */
#include "data/save_manager.h"
#include "drive/autoplay.h"
#include "engine/core/json.h"
#include "engine/ui/inspect.h"
#include "frontend/challenges/challenge_list.h"
#include "frontend/dominator/dominator_category.h"
#include "mode_screen_fixture.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

using testing::ElementsAre;

class ChallengeScreens : public ModeScreenTest {
 protected:
  // The tile must exist on the open page, as the result of the search is dereferenced unchecked.
  static SceneObject& Tile(int id) { return *Page().Find("Challenge_" + std::to_string(id)); }
  static ui::Button& ButtonOf(const SceneObject& tile) { return *tile.GetInChildren<ui::Button>(); }
  // The ids come in the order of the tiles, which the ElementsAre checks depend on.
  static std::vector<int> OpenTiles() {
    std::vector<int> ids;
    for (const ChallengeUI* tile : Page().Object().GetAllInChildren<ChallengeUI>())
      if (ui::Inspect(ButtonOf(tile->Object())).interactable) ids.push_back(tile->RespectiveChallenge()->challengeID);
    return ids;
  }
  // Adds up three flags, so two lit stars give 1 + 1 + 0 = 2. It serves a tile and the result page
  // alike, since both name their stars the same way.
  static int StarsOn(const SceneObject& panel) {
    return panel.Find("Star1")->IsActive() + panel.Find("Star2")->IsActive() + panel.Find("Star3")->IsActive();
  }
  // The touch point is in pixels; dividing by the screen size gives the fractions of the screen
  // that Tap and Swipe take.
  static Vec2 MiddleOf(const SceneObject& tile) {
    return ui::Inspect(ButtonOf(tile)).touchPoint / Vec2(application::ScreenSize());
  }
  /// For tiles, whose buttons share a name.
  void Tap(const SceneObject& tile) {
    game.Tap(MiddleOf(tile));
    game.Wait(kSettleSeconds);
  }
  void UntilFirstBall() {
    // The manager is tested first because there is none until the match scene has loaded.
    const auto isOn = [] { return InGameManager::Instance() && Match().CurrentState() == State::IGS_GamePlay; };
    ASSERT_TRUE(Autoplay(game, Skill::expert).PlayUntil(isOn)) << game.Failure();
  }
  // Starts from the main menu, so a test that has a page open must go back before calling it.
  void StartChallenge(int id) {
    Press({"Challenges"});
    Tap(Tile(id));
    Press({"Play"});
    UntilFirstBall();
  }
};

TEST_F(ChallengeScreens, AWinPaysUnlocksTheNextTileAndSurvivesARestart) {
  Press({"Challenges"});
  EXPECT_THAT(OpenTiles(), ElementsAre(1, 2, 3, 4));
  Back();
  StartChallenge(4);
  const int coins = Coins();
  PlayOut("6");
  Reach(Screen::GameOver);
  Press({"ClaimReward"});
  EXPECT_EQ(Coins(), coins + 300);

  Press({"Next"});
  Reach(Screen::ChallengeInfo);
  EXPECT_EQ(TextOf("Title"), "Challenge 05");
  Press({"Next"});
  UntilFirstBall();

  // The restart falls in the middle of challenge 5, so the open tile and the three stars checked
  // next must have been saved when challenge 4 was won.
  Restart();
  EXPECT_EQ(SaveManager::GetString("Ch@llengeInf0List"), "4,4_3@");
  Press({"Challenges"});
  EXPECT_THAT(OpenTiles(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(StarsOn(Tile(4)), 3);
}

TEST_F(ChallengeScreens, TwoStarsShowOnTheResultAndTheTileAndLeaveTheStoryAlone) {
  StartChallenge(1);
  Play("6 6 2");
  PlayOut("0");
  Reach(Screen::GameOver);
  // Read before the claim, so that the 40 coins checked below are those of the claim alone.
  const int coins = Coins();
  Open(Screen::ChallengeComplete);
  ASSERT_TRUE(game.Until([this] { return game.CanPress("Claim"); }));
  Press({"Claim"});
  EXPECT_EQ(StarsOn(Page().Object()), 2);
  EXPECT_EQ(Coins(), coins + 40);
  EXPECT_EQ(StoryModeManager::Instance()->StoryModeCurrentIndex(), 0);

  Press({"Menu"});
  Reach(Screen::MainMenu);
  Press({"Challenges"});
  EXPECT_EQ(StarsOn(Tile(1)), 2);

  // A challenge that has been won can be lost the next time.
  Back();
  StartChallenge(1);
  PlayOut("0");
  Reach(Screen::GameOver);
  Open(Screen::ChallengeComplete);
  // The exact list of controls shows that a lost challenge offers neither a reward to claim nor a
  // next challenge.
  EXPECT_THAT(game.Dump().controls, ElementsAre("Menu", "Replay"));
}

TEST_F(ChallengeScreens, EveryChallengeHasATileAndASwipeOnlyTurnsThePage) {
  std::vector<Challenge>& list = ChallengeManager::Instance()->challenges;
  // The list can still be empty when the menu is up, and resizing it before it is filled would not
  // hold.
  ASSERT_TRUE(game.Until([&] { return !list.empty(); }));
  list.resize(17);
  Press({"Challenges"});
  EXPECT_EQ(Page().Object().GetAllInChildren<ChallengeUI>().size(), 17);

  // The swipe begins on a tile's button. Still being on the same screen afterwards shows that it
  // did not count as a press of that tile.
  game.Swipe(MiddleOf(Tile(2)), MiddleOf(Tile(2)) - Vec2(0.05f, 0));
  game.Wait(kSettleSeconds);
  ASSERT_EQ(game.Screen(), Screen::Challenges);
  Press({"Next"});
  // The swipe led from page 1 to 2 and the button from 2 to 3, which is the last page for 17
  // tiles.
  EXPECT_EQ(TextOf("PageNumber"), "PAGE 3 / 3");
  EXPECT_FALSE(game.CanPress("Next"));
}

TEST_F(ChallengeScreens, IndiaNeverPlaysItself) {
  Press({"Challenges", "PlayChallenge"});
  for (int draw = 0; draw < 100; ++draw) {
    // Each call picks an opponent anew. The handler is called directly, without a tap or a wait,
    // so a hundred draws fit on the open page.
    Page().OnClick(*Page().GetButton("Play"));
    ASSERT_NE(Game().teamB, Nation::India);
  }
}

TEST_F(ChallengeScreens, TheNextStarIsOpenWhicheverCategoryIsVisitedFirst) {
  // Stars 1 to 5 are saved as beaten, so 6 is the one to play: 5 is done and 7 is still closed.
  for (const int id : {1, 2, 3, 4, 5})
    CustomChallengeSaveSystem::Instance()->SaveDominatorMode({}, id, CustomChallengeSaveSystem::Mode::Dominator);
  Press({"spBtnDominator"});
  Tap(*Page().Find("Club Heroes"));
  EXPECT_TRUE(Page().Find("Percy Oakshott")->Find("DominatedImg")->IsActive());
  EXPECT_TRUE(game.CanPress("6"));
  EXPECT_FALSE(game.CanPress("5") || game.CanPress("7"));

  Back();
  EXPECT_TRUE(game.CanPress("categoryBtn"));
  Back();
  EXPECT_EQ(game.Screen(), Screen::MainMenu);
}

TEST_F(ChallengeScreens, ADominatorBuysMoreTimeOnceAndThenGivesUp) {
  Press({"spBtnDominator", "leftHanded", "categoryBtn", "1"});
  UntilFirstBall();
  EXPECT_EQ(Sessions().ActiveBatsmanID(), DominatorModeManager::kLeftHandedBatsman);
  ASSERT_TRUE(game.UntilText("TIME UP!", 140)) << game.Failure();
  ASSERT_TRUE(game.Until([this] { return game.CanPress("DominatorReviveByCoins"); }, 4)) << game.Failure();

  const int coins = Coins();
  Press({"DominatorReviveByCoins"});
  EXPECT_EQ(Coins(), coins - 200);
  ASSERT_TRUE(game.UntilText("GO!", 7)) << game.Failure();
  // The bought time does not start the clock afresh: it runs on from about 20.
  EXPECT_NEAR(Match().elapsedTime, 20, 1);
  ASSERT_TRUE(game.Until([this] { return game.CanPress("DominatorcancelRevive"); })) << game.Failure();
  Press({"DominatorcancelRevive"});
  EXPECT_TRUE(game.UntilText("Dominator Challenge Lost")) << game.Failure();
}

TEST(DominatorCategories, KeepEveryUpcomingOneButNoRepeatedName) {
  const std::vector<DominatorCategory> categories = ReadDominatorCategories(Json::Parse(R"([
      {"CATEGORYNAME": "Kings", "PLAYERNAMES": "A,B"}, {"CATEGORYNAME": ""}, {"CATEGORYNAME": "Kings"}, {}])"));
  // Of the four entries the second "Kings" is dropped. The entry with an empty name and the one
  // with no name at all both stay, although neither name differs from the other.
  ASSERT_EQ(categories.size(), 3);
  EXPECT_THAT(categories[0].categoryPlayers, ElementsAre("A", "B"));
  EXPECT_TRUE(categories[1].IsUpcoming() && categories[2].IsUpcoming());
}

}  // namespace
}  // namespace taviq

#include "framework/launch_fixture.h"
#include "hud/hud_fixture.h"
#include "hud/screens/toss_ui.h"
#include "services/local/local_games_service.h"
#include "services/ombrel_games.h"
#include "services/plugin_records.h"

namespace taviq {
namespace {

class ServedAdsTest : public LaunchTest {
 protected:
  void Press(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
      ASSERT_TRUE(game->Press(control)) << game->Failure();
      game->Wait(0.7f);
    }
  }
  void LoseToss() {
    ASSERT_TRUE(game->UntilScreen(UIScreenID::Toss)) << game->Failure();
    UIScreenManager::Instance()->GetScreen<TossUI>(UIScreenID::Toss)->userWinningRatio = 0;
    Press({"Heads"});
    ASSERT_TRUE(game->UntilText("You have lost the toss")) << game->Failure();
    game->Wait(0.5f);
  }
};

TEST_F(ServedAdsTest, TheDocumentsNetworksOverturnATossOnceAndShowABannerInTheMatch) {
  Serve(kVersionDocument, R"({"build": {"android": {}}, "adNetworksSelectionAndPriority":
                              {"Banner": ["birch"], "Interstitial": ["alder"], "VideoAds": ["cedar"]}})");
  Launch();
  Press({"spBtnExhibition", "NextScreen", "OverSelection", "NextScreen"});
  ASSERT_TRUE(game->Until([&] { return game->CanPress("AdClose"); })) << game->Failure();
  Press({"AdClose"});
  LoseToss();
  Press({"ChangeDecission"});
  ASSERT_TRUE(game->UntilText("You have won the toss")) << game->Failure();
  game->Wait(0.5f);
  EXPECT_FALSE(game->CanPress("ChangeDecission"));

  Press({"Bowling", "BowlerNext"});
  ASSERT_TRUE(game->UntilScreen(UIScreenID::HUD)) << game->Failure();
  EXPECT_FALSE(SessionManager::Instance()->IsUserSideBatting());
  EXPECT_TRUE(scenes::Find("AdBanner"));
}

TEST_F(ServedAdsTest, WithoutADocumentNoVideoIsOffered) {
  Launch();
  EXPECT_FALSE(game->CanPress("WatchVideoBtn"));
  Press({"spBtnExhibition", "NextScreen", "OverSelection", "NextScreen"});
  LoseToss();
  EXPECT_TRUE(game->CanPress("Continue"));
  EXPECT_FALSE(game->CanPress("ChangeDecission"));
  EXPECT_FALSE(scenes::Find("AdBanner"));
}

class FirstWinTest : public HudTest {
 protected:
  FirstWinTest() { SceneObject::Create("Games").Add<OmbrelGames>(); }  // The first scene was skipped.

  /// A win with a wicket lost, and back to the menu by the result screen's own buttons.
  void Win() {
    Start(GameMode::Exibition, 1, true);
    PlayOneOverEach("W 1 0 0 0 0", "0 0 0 0 0 0");
    DO(Press("ClaimReward"));
    DO(Press("Menu"));
    DO(UntilScreen(UIScreenID::MainMenu));
  }

  /// The texts on one of the service's screens, which signs the player in.
  std::vector<std::string> Visit(std::string_view page) {
    EXPECT_TRUE(game.Press("Options") && game.Press(page)) << game.Failure();
    game.Wait(0.5f);
    std::vector<std::string> texts = game.Dump().texts;
    EXPECT_TRUE(game.Press("GamesBack") && game.Press("Back")) << game.Failure();
    return texts;
  }
};

TEST_F(FirstWinTest, IsRecordedOnlyWhileSignedIn) {
  using testing::Contains;
  local_games::SignOut();
  Win();
  EXPECT_THAT(Visit("Achievements"), testing::Not(Contains("UNLOCKED")));
  EXPECT_EQ(local_games::BestScore(OmbrelGamesIds::kLeaderboardWins), std::nullopt);

  Win();
  EXPECT_THAT(Visit("Achievements"), Contains("UNLOCKED").Times(1));
  EXPECT_THAT(Visit("LeaderBoards"), Contains("2")) << "the career's wins";
}

TEST_F(FirstWinTest, FeatsOfThePlayReachTheService) {
  local_games::Authenticate(false);
  Start(GameMode::Exibition, 1, true);
  PlayOneOverEach("6 6 6 6 6 6", "0 0 0 W W W");
  std::vector<std::string> unlocked;
  for (const local_games::Entry& entry : local_games::LoadEntries(local_games::kAchievementsResource)) {
    if (local_games::StepsDone(entry) == entry.steps) unlocked.push_back(entry.name);
  }
  EXPECT_THAT(unlocked, testing::UnorderedElementsAre("Six_sixes", "Three_is_a_treat", "Maiden_Wicket", "Rock_solid",
                                                      "First_win"));
}

}  // namespace
}  // namespace taviq

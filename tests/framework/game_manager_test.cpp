/*
 * Checks the game manager's pausing, stored settings and choice of loading tips, then the
 * functions that draw opponents and name teams. The manager tests share a fixture with an engine
 * and the manager's single instance, and change its public fields directly to pick a mode. The
 * team tests need neither, as those functions work from their arguments alone.
 */
#include "framework/game_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/storage/prefs.h"
#include "framework/teams/draw_opponent.h"
#include "framework/teams/team_names.h"
#include "frontend/launch/loading_tips.h"

namespace taviq {
namespace {

class GameManagerTest : public testing::Test {
 protected:
  Engine engine;
  // Members are made in order, so the engine is already running when the instance is asked for.
  GameManager& game = *GameManager::Instance();
};

TEST_F(GameManagerTest, PausesDoNotNest) {
  game.SetGameState(GameManager::GameState::InGame);
  game.Pause(true);
  // If the second pause took the paused state for the one to return to, the single release below
  // could not bring back InGame and a scale of 1.
  game.Pause(true);
  EXPECT_EQ(time::Scale(), 0);
  game.Pause(false);
  EXPECT_EQ(game.gameState, GameManager::GameState::InGame);
  EXPECT_EQ(time::Scale(), 1);

  time::SetScale(0);  // as the toss does
  // Releasing a pause that was never made must not touch a time scale that other code has set to
  // 0.
  game.Pause(false);
  EXPECT_EQ(time::Scale(), 0);
}

TEST_F(GameManagerTest, SettingsAreStoredAndSurviveNonsense) {
  // No choice has been made yet, but the default is already written to the prefs.
  EXPECT_EQ(game.BattingControlType(), BattingControlsType::Swipe);
  EXPECT_EQ(prefs::GetInt("InputControl"), 1);

  game.SetGameDifficulty(GameDiffulty::Hard);
  EXPECT_EQ(game.GameDifficulty(), GameDiffulty::Hard);
  game.gameMode = GameMode::TimerMode;
  // Timer mode reports Easy whatever was chosen, while the stored choice stays for the other
  // modes.
  EXPECT_EQ(game.GameDifficulty(), GameDiffulty::Easy);
  EXPECT_EQ(game.StoredGameDifficulty(), GameDiffulty::Hard);

  // A number that is no difficulty reads as Easy instead of being cast to the enum.
  prefs::SetInt("GameDifficulty", 7);
  EXPECT_EQ(game.StoredGameDifficulty(), GameDiffulty::Easy);
}

TEST_F(GameManagerTest, TipsFitTheModeAndTheLanguage) {
  const size_t common = game.loadingTips.at(LoadingTipType::Common).size();
  game.gameMode = GameMode::Story;
  // Story has no tips of its own and gets just the common ones. A mode that has some puts them in
  // front, which is why front() is looked at below.
  EXPECT_EQ(CurrentModeTips().size(), common);
  game.gameMode = GameMode::Tournament;
  EXPECT_EQ(CurrentModeTips().size(), common + game.loadingTips.at(LoadingTipType::Tournament).size());
  EXPECT_TRUE(CurrentModeTips().front().starts_with("WIN BIG"));

  game.SetGameTextLanguage(Language::Hindi);
  EXPECT_EQ(CurrentModeTips().front(), game.hindiLoadingTips.at(LoadingTipType::Tournament).front());
}

TEST(TeamsTest, ASideNeverDrawsItself) {
  using enum Nation;
  const auto draws = [](const std::vector<Nation>& teams, Nation excluded) {
    std::set<Nation> drawn;
    // With two possible sides about equally likely, a hundred draws are all but sure to turn up
    // both.
    for (int i = 0; i < 100; ++i) drawn.insert(DrawOpponent(teams, excluded));
    return drawn;
  };
  EXPECT_EQ(draws({Custom, Australia, England}, Australia), std::set{England});
  // Custom does not come up in these draws. With India excluded, Australia can come up without
  // being listed. When nothing is left to draw, the answer is Australia, or India if Australia is
  // the one excluded.
  EXPECT_EQ(draws({Custom, India, England}, India), (std::set{Australia, England}));
  EXPECT_EQ(draws({Custom, England}, Custom), std::set{England});
  EXPECT_EQ(draws({}, India), std::set{Australia});
  EXPECT_EQ(draws({Custom}, Australia), std::set{India});
}

TEST(TeamsTest, CodesComeFromTheTableOrTheFirstLetters) {
  // A built-in code wins over the first three letters. Letters are characters, not bytes, as the
  // Hindi name shows. A chosen name that is missing differs from an empty one: the first gives
  // TXI, the second OPP.
  const struct {
    const char* name;
    ChosenTeamNames chosen;
    const char* code;
  } cases[] = {
      {"PuneFalcons", {}, "PNE"},
      {"WestIndies", {}, "WI"},
      {"XY", {}, "XY"},
      {"Bengal", {}, "Ben"},
      {"Custom", {}, "CUS"},
      {"Custom", {"Indians", {}}, "Ind"},
      {"Custom", {"भारतीय", {}}, "भार"},
      {"Taviq11", {}, "TXI"},
      {"Taviq11", {"", ""}, "OPP"},
      {"Taviq11", {"", "Rovers"}, "Rov"},
  };
  for (const auto& [name, chosen, code] : cases) EXPECT_EQ(TeamCode(name, chosen), code) << name;
}

TEST(TeamsTest, EverySideHasANameAndEveryStorySideButNoneASquad) {
  // None is the one value whose name must be empty, so a nation added without a name fails here.
  for (const Nation nation : EnumValues<Nation>()) EXPECT_EQ(TeamDisplayName(nation).empty(), nation == Nation::None);
  for (const StoryModeNations side : EnumValues<StoryModeNations>()) {
    EXPECT_EQ(ToNation(side) == Nation::None, side == StoryModeNations::None) << EnumName(side);
  }
  // The two enums do not share names, and a nation with no story side maps to None.
  EXPECT_EQ(ToStoryNation(Nation::KolkataComets), StoryModeNations::Bengal);
  EXPECT_EQ(ToStoryNation(Nation::DelhiLions), StoryModeNations::None);
}

}  // namespace
}  // namespace taviq

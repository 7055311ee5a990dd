/*
 * Checks the data files built into the game against the rules that other code relies on: sides
 * that can field an eleven, names that can be saved, and a catalogue laid out by id. The fixture
 * starts an Engine and reads through the shared DataManager, while GameManager holds the game mode
 * under which teams are picked. A test that changes the mode does so before asking for players.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

class ShippedDataTest : public testing::Test {
 protected:
  // Asks for the side's picked eleven rather than its whole squad. It needs exactly one keeper and
  // at least six players who can bowl, and the side's name goes into the failure message.
  void ExpectPlayableEleven(Nation side) {
    const std::vector<const PlayerData*> eleven = data.GetPlayersData(data.GetPlayerIDsInTeam(side, true));
    EXPECT_EQ(Count(eleven), 11) << EnumName(side);
    EXPECT_EQ(std::ranges::count(eleven, PlayerType::WicketKeeper, &PlayerData::playerType), 1) << EnumName(side);
    EXPECT_GE(std::ranges::count_if(eleven, &PlayerData::IsBowler), 6) << EnumName(side);
  }

  Engine engine;
  DataManager& data = *DataManager::Instance();
};

TEST_F(ShippedDataTest, EachBuiltInDataFileWouldBeInstalledIfTheServerSentIt) {
  for (const std::string tag : {"PlayerProps", "TeamProps", "ZorlChallenges", "DominatorModeCategory",
                                "DominatorModeChallenges", "SuperSixesChallenge"}) {
    // One tag differs from its resource by a final s; the other five are the same.
    const std::string resource = tag == "SuperSixesChallenge" ? "SuperSixesChallenges" : tag;
    const std::optional<std::string> text = resources::Text("GameData/" + resource);
    ASSERT_TRUE(text) << tag;
    EXPECT_EQ(data.DownloadFault(tag, *text), "") << tag;
  }
}

TEST_F(ShippedDataTest, EverySideCanFieldAnEleven) {
  for (const GameMode mode : {GameMode::Exibition, GameMode::TestMatch}) {
    // Squads depend on the mode, so it is set before the sides are read.
    GameManager::Instance()->gameMode = mode;
    for (const Nation side : EnumValues<Nation>())
      if (side != Nation::None) ExpectPlayableEleven(side);
    EXPECT_TRUE(Includes(data.GetPlayerIDsInTeam(Nation::India, true), GameManager::Instance()->taviqPlayerID));
  }
  for (const TournamentType type : EnumValues<TournamentType>()) {
    // The default team is replaced for each tournament type, and its members must all be free, or
    // a new user would start with players he has not unlocked.
    data.SetDefaultCustomTeam(type);
    ExpectPlayableEleven(Nation::Custom);
    for (const int id : data.customMembers) EXPECT_EQ(data.GetPlayerData(id)->condition, PlayerCondition::FREE) << id;
  }
  // Catches data that loads with a mere complaint and still passes the checks above.
  EXPECT_EQ(log::Count(log::Level::Warn) + log::Count(log::Level::Error), 0);
}

TEST_F(ShippedDataTest, EveryPlayerHasANameOfHisOwnThatCanBeStored) {
  std::set<std::string> names;
  for (const Nation side : data.GetAvailableStoreItems()) {
    for (const PlayerData* player : data.GetPlayersData(data.GetPlayerIDsInTeam(side, false))) {
      EXPECT_EQ(player->nation, side) << player->name;
      // The set spans all the sides, so a name shared by players of two nations fails too.
      EXPECT_TRUE(names.insert(player->name).second) << player->name;
      EXPECT_FALSE(player->hindiName.empty()) << player->name;
      EXPECT_EQ((player->name + player->hindiName).find_first_of("_#$@"), std::string::npos) << player->name;
    }
  }
  // The dominator's two batsmen, and the bowler of the stumping lesson.
  EXPECT_EQ(data.GetPlayerData(7)->battingStyle, BattingStyle::RightHand);
  EXPECT_EQ(data.GetPlayerData(226)->battingStyle, BattingStyle::LeftHand);
  EXPECT_TRUE(Contains(EnumName(data.GetPlayerData(351)->bowlingStyle), "Spin"));
}

TEST_F(ShippedDataTest, TheCatalogueHasNoNameThatTheStoreWouldMistake) {
  ASSERT_EQ(data.StoreItemCount(), 35);
  for (int id = 0; id < data.StoreItemCount(); ++id) {
    const StoreData& item = *data.GetStoreData(id);
    const std::string name = ToUpper(item.name);
    // Ids 0 to 22 are bats, 23 to 31 balls and 32 to 34 packs, which makes 35. Other code picks
    // the type by these bounds.
    EXPECT_EQ(item.itemType, id < 23 ? StoreITemType::BAT : id < 32 ? StoreITemType::BALL : StoreITemType::PACKS);
    EXPECT_EQ(Contains(name, "TITAN") || Contains(name, "GOLDEN") || Contains(name, "CUSTOM"), id >= 32) << name;
    EXPECT_EQ(Contains(name, "CLASSIC BAT"), id == 0) << name;
    EXPECT_EQ(item.coinCost <= 0, id == 0 || id == 23) << name;
    // Image names are compared as substrings: a name like bat1 would also be found in bat10, so no
    // item's name may be part of another's.
    for (int other = 0; other < data.StoreItemCount(); ++other)
      EXPECT_EQ(Contains(data.GetStoreData(other)->imageName, item.imageName), other == id) << name;
  }
}

}  // namespace
}  // namespace taviq

#include "data/data_manager.h"

#include <gmock/gmock.h>

#include "data/save_manager.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

using testing::ElementsAre;

class DataManagerTest : public testing::Test {
 protected:
  static DataManager& Data() { return *DataManager::Instance(); }
  Engine engine;
};

TEST_F(DataManagerTest, ReadsThePriceOutOfAPlayersCondition) {
  using enum PlayerCondition;
  const std::tuple<std::string, PlayerCondition, int> cases[] = {{"BUY 1500", BUY, 1500},
                                                                 {"BUY 1.5", BUY, 0},
                                                                 {"VIDEO 20", VIDEO, 750},
                                                                 {"CHALLENGE", CHALLENGE, 0},
                                                                 {"", FREE, 0}};
  for (const auto& [text, condition, amount] : cases) {
    const PlayerData player = PlayerData::FromJson(1, Json::Parse(R"({"Condition": ")" + text + "\"}"));
    EXPECT_EQ(player.condition, condition) << text;
    EXPECT_EQ(player.amount, amount) << text;
  }
}

TEST_F(DataManagerTest, TheFirstWordThatMatchesDecides) {
  const PlayerData player = PlayerData::FromJson(1, Json::Parse(R"({"PlayerType": "WicketKeeper Batsman",
      "BowlingStyle": "LeftArmMediumPace", "Nation": "TestMatchIndia"})"));
  EXPECT_EQ(player.playerType, PlayerType::BatsMan);
  EXPECT_EQ(player.bowlingStyle, BowlingStyle::LeftArmMediumPace);
  EXPECT_EQ(player.nation, Nation::India);
  EXPECT_EQ(StoreData::FromJson(Json::Parse(R"({"ItemType": "BALLS_BAT"})")).itemType, StoreITemType::BALL);
  EXPECT_EQ(StoreData::FromJson(Json::Parse(R"({"ItemType": "Coins_5"})")).itemType, StoreITemType::None);
  for (const Nation nation : EnumValues<Nation>()) EXPECT_EQ(DataManager::GetNation(EnumName(nation)), nation);
}

TEST_F(DataManagerTest, ADownloadedDocumentThatDoesNotReadGivesWayToTheBuiltInOne) {
  for (const char* text : {"", "<html>Bad gateway</html>", "{}", R"({"error": "not found"})"}) {
    for (const std::string name : {"PlayerProps", "TeamProps", "SuperSixesChallenge"})
      files::Write("GameData/" + name, text);
    Data().LoadStoreData();
    EXPECT_NE(Data().GetPlayerData(1), nullptr) << text;
    EXPECT_EQ(Data().GetWorldCupTeams(false).size(), 10u) << text;
    EXPECT_TRUE(Data().superSixesChallenges.IsArray()) << text;
  }
}

TEST_F(DataManagerTest, ADownloadedPlayerTableReplacesTheRecordsInPlace) {
  const PlayerData* opener = Data().GetPlayerData(1);
  files::Write("GameData/PlayerProps", R"({"1": {"Name": "New Cap", "Name_Hindi": "नया"}})");
  Data().LoadStoreData();
  EXPECT_EQ(opener->name, "New Cap");
  EXPECT_EQ(Data().GetPlayerName(2), "[Player Name Not Found!]");
  GameManager::Instance()->SetGameTextLanguage(Language::Hindi);
  EXPECT_EQ(Data().GetPlayerName(1), "नया");
}

TEST_F(DataManagerTest, ASideWithASquadForOneModeIsListedOnceAndUsesItThere) {
  files::Write("GameData/TeamProps", R"({"QuickPlayEngland": "11-10-9-8-7-6-5-4-3-2-1", "Pakistan": "1-2-3",
      "India": "1-2-3-4-5-x-6-7-8-9-10-11", "England": "1-2-3-4-5-6-7-8-9-10-11-12"})");
  EXPECT_THAT(Data().GetAvailableTeams(), ElementsAre(Nation::Custom, Nation::England, Nation::India));
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::India, false).size(), 11u) << "the bad piece is skipped";
  EXPECT_TRUE(Data().GetPlayerIDsInTeam(Nation::Pakistan, true).empty());
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::England, true).front(), 1);
  GameManager::Instance()->gameMode = GameMode::QuickPlay;
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::England, true).front(), 11);

  Data().customMembers[0] = DataManager::kNoPlayer;
  EXPECT_EQ(Data().GetAvailableTeams().front(), Nation::England);
}

TEST_F(DataManagerTest, StoredBattingOrdersSurviveBadNeighbours) {
  SaveManager::SetString("TeamSquadOrder", "England*India_5@x@7@9*Gotham_1@2*Pakistan_12@14");
  EXPECT_THAT(Data().GetSavedTeamByNation(Nation::India), ElementsAre(5, 7, 9));
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::India, true).front(), 1) << "an order that is not eleven long is unused";
  Data().SetTeamSquad(Nation::India, "12@11@10@9@8@7@5@4@3@2@1");
  Data().SaveTeamSquad();
  EXPECT_EQ(SaveManager::GetString("TeamSquadOrder"), "India_12@11@10@9@8@7@5@4@3@2@1*Pakistan_12@14");
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::India, true).front(), 12);
}

TEST_F(DataManagerTest, TheCustomTeamsOrderLapsesWhenOneOfItsPlayersLeaves) {
  Data().SetTeamSquad(Nation::Custom, "2@46@99@63@121@42@18@78@113@147@44");
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::Custom, true).front(), 2);
  Data().customMembers[0] = 3;
  EXPECT_THAT(Data().GetPlayerIDsInTeam(Nation::Custom, true),
              ElementsAre(3, 2, 99, 63, 121, 42, 18, 78, 113, 147, 45));
}

TEST_F(DataManagerTest, EachTournamentStoresItsOwnCustomTeam) {
  Data().SetDefaultCustomTeam(TournamentType::Zorl);
  Data().customMembers[3] = DataManager::kNoPlayer;
  Data().SaveCustomTeam(TournamentType::Zorl);
  EXPECT_EQ(SaveManager::GetString("Zorl_Team_maker_vals"), "63_2_33_-1_42_18_14_78_113_147_69_52_100_16_44");

  SaveManager::SetString("Team_maker_vals", "1_2_3");
  Data().SetDefaultCustomTeam(TournamentType::AsiaCup);
  EXPECT_FALSE(Data().LoadCustomTeam(TournamentType::WorldCup));
  EXPECT_EQ(Data().customMembers[0], 15);
  EXPECT_TRUE(Data().LoadCustomTeam(TournamentType::Zorl));
  EXPECT_EQ(Data().customMembers[3], DataManager::kNoPlayer);
}

}  // namespace
}  // namespace taviq

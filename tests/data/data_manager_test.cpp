/*
 * Exercises the data manager against the real built-in tables, edited as text to stand for
 * downloads. Files written under GameData/ take effect when the data is loaded, so a test that has
 * already used the manager, or writes new files, calls LoadStoreData before it looks. Other tests
 * cover how words in records become enum values and how batting orders and custom teams are kept
 * in saved strings.
 */
#include "data/data_manager.h"

#include <gmock/gmock.h>

#include "data/save_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

using testing::ElementsAre;

// The test framework builds a new fixture, and with it a new engine, for each test, before the
// body runs.
class DataManagerTest : public testing::Test {
 protected:
  static DataManager& Data() { return *DataManager::Instance(); }
  // A tag without a resource gives empty text rather than an error.
  static std::string BuiltIn(const std::string& tag) { return resources::Text("GameData/" + tag).value_or(""); }
  /// The document without the line that begins so.
  static std::string WithoutLine(const std::string& text, std::string_view start) {
    // This relies on a record taking up one line with its own trailing comma. Removing the last
    // record that way would leave a comma before the closing brace.
    std::vector<std::string> lines = Split(text, '\n');
    std::erase_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    return Join(lines, "\n");
  }
  Engine engine;
};

TEST_F(DataManagerTest, ReadsThePriceOutOfAPlayersCondition) {
  using enum PlayerCondition;
  // Only a whole number after BUY is a price, so 1.5 gives 0. VIDEO 20 gives 750, not the 20 in
  // its text, and an empty condition means FREE.
  const std::tuple<std::string, PlayerCondition, int> cases[] = {{"BUY 1500", BUY, 1500},
                                                                 {"BUY 1.5", BUY, 0},
                                                                 {"VIDEO 20", VIDEO, 750},
                                                                 {"CHALLENGE", CHALLENGE, 0},
                                                                 {"", FREE, 0}};
  for (const auto& [text, condition, amount] : cases) {
    // The text is pasted into a JSON string unescaped, so a case must not contain quotes or
    // backslashes.
    const PlayerData player = PlayerData::FromJson(1, Json::Parse(R"({"Condition": ")" + text + "\"}"));
    EXPECT_EQ(player.condition, condition) << text;
    EXPECT_EQ(player.amount, amount) << text;
  }
}

TEST_F(DataManagerTest, TheFirstWordThatMatchesDecides) {
  const PlayerData player = PlayerData::FromJson(1, Json::Parse(R"({"PlayerType": "WicketKeeper Batsman",
      "BowlingStyle": "LeftArmMediumPace", "Nation": "TestMatchIndia"})"));
  // BatsMan wins although WicketKeeper comes earlier in the text: position in the text does not
  // decide, and letter case does not matter here.
  EXPECT_EQ(player.playerType, PlayerType::BatsMan);
  EXPECT_EQ(player.bowlingStyle, BowlingStyle::LeftArmMediumPace);
  EXPECT_EQ(player.nation, Nation::India);
  EXPECT_EQ(StoreData::FromJson(Json::Parse(R"({"ItemType": "BALLS_BAT"})")).itemType, StoreITemType::BALL);
  EXPECT_EQ(StoreData::FromJson(Json::Parse(R"({"ItemType": "Coins_5"})")).itemType, StoreITemType::None);
  // Every nation must be found by its own name, so a name that occurs inside another must not be
  // matched ahead of it.
  for (const Nation nation : EnumValues<Nation>()) EXPECT_EQ(DataManager::GetNation(EnumName(nation)), nation);
}

TEST_F(DataManagerTest, ADownloadedDocumentThatDoesNotReadGivesWayToTheBuiltInOne) {
  // The last two texts are valid JSON, so parsing alone is not enough to accept a document; the
  // contents must fit too.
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
  // The pointer is taken before the reload and read after it, so loading must overwrite the record
  // where it stands. A table built anew would leave such pointers dangling.
  const PlayerData* opener = Data().GetPlayerData(1);
  // Player 13 leaves the squad and the table together.
  files::Write("GameData/TeamProps", Replace(BuiltIn("TeamProps"), "-6-13-14-15", "-6-14-15"));
  files::Write("GameData/PlayerProps", Replace(WithoutLine(BuiltIn("PlayerProps"), R"(  "13": )"),
                                               R"("Name": "Hemant Ranade", "Name_Hindi": "हेमंत रानडे")",
                                               R"("Name": "New Cap", "Name_Hindi": "नया")"));
  // Both files must be in place by now. A player table without 13 is refused while the team table
  // still names that player.
  Data().LoadStoreData();
  EXPECT_EQ(opener->name, "New Cap");
  EXPECT_EQ(Data().GetPlayerName(13), "[Player Name Not Found!]");
  GameManager::Instance()->SetGameTextLanguage(Language::Hindi);
  EXPECT_EQ(Data().GetPlayerName(1), "नया");
}

TEST_F(DataManagerTest, ADownloadedTableIsUsedWholeAndOnlyWithPlayersForEveryone) {
  const std::string teams = BuiltIn("TeamProps"), players = BuiltIn("PlayerProps");
  const std::string withNewcomer = Replace(teams, "-6-13-14-15", "-6-13-14-15-600");
  const std::string withoutPlayer13 = WithoutLine(players, R"(  "13": )");
  // A three-man Pakistan squad refuses the whole team table, and so does naming 600 without a
  // record. With the record added, India has 15 + 1 = 16 players. Dropping 13 from the player
  // table alone refuses that table, while dropping it from both leaves 14.
  const struct {
    std::string teams, players;
    int indiaSquad;
    bool hasPlayer13, teamsUsed, playersUsed;
  } cases[] = {
      {Replace(teams, "17-16-19-20-21-18-22-23-24-25-26-27-28-30-29", "17-16-19"), players, 15, true, false, true},
      {withNewcomer, players, 15, true, false, true},
      {withNewcomer, Replace(players, "{\n", "{\n  \"600\": {\"Name\": \"Fresh Face\"},\n"), 16, true, true, true},
      {teams, withoutPlayer13, 15, true, true, false},
      {Replace(teams, "-6-13-14-15", "-6-14-15"), withoutPlayer13, 14, false, true, true},
  };
  for (const auto& [teamText, playerText, indiaSquad, hasPlayer13, teamsUsed, playersUsed] : cases) {
    files::Write("GameData/TeamProps", teamText);
    files::Write("GameData/PlayerProps", playerText);
    // Each case loads over the result of the one before, so nothing may linger: India must fall
    // from 16 back to 15 once 600 is gone.
    Data().LoadStoreData();
    EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::Pakistan, false).size(), 15u) << teamText;
    EXPECT_EQ(Count(Data().GetPlayerIDsInTeam(Nation::India, false)), indiaSquad) << teamText;
    EXPECT_EQ(Data().GetPlayerData(13) != nullptr, hasPlayer13) << indiaSquad;
    EXPECT_EQ(Data().IsDownloadSound("TeamProps"), teamsUsed) << indiaSquad;
    EXPECT_EQ(Data().IsDownloadSound("PlayerProps"), playersUsed) << indiaSquad;
  }
}

TEST_F(DataManagerTest, ASideWithASquadForOneModeIsListedOnceAndUsesItThere) {
  // No reload is requested in this test, so the file has to be written before the first call to
  // Data(). The second edit puts a stray x among India's IDs.
  files::Write("GameData/TeamProps", Replace(Replace(BuiltIn("TeamProps"), "{\n",
                                                     "{\n  \"QuickPlayEngland\": \"11-10-9-8-7-6-5-4-3-2-1\",\n"),
                                             "\"India\": \"1-2-3-4-5-", "\"India\": \"1-2-3-4-5-x-"));
  const std::vector<Nation> listed = Data().GetAvailableTeams();
  EXPECT_EQ(listed.front(), Nation::Custom);
  EXPECT_EQ(std::ranges::count(listed, Nation::England), 1);
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::India, false).size(), 15u) << "the bad piece is skipped";
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::England, true).front(), 91);
  // The mode is looked at when the squad is asked for, so England's first player changes from 91
  // to 11 without a reload.
  GameManager::Instance()->gameMode = GameMode::QuickPlay;
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::England, true).front(), 11);

  // One vacant slot is enough to take the custom team off the list.
  Data().customMembers[0] = DataManager::kNoPlayer;
  EXPECT_EQ(Data().GetAvailableTeams().front(), Nation::England) << "the first side of the table that is listed";
}

TEST_F(DataManagerTest, StoredBattingOrdersSurviveBadNeighbours) {
  // Sides are parted by *, a side from its order by _, and the IDs by @. England has no order
  // here, India's has a bad piece, and Gotham is no known side.
  SaveManager::SetString("TeamSquadOrder", "England*India_5@x@7@9*Gotham_1@2*Pakistan_12@14");
  EXPECT_THAT(Data().GetSavedTeamByNation(Nation::India), ElementsAre(5, 7, 9));
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::India, true).front(), 1) << "an order that is not eleven long is unused";
  Data().SetTeamSquad(Nation::India, "12@11@10@9@8@7@5@4@3@2@1");
  Data().SaveTeamSquad();
  // Saving drops England and Gotham, but keeps Pakistan's order even though two IDs are too few to
  // be used.
  EXPECT_EQ(SaveManager::GetString("TeamSquadOrder"), "India_12@11@10@9@8@7@5@4@3@2@1*Pakistan_12@14");
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::India, true).front(), 12);
}

TEST_F(DataManagerTest, TheCustomTeamsOrderLapsesWhenOneOfItsPlayersLeaves) {
  Data().SetTeamSquad(Nation::Custom, "2@46@99@63@121@42@18@78@113@147@44");
  EXPECT_EQ(Data().GetPlayerIDsInTeam(Nation::Custom, true).front(), 2);
  Data().customMembers[0] = 3;
  // The set order began 2, 46 and ended 44, while this begins 3, 2 and ends 45. The old order is
  // given up as a whole, not patched with the new player in the gap.
  EXPECT_THAT(Data().GetPlayerIDsInTeam(Nation::Custom, true),
              ElementsAre(3, 2, 99, 63, 121, 42, 18, 78, 113, 147, 45));
}

TEST_F(DataManagerTest, EachTournamentStoresItsOwnCustomTeam) {
  Data().SetDefaultCustomTeam(TournamentType::Zorl);
  Data().customMembers[3] = DataManager::kNoPlayer;
  Data().SaveCustomTeam(TournamentType::Zorl);
  // All fifteen slots are written in order, and the vacant one at index 3 is stored as -1 so that
  // later players keep their places.
  EXPECT_EQ(SaveManager::GetString("Zorl_Team_maker_vals"), "63_2_33_-1_42_18_14_78_113_147_69_52_100_16_44");

  SaveManager::SetString("Team_maker_vals", "1_2_3");
  Data().SetDefaultCustomTeam(TournamentType::AsiaCup);
  // Three IDs are too few for a team. The failed load must leave the members alone: slot 0 keeps
  // the 15 of the default team instead of taking the stored 1.
  EXPECT_FALSE(Data().LoadCustomTeam(TournamentType::WorldCup));
  EXPECT_EQ(Data().customMembers[0], 15);
  EXPECT_TRUE(Data().LoadCustomTeam(TournamentType::Zorl));
  // A vacancy, unlike a short list, does not make the load fail, and it comes back in the same
  // slot.
  EXPECT_EQ(Data().customMembers[3], DataManager::kNoPlayer);
}

}  // namespace
}  // namespace taviq

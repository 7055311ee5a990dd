/*
 * Checks which downloaded documents may replace built-in ones, given that the tables refer to each
 * other. Short JSON texts are parsed into maps keyed by tag, ChooseDownloads splits the downloads
 * into used and refused, and the tests compare both sets as tags joined by spaces. A download can
 * fail by itself, or because it does not fit the tables it would be used with.
 */
#include "data/data_files.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"

namespace taviq {
namespace {

using Texts = std::map<std::string, std::string>;

// Both ends are included, and the IDs in without are left out: Players(1, 12, {5}) gives eleven
// records, P1 to P12 with no P5. Doubled braces in the format string come out as single ones.
std::string Players(int first, int last, const std::vector<int>& without = {}) {
  std::vector<std::string> records;
  for (int id = first; id <= last; ++id)
    if (std::ranges::find(without, id) == without.end())
      records.push_back(fmt::format(R"("{}": {{"Name": "P{}"}})", id, id));
  return "{" + Join(records, ", ") + "}";
}

// Eleven IDs are just enough: a case that stops at 10 is refused. All of them lie within
// Players(1, 12).
constexpr const char* kEleven = R"({"India": "1-2-3-4-5-6-7-8-9-10-11"})";
// The cases spoil one part of such a row at a time: 99 in BattingOrder is no player of the table,
// and TS-x has no number where TS-0 has one. One bad row refuses the whole document.
constexpr const char* kLeague =
    R"([{"ID": 1, "ChallengeType": "ScoreRuns", "BattingOrder": "1_2", "M_DATA": "TS-0,W-0,O-0", "OL": 2}])";
// P1 is also the player the built-in category lists. One case moves both documents to P2 together,
// and both are then used.
constexpr const char* kDominator =
    R"([{"ID": 1, "ChallengeName": "P1", "ChallengeType": "ScoreFours", "BattingOrder": "7", "M_DATA": "", "OL": 12}])";

// Each text is entered under its tag whatever parsing makes of it, so that a broken download
// reaches the choice and is refused there.
DataFiles Parsed(const Texts& texts) {
  DataFiles files;
  for (const auto& [tag, text] : texts) files.emplace(tag, Json::Parse(text));
  return files;
}

// Tags come out in the order of the container, so the expected strings list them alphabetically.
// An empty container gives an empty string.
std::string Tags(const auto& tags) {
  std::vector<std::string> names;
  for (const auto& tag : tags) names.push_back(fmt::format("{}", tag));
  return Join(names, " ");
}

TEST(DataFilesTest, ADownloadIsGivenUpForWhatItLacksOrWhatItNamesThatIsNotThere) {
  const DataFiles builtIn = Parsed({{"PlayerProps", Players(1, 12)},
                                    {"TeamProps", kEleven},
                                    {"ZorlChallenges", kLeague},
                                    {"DominatorModeChallenges", kDominator},
                                    {"DominatorModeCategory", R"([{"CATEGORYNAME": "A", "PLAYERNAMES": "P1"}])"},
                                    {"SuperSixesChallenge", R"([{"ID": 1}])"}});
  // Player 12 is in no built-in team, so only this need makes Players(1, 11) fail. In the same way
  // a team table with Pakistan alone fails for lack of India, though its IDs all exist.
  const DataNeeds needs{.players = {12}, .sides = {"India"}};
  // Player 13 is not in the built-in table, so this team list passes only along with a player
  // table that has 13. It does not name 11, which is why Players(1, 13, {11}) fits it too.
  const std::string withThirteen = R"({"India": "1-2-3-4-5-6-7-8-9-10-13"})";
  const struct {
    Texts downloaded;
    std::string keptLongest, used, refused;
  } cases[] = {
      {{}, "", "", ""},
      {{{"PlayerProps", Players(1, 12, {5})}}, "", "", "PlayerProps"},
      {{{"PlayerProps", Players(1, 11)}}, "", "", "PlayerProps"},
      {{{"PlayerProps", Players(1, 12) + R"(, "x": {"Name": "X"}})"}}, "", "", "PlayerProps"},
      {{{"PlayerProps", Replace(Players(1, 12), R"("Name": "P3")", R"("Name": "")")}}, "", "", "PlayerProps"},
      {{{"PlayerProps", Replace(Players(1, 12), R"({"Name": "P3"})", "3")}}, "", "", "PlayerProps"},
      {{{"PlayerProps", "[]"}, {"TeamProps", "{}"}}, "", "", "PlayerProps TeamProps"},
      {{{"TeamProps", R"({"India": "1-2-3-4-5-6-7-8-9-10-11", "Gotham": "1-2-3-4-5-6-7-8-9-10-11"})"}},
       "",
       "",
       "TeamProps"},
      {{{"TeamProps", R"({"Pakistan": "1-2-3-4-5-6-7-8-9-10-11"})"}}, "", "", "TeamProps"},
      {{{"TeamProps", R"({"India": "1-2-3-4-5-6-7-8-9-10"})"}}, "", "", "TeamProps"},
      {{{"TeamProps", R"({"India": 7})"}}, "", "", "TeamProps"},
      {{{"TeamProps", withThirteen}}, "", "", "TeamProps"},
      {{{"TeamProps", withThirteen}, {"PlayerProps", Players(1, 13)}}, "", "PlayerProps TeamProps", ""},
      {{{"TeamProps", withThirteen}, {"PlayerProps", Players(1, 13, {11})}}, "", "PlayerProps TeamProps", ""},
      // The one to blame is the one whose fault the other's built-in copy would not share.
      {{{"TeamProps", kEleven}, {"PlayerProps", Players(1, 12, {5})}}, "", "TeamProps", "PlayerProps"},
      {{{"TeamProps", withThirteen}, {"PlayerProps", Players(1, 12)}}, "PlayerProps", "PlayerProps", "TeamProps"},
      {{{"TeamProps", withThirteen}, {"PlayerProps", Players(1, 12)}}, "TeamProps", "PlayerProps", "TeamProps"},
      {{{"ZorlChallenges", R"([{"ID": 1, "BattingOrder": "1_99", "M_DATA": "TS-0"}])"}}, "", "", "ZorlChallenges"},
      {{{"ZorlChallenges", R"([{"ID": 1, "BattingOrder": "1_2", "M_DATA": "TS-x"}])"}}, "", "", "ZorlChallenges"},
      {{{"ZorlChallenges", R"([{"ID": 1, "BattingOrder": "1_2"}, 5])"}}, "", "", "ZorlChallenges"},
      {{{"ZorlChallenges", R"([{"ID": 2, "BattingOrder": "3_4"}])"}}, "", "ZorlChallenges", ""},
      {{{"DominatorModeCategory", R"([{"PLAYERNAMES": "P1,Nobody"}])"}}, "", "", "DominatorModeCategory"},
      {{{"DominatorModeCategory", R"([{"PLAYERNAMES": "P2"}])"},
        {"DominatorModeChallenges", Replace(kDominator, "P1", "P2")}},
       "",
       "DominatorModeCategory DominatorModeChallenges",
       ""},
      {{{"DominatorModeChallenges", R"([{"ChallengeName": "P1", "M_DATA": "W-"}])"}},
       "",
       "",
       "DominatorModeChallenges"},
      {{{"SuperSixesChallenge", "[1]"}, {"Contest", "[5]"}, {"ContestReward", "{}"}},
       "",
       "Contest",
       "ContestReward SuperSixesChallenge"},
  };
  for (const auto& [downloaded, keptLongest, used, refused] : cases) {
    // The same mismatched pair is tried with each of its tags as keptLongest, and TeamProps is
    // refused both times: the built-in players lack 13 as well, so the player download is not at
    // fault.
    const DataChoice choice = ChooseDownloads(builtIn, Parsed(downloaded), needs, keptLongest);
    std::vector<std::string> refusedTags;
    for (const auto& [tag, why] : choice.refused) refusedTags.push_back(tag);
    EXPECT_EQ(Tags(choice.used), used) << Tags(refusedTags);
    // The first reason is printed on a mismatch. The check for empty is needed because the message
    // may be built when nothing was refused, and begin() must not be dereferenced then.
    EXPECT_EQ(Tags(refusedTags), refused) << (choice.refused.empty() ? "" : choice.refused.begin()->second);
  }
}

TEST(DataFilesTest, AFaultOfTheBuiltInCopiesAloneIsNoDownloads) {
  // The team names 1 to 11 but the players stop at 10, so the built-in tables disagree before
  // anything is downloaded.
  const DataFiles builtIn = Parsed({{"PlayerProps", Players(1, 10)}, {"TeamProps", kEleven}});
  // An assertion that stops the test, since front() on an empty list would be undefined.
  ASSERT_EQ(FaultsOf(builtIn, {}).size(), 1u);
  EXPECT_EQ(FaultsOf(builtIn, {}).front().what,
            "the player table lacks 1 players that the team table names, such as 11");
  // The missing player 11 is still a fault after Contest is added, but the download did not bring
  // it in and so is not refused for it.
  const DataChoice choice = ChooseDownloads(builtIn, Parsed({{"Contest", "[5]"}}), {});
  EXPECT_EQ(Tags(choice.used), "Contest");
  EXPECT_TRUE(choice.refused.empty());
}

}  // namespace
}  // namespace taviq

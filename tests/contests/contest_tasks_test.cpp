/*
 * Checks how contest tasks and rewards are read from JSON, moving from small documents written in
 * the tests to the files the server hands out and then to a running game. The middle tests go
 * through Served, so they fail when the content itself is incomplete as well as when the reader
 * changes. The same served list is also read by the server's own reader and compared with the
 * game's reading. The last test lets the game download both files before the manager loads them.
 */
#include "contests/contest_tasks.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "drive/driver.h"
#include "engine/storage/files.h"
#include "modes/challenges/challenge.h"
#include "server/contest/served_tasks.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using Task = ZorlContestManager::ContestTaskData;

// Builds one task as JSON text. The text in more is pasted unescaped after the last field, so it
// must be empty or start with a comma. It may repeat a key that is already there, as the "Team1"
// of task 5 does. Doubled braces are how fmt writes a single one.
std::string Record(int id, const std::string& type, const std::string& more) {
  return fmt::format(R"({{"ID": {}, "TaskType": "{}", "ChallengeType": "ScoreRuns", "Reward": 50, "Title": "Task {}",
                         "Gameplay": "Do it", "Team1": "India", "Team2": "Australia", "PS": -1, "F": -1, "SX": -1,
                         "B": -1, "KC": -1, "W": -1{}}})",
                     id, type, id, more);
}

TEST(ContestTasks, AMatchTaskGoesOnFromItsSituationAndTheOthersTakeTheirNumbersAsTheyStand) {
  const std::string document =
      "[" + Record(1, "Gameplay", R"(, "M_DATA": "TS-120,W-4,O-18", "OL": 2, "TS": 50, "BattingOrder": "null")") + "," +
      Record(2, "StoryMode", R"(, "M_DATA": "TS-120,W-4,O-18", "OL": 3, "TS": 7, "BattingOrder": "")") + "," +
      Record(3, "Gameplay", R"(, "M_DATA": "TS-120,W-4,O-18", "OL": 2, "TS": 0, "BattingOrder": "3_5")") + "," +
      Record(4, "Gameplay", R"(, "M_DATA": "", "OL": 2, "TS": 10, "BattingOrder": "3_x")") + "," +
      Record(1, "SendGift", "") + "," + Record(5, "ODI", R"(, "Team1": "Atlantis", "OL": 10, "TS": 0)") + "," +
      Record(6, "Trivia", R"(, "TS": 12)") + "," + Record(7, "SocialInvite", "") + "]";
  const std::vector<Task> tasks = ReadContestTasks(Json::Parse(document));
  std::vector<int> ids;
  // Ids are collected first because dropped records shift the positions below: with 4 gone,
  // tasks[3] is the task with id 6.
  for (const Task& task : tasks) ids.push_back(task.taskId);
  // 4 has a batting order that is no list of numbers, the second 1 a taken id, 5 a side that does not exist.
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 6, 7));

  // For a Gameplay task the numbers are added to the situation in M_DATA: 120 runs and TS 50 make
  // 170, 18 overs and OL 2 make 20.
  EXPECT_EQ(tasks[0].challenge->primaryConditions.targetScore, 170);
  EXPECT_EQ(tasks[0].challenge->primaryConditions.oversLimit, 20);
  // The text "null" counts as no batting order, whereas "3_x" costs task 4 its place in the list.
  EXPECT_TRUE(tasks[0].challenge->playerOrderList.empty());
  EXPECT_EQ(tasks[0].challenge->story, "Do it\nReward: 50 Contest Points");
  EXPECT_EQ(tasks[0].challenge->storyTitle, "Task 1");
  EXPECT_EQ(tasks[1].challenge->primaryConditions.targetScore, 7);  // story challenge 7
  EXPECT_EQ(tasks[1].challenge->primaryConditions.oversLimit, 3);
  // A TS of 0 stays 0 even with a situation of 120 runs; it is not added to them.
  EXPECT_EQ(tasks[2].challenge->primaryConditions.targetScore, 0);
  EXPECT_THAT(tasks[2].challenge->playerOrderList, ElementsAre(3, 5));
  EXPECT_EQ(tasks[3].type, ContestTaskType::Trivia);
  EXPECT_EQ(tasks[3].challenge->primaryConditions.targetScore, 12);
  EXPECT_EQ(tasks[4].challenge->storyTitle, "Task 7");
}

TEST(ContestTasks, TheRewardsFileGivesTheDailyRewardThreeTiersAndLastWeeksPictures) {
  const ContestRewards rewards = ReadContestRewards(Json::Parse(R"([
      {"ContestPoints": 900, "Reward": 1500}, {"ContestPoints": "1st", "Reward": "a"},
      {"ContestPoints": "2nd", "Reward": "b"}, {"ContestPoints": "3rd", "Reward": "c"},
      {"Reward": "d"}, {"Reward": "e"}, {"Reward": "f"}])"));
  // Entries are told apart by position: the first holds the daily numbers, the next three the
  // tiers, the last three only pictures.
  EXPECT_EQ(rewards.dailyRewardPoints, 900);
  EXPECT_EQ(rewards.dailyRewardValue, 1500);
  EXPECT_THAT(rewards.weeklyRewardRanks, ElementsAre("1st", "2nd", "3rd"));
  EXPECT_THAT(rewards.weeklyRewardImageUrlList, ElementsAre("a", "b", "c"));
  EXPECT_THAT(rewards.previousWeekRewardImageUrlList, ElementsAre("d", "e", "f"));
  // A document without entries still leaves a daily reward of 1000.
  EXPECT_EQ(ReadContestRewards(Json::Parse("{}")).dailyRewardValue, 1000);
}

/// The documents that the content server hands out.
std::optional<std::string> Served(const std::string& path) {
  // The first folder that has the file wins. Callers take value() of the result, so a file found
  // nowhere throws and fails the test.
  for (const std::string& folder : resources::Folders())
    if (auto text = files::ReadAbsolute(folder + "/server/taviq/GameData/" + path)) return text;
  return std::nullopt;
}

TEST(ContestTasks, TheServedWeekHasEveryKindOfTaskInGroupsOfTenAndSevenRewardsWithTheirPictures) {
  const std::vector<Task> tasks = ReadContestTasks(Json::Parse(Served("Contest.json").value()));
  ASSERT_GT(tasks.size(), 10u);
  std::set<ContestTaskType> kinds;
  for (const Task& task : tasks) kinds.insert(task.type);
  EXPECT_EQ(kinds.size(), EnumValues<ContestTaskType>().size() - 1);  // all but None
  // The count alone would also match if None were present and a real kind were absent.
  EXPECT_FALSE(kinds.contains(ContestTaskType::None));

  const Json rewards = Json::Parse(Served("ContestReward.json").value());
  ASSERT_EQ(rewards.Items().size(), 7u);
  const ContestRewards read = ReadContestRewards(rewards);
  std::vector<std::string> pictures = read.weeklyRewardImageUrlList;
  pictures.insert(pictures.end(), read.previousWeekRewardImageUrlList.begin(),
                  read.previousWeekRewardImageUrlList.end());
  ASSERT_EQ(pictures.size(), 6u);
  for (const std::string& link : pictures) {
    // Keeps what follows "/GameData/", the form of path Served takes: a link ending in
    // "/GameData/Pics/a.png" gives "Pics/a.png".
    const std::string file = link.substr(link.find("/GameData/") + std::string_view("/GameData/").size());
    EXPECT_TRUE(Served(file)) << link;
  }
}

// The contest server judges a reported task by its own reading of the list it serves: each task that the game can play
// must read there with the reward the game sends, and the two whose end screen offers the share bonus as such.
TEST(ContestTasks, TheServerReadsTheServedWeekAsTheGameSendsIt) {
  const std::string document = Served("Contest.json").value();
  // Each tuple holds id, reward and share bonus. Comparing whole vectors also demands the same
  // order and the same number of tasks.
  std::vector<std::tuple<int, int, bool>> game, server;
  for (const Task& task : ReadContestTasks(Json::Parse(document)))
    game.emplace_back(task.taskId, task.reward,
                      task.type == ContestTaskType::Gameplay || task.type == ContestTaskType::ChampionMode);
  for (const server::ServedTask& task : server::ReadServedTasks(document))
    server.emplace_back(task.id, task.reward, task.earnsShareBonus);
  EXPECT_EQ(server, game);
  // Equality would hold too if neither side marked a bonus task, so the number of marked ones is
  // checked separately.
  EXPECT_EQ(std::ranges::count(game, true, [](const auto& task) { return std::get<2>(task); }), 2);
}

TEST(ContestTasks, AFreshInstallationDownloadsTheWeeksFilesAndTheManagerReadsThem) {
  Driver game;
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  // The main menu can appear before the downloads are done, so both files are awaited before the
  // manager is asked to load them.
  ASSERT_TRUE(game.Until([] { return files::Exists(ZorlContestTaskLoader::kTasksFile); }));
  ASSERT_TRUE(game.Until([] { return files::Exists(ZorlContestTaskLoader::kRewardsFile); }));
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  contest.LoadContestTasks();
  contest.LoadContestRewards();
  EXPECT_EQ(contest.totalTasks.size(), ReadContestTasks(Json::Parse(Served("Contest.json").value())).size());
  // Nothing has been played on a fresh installation, so every task is still pending.
  EXPECT_EQ(contest.pendingTasksList.size(), contest.totalTasks.size());
  EXPECT_EQ(contest.previousWeekRewardImageUrlList.size(), 3u);
}

}  // namespace
}  // namespace taviq

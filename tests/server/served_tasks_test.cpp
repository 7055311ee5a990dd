#include "server/contest/served_tasks.h"

#include <gtest/gtest.h>

namespace taviq::server {
namespace {

TEST(ServedTasks, ReadsEachTasksRewardAndWhetherItsEndOffersAShareBonusAsTheGameReadsTheList) {
  const std::vector<ServedTask> tasks = ReadServedTasks(R"([
    {"ID": 1, "TaskType": "Gameplay", "Reward": 50},
    {"ID": 2, "TaskType": "SocialShareGameplay", "Reward": 40},
    {"ID": 3, "TaskType": "GameplaySocialInvite", "Reward": "30"},
    {"ID": "4", "TaskType": "ChampionMode", "Reward": 60},
    {"ID": 5, "TaskType": "VideoShareChampionMode", "Reward": 60},
    {"ID": 6, "TaskType": "DominatorMode", "Reward": 70},
    {"ID": 1, "TaskType": "SendGift", "Reward": 20},
    {"ID": -1, "TaskType": "Gameplay", "Reward": 50},
    {"ID": 8, "TaskType": "Trivia", "Reward": 0},
    {"ID": 9, "TaskType": "Trivia", "Reward": "many"},
    {"TaskType": "Multiplayer", "Reward": 25},
    [10, 20],
    {"ID": 11, "Reward": 15}
  ])");
  struct Expected {
    int32_t id, reward;
    bool earnsShareBonus;
  };
  // The first type word that the text holds decides, in the game's order; the first record of an id holds; a task
  // without points or with the bonus's id is none; a missing id reads as 0.
  const Expected expected[] = {{1, 50, true},  {2, 40, false}, {3, 30, true},  {4, 60, true},
                               {5, 60, false}, {6, 70, false}, {0, 25, false}, {11, 15, false}};
  ASSERT_EQ(tasks.size(), std::size(expected));
  for (size_t i = 0; i < tasks.size(); ++i) {
    EXPECT_EQ(tasks[i].id, expected[i].id) << i;
    EXPECT_EQ(tasks[i].reward, expected[i].reward) << i;
    EXPECT_EQ(tasks[i].earnsShareBonus, expected[i].earnsShareBonus) << i;
  }
  for (const char* none : {"", "{\"ID\": 1, \"Reward\": 50}", "[{\"ID\": 1, \"Reward\": 50}", "null"})
    EXPECT_TRUE(ReadServedTasks(none).empty()) << none;
}

}  // namespace
}  // namespace taviq::server

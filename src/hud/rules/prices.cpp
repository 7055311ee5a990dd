/*
 * Sets the coin prices and rewards of matches by their length or chapter, and reads a reward's
 * kind from text. Exhibition rewards come from the project settings, while the other amounts are
 * fixed here.
 */
#include "hud/rules/prices.h"

#include <utility>

namespace taviq {
namespace {

int FullExhibitionReward(const ProjectConfiguration& settings, int overs) {
  const std::pair<int, int> rewards[] = {
      {2, settings.twoOvers},     {3, settings.threeOvers},   {5, settings.fiveOvers},  {10, settings.tenOvers},
      {20, settings.twentyOvers}, {30, settings.thirtyOvers}, {50, settings.fiftyOvers}};
  for (auto [length, coins] : rewards) {
    if (length == overs) return coins;
  }
  return 0;
}

}  // namespace

int SkipInningsPrice(int overs) {
  if (overs == 2) return 50;
  if (overs == 20 || overs == 30) return 300;
  if (overs == 50 || overs == 90) return 500;
  // Every other length lands here, so 5 and 10 overs both cost 100.
  return 100;
}

int ExhibitionReward(const ProjectConfiguration& settings, int overs, bool skippedInnings) {
  const int coins = FullExhibitionReward(settings, overs);
  // Whole-number division drops the half coin: 75 becomes 37.
  return skippedInnings ? coins / 2 : coins;
}

int StoryReward(int storyIndex) { return storyIndex < 10 ? 50 : 100; }

GameEndRewardType ParseRewardType(std::string_view text) {
  using enum GameEndRewardType;
  constexpr std::pair<std::string_view, GameEndRewardType> kWords[] = {
      {"COINS", Coins}, {"OVERPACK", OverPack}, {"STADIUM", Stadium}, {"PLAYER", Player}};
  for (auto [word, type] : kWords) {
    // The word may stand anywhere but must be in capitals. The order of the table decides when
    // several occur, so "PLAYER COINS" gives Coins.
    if (text.find(word) != std::string_view::npos) return type;
  }
  return None;
}

}  // namespace taviq

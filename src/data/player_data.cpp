/*
 * Builds a player from a record of the player table and answers for his name and rating. FromJson
 * passes each text through a small reader that matches words or prefixes, so odd spellings around
 * them do no harm, and ratings and amounts are held within bounds. A record is always returned,
 * however poor its data; an unknown role or batting style is only logged.
 */
#include "data/player_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/data_text.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

/// What a player who can be unlocked by a video costs instead, whatever his record says.
constexpr int kVideoPlayerCoins = 750;

PlayerType ReadRole(std::string_view text) {
  using enum PlayerType;
  // Matches words inside the text, so "WicketKeeper" is found through "Keeper". If two of the
  // words occur, the one listed first decides.
  return FirstMatch<PlayerType>(
      text, {{"Batsman", BatsMan}, {"Bowler", Bowler}, {"AllRounder", AllRounder}, {"Keeper", WicketKeeper}});
}

BattingStyle ReadBattingStyle(std::string_view text) {
  return FirstMatch<BattingStyle>(text, {{"RightHand", BattingStyle::RightHand}, {"LeftHand", BattingStyle::LeftHand}});
}

BowlingStyle ReadBowlingStyle(std::string_view text) {
  using enum BowlingStyle;
  // The medium styles are matched without "Pace", so both "RightArmMedium" and
  // "RightArmMediumPace" are recognised. The latter does not contain "RightArmPace", so the
  // earlier entry cannot claim it.
  return FirstMatch<BowlingStyle>(text, {{"RightArmPace", RightArmPace},
                                         {"LeftArmPace", LeftArmPace},
                                         {"RightArmOffSpin", RightArmOffSpin},
                                         {"RightArmLegSpin", RightArmLegSpin},
                                         {"LeftArmOffSpin", LeftArmOffSpin},
                                         {"LeftArmLegSpin", LeftArmLegSpin},
                                         {"RightArmMedium", RightArmMediumPace},
                                         {"LeftArmMedium", LeftArmMediumPace}});
}

PlayerCondition ReadCondition(std::string_view text) {
  if (text.starts_with("BUY")) return PlayerCondition::BUY;
  // One letter is enough for a challenge. Text that fits no prefix, including an empty one, makes
  // the player free.
  if (text.starts_with("C")) return PlayerCondition::CHALLENGE;
  return text.starts_with("VIDEO") ? PlayerCondition::VIDEO : PlayerCondition::FREE;
}

/// "BUY 1,500" is 1500, but "BUY 1.5" is no amount.
int ReadAmount(std::string condition) {
  // The dot is kept on purpose: without it "BUY 1.5" would turn into 15 coins. Text without digits
  // ends as 0.
  std::erase_if(condition, [](char c) { return (c < '0' || c > '9') && c != '.'; });
  return ParseAmount(condition);
}

float ReadRating(const Json& value) {
  constexpr float kBest = 100;
  return std::clamp(value.Float(), 0.0f, kBest);
}

}  // namespace

PlayerData PlayerData::FromJson(int id, const Json& record) {
  PlayerData player;
  player.id = id;
  player.name = record["Name"].String();
  player.hindiName = record["Name_Hindi"].String();
  player.nation = DataManager::GetNation(record["Nation"].String());
  player.playerType = ReadRole(record["PlayerType"].String());
  player.battingStyle = ReadBattingStyle(record["Batting Style"].String());
  player.bowlingStyle = ReadBowlingStyle(record["BowlingStyle"].String());
  // The shown rating and the one for the computer's skill start equal, from the same field.
  player.battingParam1 = player.battingParam2 = ReadRating(record["Actual_BattingRating"]);
  player.battingParam3 = ReadRating(record["BattingParam3"]);
  player.bowlingParam1 = player.bowlingParam2 = ReadRating(record["Actual_BowlingRating"]);
  player.bowlingParam3 = ReadRating(record["BowlingParam3"]);
  player.jersyNo = record["Jersy No"].Int();

  const std::string condition = record["Condition"].String();
  player.condition = ReadCondition(condition);
  player.amount = player.condition == PlayerCondition::VIDEO ? kVideoPlayerCoins : ReadAmount(condition);

  if (player.playerType == PlayerType::None || player.battingStyle == BattingStyle::None)
    log::Warn("Player {} has no known role or batting style", id);
  return player;
}

// Returns a reference into the record, so it must not be held longer than the record itself.
const std::string& PlayerData::GetName() const {
  return GameManager::Instance()->GameTextLanguage() == Language::Hindi ? hindiName : name;
}

float PlayerData::RoleRating() const {
  if (playerType == PlayerType::Bowler) return bowlingParam1;
  // An all-rounder with 60 for batting and 80 for bowling gets 70. Keepers and players without a
  // known role are rated by batting.
  return playerType == PlayerType::AllRounder ? (battingParam1 + bowlingParam1) / 2 : battingParam1;
}

}  // namespace taviq

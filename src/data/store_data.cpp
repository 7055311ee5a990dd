/*
 * Turns one JSON record of the store catalogue into a StoreData, matching its type words against
 * small tables. The item type is read first, because it decides whether SubType is taken as a
 * bat's skill or a ball's.
 */
#include "data/store_data.h"

#include "data/data_text.h"
#include "engine/core/text.h"

namespace taviq {
namespace {

/// Only what stands before the first '_' counts.
StoreITemType ReadItemType(std::string_view text) {
  using enum StoreITemType;
  // "BAT_2" is matched as "BAT". Without a '_' find returns npos, and substr then keeps the whole
  // text.
  return FirstMatch<StoreITemType>(
      text.substr(0, text.find('_')),
      {{"BAT", BAT}, {"BALL", BALL}, {"COINS", COINS}, {"PACKS", PACKS}, {"Mode", MODE}, {"Others", OTHERS}});
}

BatSkillType ReadBatSkill(std::string_view text) {
  using enum BatSkillType;
  return FirstMatch<BatSkillType>(text, {{"Skill", Skill}, {"Power", Power}, {"Both", Both}});
}

BallSkillType ReadBallSkill(std::string_view text) {
  using enum BallSkillType;
  return FirstMatch<BallSkillType>(text, {{"Speed", Speed}, {"Swing", Swing}, {"Both", Both}});
}

}  // namespace

StoreData StoreData::FromJson(const Json& record) {
  StoreData item;
  item.name = record["ItemName"].String();
  item.imageName = record["ImageName"].String();
  item.description = record["Description"].String();
  item.shortDescription = record["ShortDescription"].String();
  item.itemType = ReadItemType(record["ItemType"].String());
  // SubType is read for bats and balls alone; for other types both skills stay None.
  if (item.itemType == StoreITemType::BAT) item.batSkillType = ReadBatSkill(record["SubType"].String());
  if (item.itemType == StoreITemType::BALL) item.ballSkillType = ReadBallSkill(record["SubType"].String());
  item.effectVal = record["EffectVal"].Int();
  item.coinCost = record["CoinCost"].Int();
  item.purchasable = Contains(record["Purchasable"].String(), "YES");
  item.productId = record["ProductID"].String();
  return item;
}

}  // namespace taviq

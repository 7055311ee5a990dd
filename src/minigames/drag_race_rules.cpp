/*
 * Holds the table of bikes and the racers' names, and turns stored or downloaded text into checked
 * values. Bikes are found by item name or by an index from 0, and unlocks travel as one text that
 * `UnlockedFlags` reads and `WithUnlocked` rewrites. The two link readers give a link and a
 * version together or nothing at all.
 */
#include "minigames/drag_race_rules.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/net/http.h"

namespace taviq::drag_race {

// The order matters: an item's number less 1 is its index here, and `Machine::Of` takes speed,
// pull and grip from the stats in that order.
const std::array<Bike, kBikes>& Bikes() {
  static const std::array<Bike, kBikes> bikes{{
      {"bike_1", "RAZD 350CC", 0, {0.4f, 0.25f, 0.6f}},
      {"bike_2", "LD 500CC", 1500, {0.5f, 0.3f, 0.5f}},
      {"bike_3", "ZIKE 500CC", 3000, {0.6f, 0.4f, 0.4f}},
      {"bike_4", "LM 800CC", 4500, {0.7f, 0.4f, 0.3f}},
      {"bike_5", "ZMAX 1000CC", 6000, {0.9f, 0.5f, 0.2f}},
  }};
  return bikes;
}

const char* TitleOf(std::string_view itemName) {
  for (const Bike& bike : Bikes())
    if (itemName == bike.item) return bike.title;
  return Bikes()[0].title;
}

// "bike_3" gives 2. The upper end is not checked, so "bike_9" gives 8, and an index needs a range
// check before it is used on `Bikes`.
int IndexOf(std::string_view itemName) {
  const size_t separator = itemName.rfind('_');
  if (separator == std::string_view::npos) return -1;
  const std::optional<int> number = ParseInt(itemName.substr(separator + 1));
  return number ? *number - 1 : -1;
}

// An index outside the table also costs 0, so a price of 0 does not prove that the bike exists.
int PriceOf(int index) { return index >= 1 && index < kBikes ? Bikes()[index].price : 0; }

const std::array<const char*, 10>& Racers() {
  static const std::array<const char*, 10> racers{"VOLTA", "REDLINE", "NITRO",  "BLAZE", "TORQUE",
                                                  "GHOST", "RAPTOR",  "DUSTER", "COMET", "SPARKY"};
  return racers;
}

std::array<bool, kBikes> UnlockedFlags(std::string_view stored) {
  const std::vector<std::string> flags = Split(stored, '_');
  std::array<bool, kBikes> unlocked{};
  for (size_t i = 0; i < unlocked.size() && i < flags.size(); ++i) unlocked[i] = Contains(flags[i], "1");
  return unlocked;
}

// "1_0" with index 2 is padded to five flags and becomes "1_0_1_0_0". An index out of range
// unlocks nothing, but the text is still padded and its empty flags filled.
std::string WithUnlocked(std::string_view stored, int index) {
  std::vector<std::string> flags = Split(stored, '_');
  if (flags.size() < kBikes) flags.resize(kBikes, "0");
  for (std::string& flag : flags)
    if (flag.empty()) flag = "0";
  if (index >= 0 && index < static_cast<int>(flags.size())) flags[index] = "1";
  return Join(flags, "_");
}

std::string Percent(float progress) {
  return fmt::format("{:02d}%", static_cast<int>(std::lround(std::clamp(progress, 0.f, 1.f) * 100)));
}

std::optional<BundleLink> SplitStoredLink(std::string_view stored) {
  // Searching from the end keeps any '_' inside the link: only the part after the last one is read
  // as the version.
  const size_t separator = stored.rfind('_');
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<int> version = ParseInt(stored.substr(separator + 1));
  const std::string url(stored.substr(0, separator));
  if (!version || !http::IsWebUrl(url)) return std::nullopt;
  return BundleLink{url, *version};
}

std::optional<BundleLink> LinkInConfiguration(std::string_view configurationText) {
  const Json race = Json::Parse(configurationText)["dragrace"];
  const std::string url = race["link"].String();
  if (!race.IsObject() || !http::IsWebUrl(url) || !race["version"].IsNumber()) return std::nullopt;
  return BundleLink{url, race["version"].Int()};
}

}  // namespace taviq::drag_race

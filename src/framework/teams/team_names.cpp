/*
 * Gives teams their display names and short codes, and converts between the story mode's sides and
 * Nation. The tables are searched from the top and the first match wins. Names the player or the
 * online opponent chose come in through ChosenTeamNames and are looked at before the tables where
 * a table has a row for the same team. The two conversions share a range of equal values and use
 * kCitySides beyond it, so that both directions agree.
 */
#include "framework/teams/team_names.h"

#include <utility>

#include "framework/locale.h"

namespace taviq {
namespace {

using Story = StoryModeNations;

constexpr size_t kCodeLetters = 3;
// Up to this side both enumerations must keep the same values, because the conversions below
// simply cast them. Inserting a side before it in only one of them would shift the teams.
constexpr int kLastSharedSide = static_cast<int>(Nation::Afghanisthan);

// Each side has one row and is matched by equality, so the order of rows does not matter here,
// unlike in kCodes. A side without a row gets an empty name.
constexpr std::pair<Nation, const char*> kDisplayNames[] = {
    {Nation::India, Locale::kIndia},
    {Nation::Pakistan, Locale::kPakistan},
    {Nation::SouthAfrica, Locale::kSouthAfrica},
    {Nation::Australia, Locale::kAustralia},
    {Nation::NewZealand, Locale::kNewZealand},
    {Nation::WestIndies, Locale::kWestIndies},
    {Nation::England, Locale::kEngland},
    {Nation::Bangladesh, Locale::kBangladesh},
    {Nation::SriLanka, Locale::kSriLanka},
    {Nation::Afghanisthan, Locale::kAfghanisthan},
    {Nation::BangaloreBisons, Locale::kBangaloreBisons},
    {Nation::KolkataComets, Locale::kKolkataComets},
    {Nation::MumbaiBlasters, Locale::kMumbaiBlasters},
    {Nation::PuneFalcons, Locale::kPuneFalcons},
    {Nation::PunjabPanthers, Locale::kPunjabPanthers},
    {Nation::HyderabadHerons, Locale::kHyderabadHerons},
    {Nation::DelhiLions, Locale::kDelhiLions},
    {Nation::GujaratTigers, Locale::kGujaratTigers},
    {Nation::SydneySails, Locale::kSydneySails},
    {Nation::BrisbaneChampion, Locale::kBrisbaneChampion},
    {Nation::MelbourneRiders, Locale::kMelbourneRiders},
    {Nation::PerthBlasters, Locale::kPerthBlasters},
    {Nation::SydneyFighter, Locale::kSydneyFighter},
    {Nation::MelbourneChampions, Locale::kMelbourneChampions},
    {Nation::AdelaideChallengers, Locale::kAdelaideChallengers},
    {Nation::HobartRiders, Locale::kHobartRiders},
    {Nation::VariziVudUzuve, Locale::kVariziVudUzuve},
    {Nation::Oman, Locale::kOman},
    {Nation::HongKong, Locale::kHongKong},
    {Nation::UnitedArabEmirates, Locale::kUnitedArabEmirates},
    {Nation::RajasthanCamels, Locale::kRajasthanCamels},
    {Nation::ChennaiCyclones, Locale::kChennaiCyclones},
    {Nation::Zimbabwe, Locale::kZimbabwe},
    {Nation::Tolvar11, "TOLVAR XI"},
    {Nation::Taviq11, "TAVIQ XI"},
};

/// The first word that a team's name contains gives its code, so "PuneFalcons" and "Pune" share one.
constexpr std::pair<std::string_view, const char*> kCodes[] = {
    {"India", Locale::kShortIndia},
    {"Pakistan", Locale::kShortPakistan},
    {"WestIndies", Locale::kShortWestIndies},
    {"England", Locale::kShortEngland},
    {"Bangladesh", Locale::kShortBangladesh},
    {"SriLanka", Locale::kShortSriLanka},
    {"Afghanisthan", Locale::kShortAfghanisthan},
    {"SouthAfrica", Locale::kShortSouthAfrica},
    {"Australia", Locale::kShortAustralia},
    {"NewZealand", Locale::kShortNewZealand},
    {"Zimbabwe", Locale::kShortZimbabwe},
    {"Hillvale", Locale::kShortHillvale},
    {"Pune", Locale::kShortPune},
    {"Chennai", Locale::kShortChennai},
    {"Bangaluru", Locale::kShortBangaluru},
    {"Punjab", Locale::kShortPunjab},
    {"Plainsford", Locale::kShortPlainsford},
    {"Stonebridge", Locale::kShortStonebridge},
    {"Riverton", Locale::kShortRiverton},
    {"Hyderabad", Locale::kShortHyderabad},
    {"Rajasthan", Locale::kShortRajasthan},
    {"BangaloreBisons", Locale::kShortBangaloreBisons},
    {"KolkataComets", Locale::kShortKolkataComets},
    {"Mumbai", Locale::kShortMumbai},
    {"DelhiLions", Locale::kShortDelhiLions},
    {"GujaratTigers", Locale::kShortGujaratTigers},
    {"SydneySails", Locale::kShortSydneySails},
    {"BrisbaneChampion", Locale::kShortBrisbaneChampion},
    {"MelbourneRiders", Locale::kShortMelbourneRiders},
    {"PerthBlasters", Locale::kShortPerthBlasters},
    {"SydneyFighter", Locale::kShortSydneyFighter},
    {"MelbourneChampions", Locale::kShortMelbourneChampions},
    {"AdelaideChallengers", Locale::kShortAdelaideChallengers},
    {"HobartRiders", Locale::kShortHobartRiders},
    {"VariziVudUzuve", Locale::kShortVariziVudUzuve},
    {"Taviq11", Locale::kShortTaviq11},
    {"Tolvar11", Locale::kShortTolvar11},
    {"Oman", Locale::kShortOman},
    {"HongKong", Locale::kShortHongKong},
    {"UnitedArabEmirates", Locale::kShortUnitedArabEmirates},
};

/// Story sides that convert to a Nation and back.
constexpr std::pair<Story, Nation> kCitySides[] = {
    {Story::Pune, Nation::PuneFalcons},          {Story::Chennai, Nation::ChennaiCyclones},
    {Story::Bangaluru, Nation::BangaloreBisons}, {Story::Punjab, Nation::PunjabPanthers},
    {Story::Bengal, Nation::KolkataComets},      {Story::Hyderabad, Nation::HyderabadHerons},
    {Story::Rajasthan, Nation::RajasthanCamels}, {Story::Mumbai, Nation::MumbaiBlasters},
    {Story::Zimbabwe, Nation::Zimbabwe},
};

/// Story sides that convert one way only.
constexpr std::pair<Story, Nation> kGuestSides[] = {
    {Story::Hillvale, Nation::Australia},
    {Story::Plainsford, Nation::Australia},
    {Story::ZoneSide, Nation::Australia},
    {Story::Stonebridge, Nation::Australia},
    {Story::Riverton, Nation::Australia},
    {Story::DelhiLions, Nation::DelhiLions},
    {Story::GujaratTigers, Nation::GujaratTigers},
    {Story::KolkataComets, Nation::KolkataComets},
    {Story::BangaloreBisons, Nation::BangaloreBisons},
};

/// Counts UTF-8 letters, so that a name typed in Hindi is not cut in the middle of one.
std::string FirstLetters(std::string_view name) {
  size_t letters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    // The bytes after the first one of a UTF-8 character have the form 10xxxxxx, and any other
    // byte begins a new one. The mask also works where char is signed, since it keeps just the two
    // top bits of the byte.
    const bool startsLetter = (name[i] & 0xC0) != 0x80;
    // Cuts where the fourth letter begins, so the third is kept with all its bytes. "Pune" stops
    // at index 3 and gives "Pun"; with Devanagari letters of three bytes each, the cut falls at
    // byte 9.
    if (startsLetter && ++letters > kCodeLetters) return std::string(name.substr(0, i));
  }
  // Reached by names of three letters or fewer, the empty one included, which stay whole.
  return std::string(name);
}

}  // namespace

std::string TeamDisplayName(Nation nation, const ChosenTeamNames& chosen) {
  // Custom has no row in the table, so its fallback text is given here.
  if (nation == Nation::Custom) return chosen.custom.empty() ? "Custom" : chosen.custom;
  // Without an online opponent this side goes on to the table and is called "TAVIQ XI". A chosen
  // name is returned as it is, even an empty one.
  if (nation == Nation::Taviq11 && chosen.onlineOpponent) return *chosen.onlineOpponent;
  for (const auto& [side, name] : kDisplayNames) {
    if (side == nation) return name;
  }
  return "";
}

std::string TeamCode(std::string_view teamName, const ChosenTeamNames& chosen) {
  const auto contains = [&](std::string_view word) { return teamName.find(word) != std::string_view::npos; };
  // Has to precede the table, whose own row for Taviq11 would otherwise hide the opponent's name.
  if (contains("Taviq11") && chosen.onlineOpponent) {
    return chosen.onlineOpponent->empty() ? "OPP" : FirstLetters(*chosen.onlineOpponent);
  }
  // Words are found anywhere in the name, so a new row must not be contained in the word of a
  // later row, which it would hide. "MumbaiBlasters" gets its code from the row "Mumbai".
  for (const auto& [word, code] : kCodes) {
    if (contains(word)) return code;
  }
  // The typed name is cut, not looked up: a custom team called "India Stars" gets "Ind" and not
  // India's code.
  if (contains("Custom")) return chosen.custom.empty() ? "CUS" : FirstLetters(chosen.custom);
  // A name that no row knows still gets a code, so "Nepal" becomes "Nep".
  return FirstLetters(teamName);
}

Nation ToNation(StoryModeNations side) {
  if (static_cast<int>(side) <= kLastSharedSide) return static_cast<Nation>(side);
  // No story side stands in both tables, so the order of the two searches does not change the
  // result.
  for (const auto& [story, nation] : kCitySides) {
    if (story == side) return nation;
  }
  // Five of these sides become Australia, so a way back could not tell them apart.
  for (const auto& [story, nation] : kGuestSides) {
    if (story == side) return nation;
  }
  return Nation::None;
}

StoryModeNations ToStoryNation(Nation nation) {
  if (static_cast<int>(nation) <= kLastSharedSide) return static_cast<Story>(nation);
  // Each Nation occurs only once in this table, which makes the way back unambiguous. Bengal
  // becomes KolkataComets and returns as Bengal; the story side KolkataComets becomes the same
  // Nation and so returns as Bengal too.
  for (const auto& [story, side] : kCitySides) {
    if (side == nation) return story;
  }
  // Nations beyond the shared range that have no city side end here, so callers must be ready for
  // None.
  return Story::None;
}

}  // namespace taviq

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The rules of the drag-race menu that need no scene.
namespace taviq::drag_race {

inline constexpr int kBikes = 5;

struct Bike {
  const char* item;   ///< The carousel item's name.
  const char* title;  ///< Shown above it when it is chosen.
  int price;          ///< In coins; 0 for the bike that everyone has.
  Vec3 stats;         ///< Speed, acceleration and grip, 0..1.
};

/// By index 0 to 4.
const std::array<Bike, kBikes>& Bikes();
/// The title of the item of that name; any other name gives the first bike's.
const char* TitleOf(std::string_view itemName);
/// The number after the last '_' of an item's name, less 1; -1 when there is none.
int IndexOf(std::string_view itemName);
/// 1500 coins a step, from nothing for the first bike.
int PriceOf(int index);

/// The ten computer racers of the ranking panel, in rank order.
const std::array<const char*, 10>& Racers();

/// Stored as five flags joined by '_', the first bike unlocked: "1_0_0_0_0".
inline constexpr const char* kFirstUnlocks = "1_0_0_0_0";
/// A flag that holds a "1" is unlocked; one that is missing is locked.
std::array<bool, kBikes> UnlockedFlags(std::string_view stored);
/// The stored text with that bike unlocked, written in full.
std::string WithUnlocked(std::string_view stored, int index);

/// The progress of a download as a whole percentage of at least two digits: 0.05 is "05%".
std::string Percent(float progress);

struct BundleLink {
  std::string url;
  int version = 0;
};
/// A link and version stored as the link, "_" and the version. The link may hold '_' itself.
std::optional<BundleLink> SplitStoredLink(std::string_view stored);
/// The "dragrace" member of the content configuration, when it has a web link.
std::optional<BundleLink> LinkInConfiguration(std::string_view configurationText);

}  // namespace taviq::drag_race

#pragma once

#include <string_view>
#include <vector>

#include "framework/enums.h"

// Pricing, buying and equipping the catalogue's items, for every screen that sells them.
namespace taviq::shopping {

inline constexpr int kTitanPack = 32;   ///< Every bat.
inline constexpr int kGoldenPack = 33;  ///< Every ball.
inline constexpr int kCustomPack = 34;  ///< Every player.

/// In id order.
std::vector<int> ItemsOfType(StoreITemType type);

/// What things of these prices cost together: 15 % off, unless there is only one.
int BundlePrice(const std::vector<int>& prices);
/// Whether the name holds a pack's word, "TITAN", "GOLDEN" or "CUSTOM", in any case.
bool IsPackName(std::string_view name);
/// The bundle price of what the pack would add to the player's belongings.
int GetPriceForPack(std::string_view name);

/// False, changing nothing, for an item that is already owned or dearer than the balance.
bool Buy(int id, int price);
/// Hands over whatever the packs that the player owns hold.
void UnpackOwnedPacks();

/// Owned, or lent for the coming match.
bool IsUsable(int id);
bool IsEquipped(int id);
/// Whether a video could lend this bat or ball now.
bool IsOfferedForVideo(int id);
/// Nothing for an item that is not usable. The choice of one that is only lent is not stored.
void Equip(int id);

}  // namespace taviq::shopping

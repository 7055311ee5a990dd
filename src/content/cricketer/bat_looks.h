#pragma once

namespace taviq::content {

/// Not every bat in the store was made for cricket.
enum class BatForm { Blade, Belly, Plank, Barrel, Club, Hook, Golf };

/// A bat of the store as a batsman carries it. Its picture in assets/art/store has the same form and colours.
struct BatLook {
  BatForm form;
  int grip, sticker, accent, wood;
};

/// By store id.
const BatLook& LookOfBat(int batId);

}  // namespace taviq::content

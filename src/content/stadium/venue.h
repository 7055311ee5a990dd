#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace taviq::content {

/// The time of day and the weather.
struct Light {
  Color zenith, horizon, cloud;
  float cloudCover;  ///< 0..1.
  Vec3 toSun;
  Color sun, skyLight, groundLight;
  float shadowOpacity;
  Color onStands;  ///< Multiplies the crowd, the stands and the scenery.
  bool floodlit = false;
};

enum class Roof { None, Cantilever, Sails, Vaults, Dome };
enum class Mowing { Checks, Diamonds, Bands, Rings, Ice };

/// What is seen beyond the stands, as bits.
enum Scenery : unsigned {
  kTowers = 1,
  kTrees = 2,
  kPalms = 4,
  kHills = 8,
  kPeaks = 16,
  kSea = 32,
  kFort = 64,
  kBridge = 128
};

/// How the one parametric stadium is dressed for a scene.
struct Venue {
  std::string_view scene;
  const Light& light;
  /// One letter for each of 16 sectors, clockwise from behind the keeper: '1' to '3' tiers, 'p' the pavilion,
  /// 'b' a grass bank, '.' open.
  std::string_view stands;
  Roof roof;
  Color seats, roofColor;
  Mowing mowing;
  Color land;  ///< Outside the boards.
  unsigned scenery;
  bool onSand = false;  ///< The whole playing area is sand, with a pitch of turf laid on it: beach cricket's grounds.
};

std::span<const Venue> Venues();
/// The first venue for a scene that has none of its own.
const Venue& VenueOf(std::string_view scene);

}  // namespace taviq::content

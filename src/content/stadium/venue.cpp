/*
 * Holds the fixed table of venues that dress the parametric stadium, each row pairing a scene name
 * with a light, a ring of stands, a roof, colours and scenery. Six Light presets come first
 * because rows refer to them instead of copying them, so an edit to one preset changes each venue
 * that uses it. Callers either walk the table through Venues or look up one row by scene name with
 * VenueOf. Everything is constant and lives for the whole run, so references handed out stay
 * valid.
 */
#include "content/stadium/venue.h"

#include "framework/game_consts.h"

namespace taviq::content {
namespace {

// A constexpr lambda, so that the constant presets and rows below can call it in their
// initialisers.
constexpr auto Hex = [](int rgb) { return Color::Hex(rgb); };

// clang-format off
constexpr Light kNoon{
    .zenith = Hex(0x2468d0), .horizon = Hex(0xbfe0f8), .cloud = Hex(0xffffff), .cloudCover = 0.42f,
    .toSun = {-0.55f, 0.8f, 0.22f}, .sun = {0.60f, 0.56f, 0.47f}, .skyLight = {0.58f, 0.62f, 0.70f},
    .groundLight = {0.52f, 0.54f, 0.48f}, .shadowOpacity = 0.38f, .onStands = {1, 1, 1}};
// The sun is high and the shadows are the deepest of the six presets. In these presets toSun is
// only roughly of unit length, from about 0.94 to 1.01, so code that needs an exact direction has
// to normalise it.
constexpr Light kTropical{
    .zenith = Hex(0x0f86e0), .horizon = Hex(0xc4f0fa), .cloud = Hex(0xffffff), .cloudCover = 0.3f,
    .toSun = {0.4f, 0.9f, -0.2f}, .sun = {0.62f, 0.57f, 0.44f}, .skyLight = {0.58f, 0.63f, 0.68f},
    .groundLight = {0.60f, 0.58f, 0.48f}, .shadowOpacity = 0.42f, .onStands = {1, 1, 0.96f}};
// Flat light: the weakest sun and the faintest shadows of the presets, with the sky's share raised
// to make up for them.
constexpr Light kOvercast{
    .zenith = Hex(0x76889f), .horizon = Hex(0xcbd3dc), .cloud = Hex(0xdfe4ea), .cloudCover = 0.8f,
    .toSun = {-0.3f, 0.9f, -0.2f}, .sun = {0.30f, 0.30f, 0.30f}, .skyLight = {0.68f, 0.72f, 0.78f},
    .groundLight = {0.54f, 0.57f, 0.56f}, .shadowOpacity = 0.2f, .onStands = {0.88f, 0.9f, 0.95f}};
// The lowest sun of the presets, strongly warm. It is floodlit although the sky is still bright,
// which makes the stands draw their box and pavilion windows as lit.
constexpr Light kEvening{
    .zenith = Hex(0x35489c), .horizon = Hex(0xffb877), .cloud = Hex(0xffc4ad), .cloudCover = 0.45f,
    .toSun = {0.8f, 0.5f, 0.15f}, .sun = {0.85f, 0.62f, 0.36f}, .skyLight = {0.56f, 0.58f, 0.68f},
    .groundLight = {0.54f, 0.50f, 0.46f}, .shadowOpacity = 0.36f, .onStands = {1, 0.88f, 0.78f}, .floodlit = true};
// Here the sun's place is taken by a nearly grey light from high up, and groundLight is the
// strongest of the presets, so the field stays bright under a dark sky while onStands dims the
// crowd.
constexpr Light kNight{
    .zenith = Hex(0x040820), .horizon = Hex(0x1d2c5c), .cloud = Hex(0x27305a), .cloudCover = 0.3f,
    .toSun = {0.45f, 0.85f, -0.3f}, .sun = {0.46f, 0.48f, 0.50f}, .skyLight = {0.58f, 0.62f, 0.72f},
    .groundLight = {0.78f, 0.80f, 0.80f}, .shadowOpacity = 0.3f, .onStands = {0.8f, 0.82f, 0.92f}, .floodlit = true};
// The light from the ground leans to blue, as it does over snow.
constexpr Light kPolar{
    .zenith = Hex(0x2b5cb8), .horizon = Hex(0xdcecfa), .cloud = Hex(0xf6eefc), .cloudCover = 0.3f,
    .toSun = {-0.7f, 0.6f, -0.2f}, .sun = {0.52f, 0.48f, 0.42f}, .skyLight = {0.60f, 0.67f, 0.78f},
    .groundLight = {0.62f, 0.68f, 0.78f}, .shadowOpacity = 0.3f, .onStands = {0.94f, 0.98f, 1}};

// Choices for a venue's land. Grass banks are painted with it too, so the 'b' sectors of the beach
// come out as sand.
constexpr Color kLawn = Hex(0x4f8f3a), kPaving = Hex(0x7d838c), kSand = Hex(0xecd9a4), kSnow = Hex(0xf4f8ff);
constexpr Color kCanvas = Hex(0xf5f3ec), kSteel = Hex(0xc5ccd6);

using S = SceneNames;
// Columns follow the order of Venue's members, so a member added in the middle shifts every value
// after it. In the stands, letter i is centred on bearing i times 22.5 degrees: the 'p' at index 8
// of the first row stands at 180, opposite the first letter. AddStands takes the number of sectors
// from the string's length, so a string that isn't 16 long still builds, only with wider or
// narrower sectors. Rows that end without a bool leave onSand false.
constexpr Venue kVenues[] = {
    {S::kStadiumADay,         kNoon,     "22221122p2211222", Roof::Cantilever, Hex(0x1f5fbf), kSteel,        Mowing::Checks,   kPaving, kTrees | kHills},
    {S::kStadiumANight,       kNight,    "22221122p2211222", Roof::Cantilever, Hex(0x1f5fbf), kSteel,        Mowing::Checks,   kPaving, kTowers},
    {S::kStadiumBeach,        kTropical, ".1b...b1.1b...b1", Roof::Sails,      Hex(0xff7a45), kCanvas,       Mowing::Bands,    kSand,   kPalms | kSea, true},
    {S::kStadiumCity,         kEvening,  "1122221111222211", Roof::None,       Hex(0xd8323c), kSteel,        Mowing::Diamonds, kPaving, kTowers, true},
    {S::kStadiumColombo,      kTropical, "p11b22111122b111", Roof::Vaults,     Hex(0xf2b01e), Hex(0xb5482f), Mowing::Rings,    kLawn,   kPalms | kTrees},
    {S::kStadiumGalle,        kNoon,     "p1bb..bbbbb.b111", Roof::Cantilever, Hex(0x18958b), Hex(0xb5482f), Mowing::Bands,    kLawn,   kFort | kSea | kPalms},
    {S::kStadiumOmbrelOpen,   kNoon,     "3333333333333333", Roof::Vaults,     Hex(0x7a3fd1), kCanvas,       Mowing::Rings,    kPaving, 0},
    {S::kStadiumOmbrelClosed, kNight,    "3333333333333333", Roof::Dome,       Hex(0x7a3fd1), Hex(0x8d96b8), Mowing::Rings,    kPaving, 0},
    {S::kStadiumRiverside,    kOvercast, "11bb1111p111bbb1", Roof::Cantilever, Hex(0x1c6b46), Hex(0x56606e), Mowing::Bands,    kLawn,   kTrees | kHills},
    {S::kStadiumIce,          kPolar,    "11.111.111.111.1", Roof::Sails,      Hex(0x27a8e0), Hex(0xe8f4ff), Mowing::Ice,      kSnow,   kPeaks},
    {S::kStadiumPune,         kEvening,  "2221112222211122", Roof::Sails,      Hex(0xf07d1a), kCanvas,       Mowing::Checks,   kLawn,   kHills | kTrees},
    {S::kStadiumHarbour,      kNoon,     "p122221bb.b12221", Roof::Sails,      Hex(0x0f9bb5), kCanvas,       Mowing::Diamonds, kLawn,   kSea | kBridge | kTowers},
    {S::kStadiumDubai,        kNight,    "2222222222222222", Roof::Vaults,     Hex(0xd9a521), Hex(0xf3e3b5), Mowing::Diamonds, kSand,   kTowers | kPalms},
    {S::kStadiumParkland,     kNoon,     "1bbbbbb1p1bbbbbb", Roof::Sails,      Hex(0x2f8f46), kCanvas,       Mowing::Checks,   kLawn,   kTrees | kPeaks},
    {S::kStadium3,            kOvercast, "3322222333222223", Roof::Cantilever, Hex(0xa31f3c), Hex(0x39424f), Mowing::Bands,    kPaving, kTowers},
    {"Stadium_Pendro_1_Day",   kNoon,     "p2222111b1112222", Roof::Cantilever, Hex(0x1a9a5a), kCanvas,       Mowing::Bands,    kLawn,   kTrees | kHills},
    {"Stadium_Pendro_1_Cloudy", kOvercast, "p2222111b1112222", Roof::Cantilever, Hex(0x1a9a5a), kCanvas,       Mowing::Bands,    kLawn,   kTrees | kHills},
    {"Stadium_Pendro_1_Night", kNight,    "p2222111b1112222", Roof::Cantilever, Hex(0x1a9a5a), kCanvas,       Mowing::Bands,    kLawn,   kTrees | kHills},
    {"Stadium_Pendro_2_Day",   kNoon,     "2233332222333322", Roof::Sails,      Hex(0x1558a8), kCanvas,       Mowing::Checks,   kPaving, kTowers},
    {"Stadium_Pendro_2_Cloudy", kOvercast, "2233332222333322", Roof::Sails,      Hex(0x1558a8), kCanvas,       Mowing::Checks,   kPaving, kTowers},
    {"Stadium_Pendro_2_Night", kNight,    "2233332222333322", Roof::Sails,      Hex(0x1558a8), kCanvas,       Mowing::Checks,   kPaving, kTowers},
    {"Stadium_Pendro_3_Day",   kNoon,     "111b222p1222b111", Roof::Vaults,     Hex(0xc8452c), kSteel,        Mowing::Rings,    kLawn,   kPalms | kPeaks},
    {"Stadium_Pendro_3_Cloudy", kOvercast, "111b222p1222b111", Roof::Vaults,     Hex(0xc8452c), kSteel,        Mowing::Rings,    kLawn,   kPalms | kPeaks},
    {"Stadium_Pendro_3_Night", kNight,    "111b222p1222b111", Roof::Vaults,     Hex(0xc8452c), kSteel,        Mowing::Rings,    kLawn,   kPalms | kPeaks},
};
// clang-format on

}  // namespace

std::span<const Venue> Venues() { return kVenues; }

// Compares whole names, case included, from the top down, so if two rows shared a scene the upper
// one would win.
const Venue& VenueOf(std::string_view scene) {
  for (const Venue& venue : kVenues)
    if (venue.scene == scene) return venue;
  // The first row doubles as the fallback, so reordering the table changes what unknown scenes
  // look like. A caller can detect a miss only by comparing the returned venue's scene with the
  // name it asked for.
  return kVenues[0];
}

}  // namespace taviq::content

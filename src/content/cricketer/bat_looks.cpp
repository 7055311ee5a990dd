#include "content/cricketer/bat_looks.h"

#include <array>

#include "content/cricketer/cricketer.h"

namespace taviq::content {
namespace {

using enum BatForm;

constexpr std::array<BatLook, kBatCount> kLooks{{
    {Blade, 0xf2f2f2, 0xc62828, 0xf2f2f2, 0xecd3a0},   // Classic Bat
    {Blade, 0x1565c0, 0x14357d, 0xffd91f, 0xecd3a0},   // Thunder Blade
    {Blade, 0x222222, 0x00a394, 0xd8fff4, 0xecd3a0},   // Cyclone Edge
    {Blade, 0xf57c00, 0xf57c00, 0x222222, 0xecd3a0},   // Club Pro
    {Hook, 0xc62828, 0x222222, 0xf2f2f2, 0xe8b86a},    // Hockey Stick
    {Blade, 0x173d22, 0x1f7a3a, 0xf4f0d8, 0x59b84a},   // Vardrake Fang
    {Barrel, 0x222222, 0x6a1b9a, 0x7fe8ff, 0x5a35b0},  // Diamond Slugger
    {Belly, 0x00acc1, 0xffffff, 0x00acc1, 0xecd3a0},   // Big Belly
    {Club, 0xc9a36b, 0x4e342e, 0xc9ccd2, 0x8a5a32},    // Stone Age Club
    {Golf, 0x222222, 0xec407a, 0x222222, 0xc9d1d6},    // Fairway Driver
    {Blade, 0x6d4025, 0x4e2a1a, 0xe6b84a, 0xd9a662},   // Heritage Willow
    {Blade, 0x222222, 0x151824, 0xe6b84a, 0x343a52},   // Night Hawk
    {Blade, 0xe53935, 0xe53935, 0xffd91f, 0xffab2e},   // Sunfire
    {Blade, 0xffffff, 0x0d47a1, 0xe6b84a, 0xf8ecd0},   // Master Stroke
    {Hook, 0x0d47a1, 0x1e88e5, 0xffffff, 0xa8e6ff},    // Ice Hook
    {Blade, 0xc62828, 0x8e1414, 0xffb02e, 0x33282a},   // Vardrake Ember
    {Barrel, 0xf2f2f2, 0xc62828, 0x1a3a8f, 0xf0d8a8},  // Home Runner
    {Barrel, 0x222222, 0x37474f, 0x00d5ff, 0xb4c0ca},  // Steel Slammer
    {Hook, 0x2e9e44, 0xe02434, 0xffffff, 0xfff6f0},    // Candy Cane
    {Blade, 0xd500f9, 0x311b92, 0x18ffff, 0x1e1838},   // Neon Striker
    {Plank, 0x3e2723, 0xb71c1c, 0xf2f2f2, 0xc98f55},   // Jumbo Plank
    {Club, 0x6d4025, 0x6d4025, 0x7fd8ff, 0xf1e8d0},    // Mammoth Bone
    {Golf, 0x222222, 0xffffff, 0x8a6410, 0xf0c24b},    // Eagle Iron
}};

}  // namespace

const BatLook& LookOfBat(int batId) { return kLooks.at(batId); }

}  // namespace taviq::content

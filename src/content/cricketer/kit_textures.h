#pragma once

#include "engine/render/texture.h"

/// What the people wear. Shirt, sleeves, trousers, cap and jacket share one layout, so any kit texture fits any of
/// them.
namespace taviq::content {

/// The designs that a side's second colour can take. All but the first add to the trim of collar, cuffs and seams.
enum class KitPattern { Trim, Shoulders, Band, Sash, Chevron, Sides, Stripes, Flames };
inline constexpr int kKitPatternCount = 8;

/// The white kit: light grey wherever it takes a side's colour, and pure white where it never does.
TexturePtr BaseKitTexture();
/// Of the base's size: opaque where the second colour goes, and clear elsewhere.
TexturePtr KitPatternTexture(KitPattern pattern);
/// A finished kit, for a figure that belongs to no side of a match.
TexturePtr KitTexture(Color shirt, Color trousers, Color trim, KitPattern pattern);

/// The hit-sixer mode's jacket and trousers, for side 0 or 1.
TexturePtr JacketTexture(int side);
/// 0 is what the umpire or the dancers are built with, and 1 the alternative.
TexturePtr UmpireCostumeTexture(int costume);
TexturePtr DancerCostumeTexture(int costume);

/// A digit of the shirt number, 0 to 9.
TexturePtr DigitTexture(int digit);
/// The featured star's name, for the back of his shirt.
TexturePtr StarNameTexture();
/// The livery of the bat with this store id.
TexturePtr BatTexture(int batId);

}  // namespace taviq::content

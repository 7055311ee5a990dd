#pragma once

#include <string_view>

#include "engine/render/texture.h"
#include "framework/enums.h"

namespace taviq::content {

struct Light;
struct Venue;

/// Tiles in both directions.
TexturePtr GrassTexture(GroundType type);
TexturePtr IceTexture();
/// Raked sand, tiling, with the ripples that feet and wind leave in it.
TexturePtr SandTexture();
/// The strip, `kPitchSize` metres, fading into the grass at its edges.
TexturePtr PitchTexture(GroundType type);
inline constexpr Vec2 kPitchSize{4, 26};

/// A sheet of `kCrowdFrames` frames, the first at rest. Each shows two blocks of seats side by side.
TexturePtr CrowdTexture(Color seats);
inline constexpr IVec2 kCrowdFrames{2, 2};
inline constexpr int kCrowdRows = 8;
/// People on a picnic, on a clear ground, tiling sideways.
TexturePtr PicnicTexture();

/// `kSponsorCount` boards, one above the other.
TexturePtr SponsorTexture();
inline constexpr int kSponsorCount = 8;
/// The ground's own board, alone on its texture, where a downloaded sponsor's picture may go instead.
TexturePtr HouseBoardTexture();
TexturePtr GrassLogoTexture(std::string_view words);

TexturePtr SkyTexture(const Light& light);
/// Tiles: eight storeys of eight windows.
TexturePtr WindowsTexture(bool litUp);
TexturePtr WaterTexture();
/// Tiles: six streets each way, with roofs and parks between them, as seen from a six that has left the ground.
TexturePtr TownTexture();
/// Tiles: drifts of sand or snow, with thickets in the hollows.
TexturePtr DriftsTexture(Color land);

}  // namespace taviq::content

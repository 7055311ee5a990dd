/*
 * Paints kits from a base picture, a pattern and two colours, and finds the nation whose kit a
 * story side wears. The texture overload wraps the bitmap one in a painter, so the pixels are
 * combined only when that runs. JersyMaker goes the same way when its key is released.
 */
#include "players/kit/jersey.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "players/kit/outfit.h"

namespace taviq {

Bitmap PrepareJersy(const Bitmap& base, const Bitmap& pattern, Color mainColor, Color patternColor, WhiteTrim trim) {
  const bool hasPattern = pattern.Size() == base.Size();
  if (!hasPattern && !pattern.Empty()) log::Warn("A kit's pattern is not the size of its base");
  Bitmap kit = base;
  for (int y = 0; y < base.Height(); ++y) {
    for (int x = 0; x < base.Width(); ++x) {
      const Color cloth = base.Get(x, y);
      // The copy already holds this white pixel. Testing it before the pattern keeps the trim
      // white under a pattern too.
      if (trim == WhiteTrim::Kept && cloth == colors::kWhite) continue;
      kit.Set(x, y, hasPattern && pattern.Get(x, y).a > 0 ? patternColor : cloth * mainColor);
    }
  }
  return kit;
}

TexturePtr PrepareJersy(TexturePtr base, TexturePtr pattern, Color mainColor, Color patternColor, WhiteTrim trim) {
  if (!base) return nullptr;
  // The painter keeps its own pointers to both textures, as it can run after this call has
  // returned.
  return Texture::FromPainter([=, base = std::move(base), pattern = std::move(pattern)] {
    return PrepareJersy(base->Pixels(), pattern ? pattern->Pixels() : Bitmap(), mainColor, patternColor, trim);
  });
}

Nation ConvertToNation(StoryModeNations side) {
  using enum StoryModeNations;
  constexpr std::pair<StoryModeNations, Nation> kClubs[] = {
      {Pune, Nation::PuneFalcons},
      {Chennai, Nation::ChennaiCyclones},
      {Bangaluru, Nation::BangaloreBisons},
      {Punjab, Nation::PunjabPanthers},
      {Hyderabad, Nation::HyderabadHerons},
      {Rajasthan, Nation::RajasthanCamels},
      {Mumbai, Nation::MumbaiBlasters},
      {Zimbabwe, Nation::Zimbabwe},
      {DelhiLions, Nation::DelhiLions},
      {GujaratTigers, Nation::GujaratTigers},
      {KolkataComets, Nation::KolkataComets},
      {BangaloreBisons, Nation::BangaloreBisons},
  };
  // The cast needs both enums to agree on every value up to Afghanisthan; later sides go through
  // the table.
  if (side <= Afghanisthan) return static_cast<Nation>(side);
  for (const auto& [club, nation] : kClubs) {
    if (club == side) return nation;
  }
  return Nation::None;
}

void JersyMaker::OnFrame() {
  const bool isHeld = input::KeyHeld(input::Key::Space);
  if (!std::exchange(wasSpaceHeld, isHeld) || isHeld) return;
  SetTexture(&Object(),
             PrepareJersy(teamATexture, patternTexture, colors::kYellow, colors::kGreen, WhiteTrim::Coloured));
}

}  // namespace taviq

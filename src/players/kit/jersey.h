#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// Whether opaque white in a kit's base picture is trim, which stays white, or takes the colours like the rest.
enum class WhiteTrim { Kept, Coloured };

/// `base` multiplied by `mainColor`, and `patternColor` wherever `pattern` is not clear. A pattern of another size is
/// left out.
Bitmap PrepareJersy(const Bitmap& base, const Bitmap& pattern, Color mainColor, Color patternColor, WhiteTrim trim);
/// The same, painted when it is first drawn. None without a base.
TexturePtr PrepareJersy(TexturePtr base, TexturePtr pattern, Color mainColor, Color patternColor, WhiteTrim trim);

/// Whose kit a story side wears; `None` is whites.
Nation ConvertToNation(StoryModeNations side);

/// Tries a pattern out on its object, in yellow and green, when the space key comes up.
class JersyMaker : public Component {
 public:
  TexturePtr teamATexture;
  TexturePtr patternTexture;

 protected:
  void OnFrame() override;

 private:
  bool wasSpaceHeld = false;
};

}  // namespace taviq

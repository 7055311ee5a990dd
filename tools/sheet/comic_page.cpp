/*
 * Lays out one chapter as three bordered panels on an ink-coloured page. Each panel's picture
 * comes from a drawing or from a shot on the stage, is lettered, and only then is pasted into its
 * frame, so the places of captions and balloons are measured from the panel's own corner and not
 * from the page's. The `Still` also carries the point where the speaker is, which decides the
 * balloon's side and the direction of its tail.
 */
#include "sheet/comic_page.h"

#include <array>

#include "content/theme/palette.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"
#include "sheet/contact_sheet.h"

namespace taviq::sheet {
namespace {

// Pixels.
constexpr IVec2 kPage{1280, 720};
constexpr int kTitleBand = 104;
constexpr int kGutter = 14;
constexpr int kBorder = 4;
constexpr float kInset = 12;
constexpr Vec2 kPadding{16, 9};
constexpr float kTextSize = 21;

constexpr Color kPaper = Color::Hex(0xfbf3dd);
constexpr Color kCaption = Color::Hex(0xffe488);
constexpr Color kInk = content::palette::kInk;

struct Frame {
  IVec2 corner;
  IVec2 size;
};

/// In reading order: one large panel, and two small ones above each other before or after it.
std::array<Frame, 3> Frames(bool opensLarge) {
  // The two gutters taken off are the one between the small panels and the one below them. Each
  // small panel is (720 - 104 - 28) / 2 = 294 high, and 294 + 14 + 294 = 602 is the height of the
  // large one, so both columns end level.
  constexpr IVec2 kSmall{530, (kPage.y - kTitleBand - 2 * kGutter) / 2};
  constexpr IVec2 kLarge{kPage.x - 3 * kGutter - kSmall.x, kPage.y - kTitleBand - kGutter};
  const int smallX = opensLarge ? 2 * kGutter + kLarge.x : kGutter;
  const Frame large{{opensLarge ? kGutter : 2 * kGutter + kSmall.x, kTitleBand}, kLarge};
  const Frame upper{{smallX, kTitleBand}, kSmall};
  const Frame lower{{smallX, kTitleBand + kGutter + kSmall.y}, kSmall};
  return opensLarge ? std::array{large, upper, lower} : std::array{upper, lower, large};
}

/// A drawing from the assets, cropped to fill `size`.
Still Drawing(const std::string& path, IVec2 size) {
  // The panel starts as plain ink with the speaker in the middle, so a missing drawing still
  // yields a panel of the right size that can be lettered.
  Still still{Bitmap(size.x, size.y, kInk), Vec2(size) / 2.0f};
  const TexturePtr texture = Texture::Load(path);
  if (!texture) {
    log::Error("There is no picture {}", path);
    return still;
  }
  const Vec2 stretch = Vec2(size) / Vec2(texture->Size());
  // The larger stretch covers the panel both ways, and the surplus is cut equally from two sides.
  // A drawing of 1000 by 500 for a panel of 700 by 594 is stretched by 1.188 to 1188 by 594, and
  // starts at x = -244.
  const Vec2 drawn = Vec2(texture->Size()) * std::max(stretch.x, stretch.y);
  still.picture.Draw(texture->Pixels(), (Vec2(size) - drawn) / 2.0f, drawn);
  return still;
}

Bitmap Lettering(const std::string& text, float wrapWidth) {
  return ui::PaintText(text, {.font = ui::Font::Bold, .size = kTextSize, .wrapWidth = wrapWidth}, kInk);
}

// The wrap width leaves room for the inset and the padding on both sides. The box then shrinks to
// the words that were painted, with an ink rectangle 3 pixels larger behind it as the outline.
void AddCaption(Bitmap& panel, const std::string& text, bool atTop) {
  const Vec2 room(panel.Size());
  const Bitmap words = Lettering(text, room.x - 2 * (kInset + kPadding.x));
  const Vec2 size = Vec2(words.Size()) + 2.0f * kPadding;
  const Vec2 corner{kInset, atTop ? kInset : room.y - kInset - size.y};
  panel.FillRect(corner - 3.0f, size + 6.0f, kInk);
  panel.FillRect(corner, size, kCaption);
  panel.Draw(words, corner + kPadding, words.Size());
}

/// A balloon in the upper corner that the speaker leaves free, with its tail towards him.
void AddSpeech(Bitmap& panel, const std::string& text, Vec2 speaker) {
  constexpr float kWrapWidth = 180;
  constexpr int kTailSteps = 40;
  const Vec2 room(panel.Size());
  const Bitmap words = Lettering(text, kWrapWidth);
  // The ellipse has to reach round the corners of the text block. Words of 180 by 60 get radii of
  // about 124 and 49, and their corner lies at 0.53 + 0.37 = 0.90 of the ellipse equation, just
  // inside the rim.
  const Vec2 radii = Vec2(words.Size()) * 0.62f + 12.0f;
  const Vec2 centre{speaker.x > room.x / 2 ? kInset + radii.x : room.x - kInset - radii.x, kInset + radii.y};
  // Dividing by the radii turns the ellipse into a unit circle, where normalising finds the rim.
  // Multiplying by them turns it back.
  const Vec2 rim = centre + radii * Normalized((speaker - centre) / radii);
  // The tail is 40 pixels long, but covers at most 45% of the way so that it stops short of a
  // close speaker: 40 pixels at a distance of 200, 27 at 60.
  const Vec2 tip = Lerp(rim, speaker, std::min(0.45f, 40 / Distance(rim, speaker)));
  // The whole shape is drawn in ink, then again in white and 3 pixels smaller. Doing balloon and
  // tail together in each pass leaves no ink line where they join. The tail is a chain of
  // shrinking dots that begins inside the balloon.
  for (const auto& [edge, color] : {std::pair(3.0f, kInk), std::pair(0.0f, colors::kWhite)}) {
    panel.FillEllipse(centre, radii + edge, color);
    for (int step = 0; step <= kTailSteps; ++step) {
      const float along = static_cast<float>(step) / kTailSteps;
      panel.FillEllipse(Lerp(Lerp(centre, rim, 0.85f), tip, along), Vec2(Lerp(13.0f, 0.5f, along) + edge), color);
    }
  }
  panel.Draw(words, glm::round(centre - Vec2(words.Size()) / 2.0f), words.Size());
}

}  // namespace

Bitmap ComicPage(Stage& stage, const Json& chapter) {
  Casting casting{.venue = chapter["venue"].String(), .rivals = SideNamed(chapter["rivals"])};
  casting.hero.side = SideNamed(chapter["side"]);
  casting.hero.bat = chapter["bat"].Int();

  Bitmap page(kPage.x, kPage.y, kInk);
  const std::array frames = Frames(chapter["opensLarge"].Bool());
  for (int i = 0; i < std::ssize(frames); ++i) {
    const Json panel = chapter["panels"][i];
    const Frame& frame = frames[i];
    const IVec2 inside = frame.size - 2 * kBorder;
    Still still = panel["drawing"] ? Drawing(panel["drawing"].String(), inside)
                                   : stage.Shoot(panel["setup"].String(), casting, inside);
    // The last panel is the one that reaches the page's bottom right corner in both layouts, so
    // its caption goes to the top. The others have theirs at the bottom.
    if (panel["caption"]) AddCaption(still.picture, panel["caption"].String(), i + 1 == std::ssize(frames));
    if (panel["says"]) AddSpeech(still.picture, panel["says"].String(), still.speaker);
    // The paper goes down first at full frame size. The smaller picture then covers all but a
    // border 4 pixels wide.
    Paste(page, Bitmap(frame.size.x, frame.size.y, kPaper), frame.corner);
    Paste(page, still.picture, frame.corner + kBorder);
  }
  return page;
}

}  // namespace taviq::sheet

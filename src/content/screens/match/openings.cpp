#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "frontend/in_match/in_match_screens.h"
#include "hud/screens/comic_panel_screen.h"

namespace taviq::content {
namespace {

/// By chapter.
constexpr const char* kComics[] = {
    "ferry",          "village_drive", "village_rain", "village_bowling", "village_fifty", "state_drive",
    "overcast_block", "long_day",      "league_six",   "league_bowling",  "india_drive",   "india_night",
    "overcast_block", "india_bowling", "india_six",    "india_night",     "flood",         "league_six",
    "india_drive",    "india_bowling", "long_day",     "india_six",       "india_bowling", "india_night",
    "india_bowling",  "world_cup"};

}  // namespace

Node InitialLayout() {
  return Screen(
             "Initial", {.title = "BATTING CHALLENGE", .back = ""},
             {
                 Spacer(),
                 Segments("", {Choice("3Overs", "3 OVERS"), Choice("5Overs", "5 OVERS"), Choice("10Overs", "10 OVERS")})
                     .Width(520),
                 Plate("", {Label("ObjectiveInfo").FontSize(26)}).HugWidth(828).Height(64),
                 ControlSchemeChoice(),
                 Spacer(),
             })
      .With<InitialScreen>();
}

Node ComicLayout() {
  Node prompt = Plate("", {Icon("", "tap", 30).Tint(palette::kGold), Heading("", Locale::kTapToContinue)});
  return Box("StoryComicPanel", palette::kInk,
             {
                 Photo("Image", "art/backdrop").Radius(0),
                 Plate("", {Title("ChapterTitle").Tint(palette::kInk)}, palette::kGold)
                     .HugHeight(68)
                     .At(Anchor::TopLeft, kMargin, kMargin),
                 Breathing(prompt).At(Anchor::BottomRight, kMargin, kMargin),
             })
      .Blocking()
      .With<ComicPanelScreen>([](ComicPanelScreen& comic) {
        for (const char* picture : kComics) comic.comicPanelImgs.push_back(std::string("art/comics/") + picture);
      });
}

}  // namespace taviq::content

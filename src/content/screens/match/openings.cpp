/*
 * Lays out two screens: the choice of overs and control scheme for a batting challenge, and the
 * comic page with its chapter title and prompt. Each attaches its component, and the comic's is
 * also given the list of its pictures.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "frontend/in_match/in_match_screens.h"
#include "hud/screens/comic_panel_screen.h"
#include "modes/story/built_in_comics.h"

namespace taviq::content {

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
                 Picture("Image", "art/backdrop", 0, 0).Fill(),
                 Plate("", {Title("ChapterTitle").Tint(palette::kInk)}, palette::kGold)
                     .HugHeight(68)
                     .At(Anchor::TopLeft, kMargin, kMargin),
                 Breathing(prompt).At(Anchor::BottomRight, kMargin, kMargin),
             })
      .Blocking()
      .With<ComicPanelScreen>([](ComicPanelScreen& comic) {
        // Pages are numbered from 1 while the list starts at 0, so entry 0 is the picture named
        // "1" in the comics' folder. The count and the files there must agree.
        for (int page = 1; page <= kBuiltInComicCount; ++page) {
          comic.comicPanelImgs.push_back(fmt::format("{}/{}", kBuiltInComicFolder, page));
        }
      });
}

}  // namespace taviq::content

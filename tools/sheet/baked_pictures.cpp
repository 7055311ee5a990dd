/*
 * Shoots venues, comic pages and player portraits on a `Stage`, then writes them as JPEG files
 * below an assets folder or lays the venues out on one sheet. `VenueView` serves both uses, so the
 * sheet shows the same shots that get baked. Comics and portraits are described by documents,
 * whose order or keys give the file names.
 */
#include "sheet/baked_pictures.h"

#include <fmt/format.h>

#include <filesystem>

#include "content/stadium/venue.h"
#include "engine/core/log.h"
#include "engine/render/jpeg.h"
#include "modes/story/built_in_comics.h"
#include "sheet/comic_page.h"
#include "sheet/contact_sheet.h"

namespace taviq::sheet {
namespace {

namespace fs = std::filesystem;

constexpr IVec2 kVenueSize{640, 360};
constexpr IVec2 kStarSize{300, 360};
constexpr IVec2 kCategorySize{360, 400};

// The ending is appended, so `path` comes without one. A folder that cannot be made shows up as a
// failed write, which is logged while the baking goes on.
void Save(const Bitmap& picture, fs::path path) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  path += ".jpg";
  if (!SaveJpeg(picture, path)) log::Error("Cannot write {}", path.string());
}

Bitmap VenueView(Stage& stage, const content::Venue& venue) {
  return stage.Shoot("venue", {.venue = std::string(venue.scene)}, kVenueSize).picture;
}

void BakeComics(Stage& stage, const fs::path& builtIn, const fs::path& bundle) {
  int number = 0;
  for (const Json& chapter : ReadDocument("pictures/comics").Items()) {
    ++number;
    // Numbers start at 1 and run on across both folders: with a `kBuiltInComicCount` of 3, the
    // fourth chapter becomes `4.jpg` in the bundle.
    Save(ComicPage(stage, chapter), (number <= kBuiltInComicCount ? builtIn : bundle) / std::to_string(number));
  }
}

void BakeStars(Stage& stage, const fs::path& bundle) {
  for (const auto& [name, portrait] : ReadDocument("pictures/dominator").Members()) {
    const Casting casting{
        .venue = portrait["venue"].String(),
        .hero = {.side = SideNamed(portrait["side"]), .face = portrait["face"].Int(), .bat = portrait["bat"].Int()}};
    const bool isCategory = portrait["isCategory"].Bool();
    Save(stage.Shoot(portrait["setup"].String(), casting, isCategory ? kCategorySize : kStarSize).picture,
         bundle / name);
  }
}

}  // namespace

Bitmap VenueSheet(Stage& stage) {
  constexpr int kColumns = 3;
  const auto venues = content::Venues();
  const int count = static_cast<int>(venues.size());
  // The row count is rounded up: 7 venues give (7 + 2) / 3 = 3 rows, and the last two of the 9
  // cells get an empty bitmap.
  return ContactSheet({kColumns, (count + kColumns - 1) / kColumns}, kVenueSize, [&](int column, int row) {
    const int index = row * kColumns + column;
    return index < count ? VenueView(stage, venues[index]) : Bitmap();
  });
}

void BakePictures(Stage& stage, const std::string& folder) {
  const fs::path assets = folder;
  const fs::path bundles = assets / "server/taviq/bundles";
  for (const content::Venue& venue : content::Venues()) Save(VenueView(stage, venue), assets / "venues" / venue.scene);
  BakeComics(stage, assets / kBuiltInComicFolder, bundles / "storycomics");
  BakeStars(stage, bundles / "dominatormodeplayerimage");
}

}  // namespace taviq::sheet

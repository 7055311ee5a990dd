#pragma once

#include "sheet/stage.h"

namespace taviq::sheet {

/// One chapter of assets/pictures/comics.json as a page of three panels that fills the screen. A band along the top and
/// the bottom right corner stay free, for the screen's title and prompt.
Bitmap ComicPage(Stage& stage, const Json& chapter);

}  // namespace taviq::sheet

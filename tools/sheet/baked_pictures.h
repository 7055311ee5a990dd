#pragma once

#include <string>

#include "sheet/stage.h"

namespace taviq::sheet {

/// A wide view of every venue.
Bitmap VenueSheet(Stage& stage);

/// Writes the pictures that the game shows into an assets folder: the venues, the story's comics and the dominator
/// stars, the last two partly as bundles for the content server. Whatever goes wrong is logged as an error.
void BakePictures(Stage& stage, const std::string& folder);

}  // namespace taviq::sheet

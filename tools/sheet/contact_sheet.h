#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace taviq::sheet {

/// A grid of pictures, each of `cell` pixels, with a hairline between them.
Bitmap ContactSheet(IVec2 grid, IVec2 cell, const std::function<Bitmap(int column, int row)>& picture);

}  // namespace taviq::sheet

#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace taviq::sheet {

/// Copies an opaque picture, which must fit, onto `page` with its top left at `corner`.
void Paste(Bitmap& page, const Bitmap& picture, IVec2 corner);

/// A grid of pictures, each of `cell` pixels, with a hairline between them.
Bitmap ContactSheet(IVec2 grid, IVec2 cell, const std::function<Bitmap(int column, int row)>& picture);

}  // namespace taviq::sheet

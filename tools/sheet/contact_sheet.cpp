/*
 * Copies pictures row by row into a larger bitmap, and tiles a grid of them with one black pixel
 * after each cell.
 */
#include "sheet/contact_sheet.h"

#include <algorithm>

namespace taviq::sheet {

void Paste(Bitmap& page, const Bitmap& picture, IVec2 corner) {
  constexpr ptrdiff_t kPixelBytes = 4;
  const ptrdiff_t rowBytes = picture.Width() * kPixelBytes;
  for (int y = 0; y < picture.Height(); ++y) {
    std::copy_n(picture.Data() + y * rowBytes, rowBytes,
                page.Data() + ((corner.y + y) * page.Width() + corner.x) * kPixelBytes);
  }
}

Bitmap ContactSheet(IVec2 grid, IVec2 cell, const std::function<Bitmap(int column, int row)>& picture) {
  const IVec2 pitch = cell + 1;
  Bitmap sheet(grid.x * pitch.x, grid.y * pitch.y, colors::kBlack);
  for (int row = 0; row < grid.y; ++row) {
    // Cells are asked for row by row, from left to right. Callers may rely on this order:
    // ClipSheet sets up a row's figure in column 0 only.
    for (int column = 0; column < grid.x; ++column) Paste(sheet, picture(column, row), IVec2(column, row) * pitch);
  }
  return sheet;
}

}  // namespace taviq::sheet

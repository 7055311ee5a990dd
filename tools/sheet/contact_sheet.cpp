#include "sheet/contact_sheet.h"

namespace taviq::sheet {

Bitmap ContactSheet(IVec2 grid, IVec2 cell, const std::function<Bitmap(int column, int row)>& picture) {
  const IVec2 pitch = cell + 1;
  Bitmap sheet(grid.x * pitch.x, grid.y * pitch.y, colors::kBlack);
  for (int row = 0; row < grid.y; ++row) {
    for (int column = 0; column < grid.x; ++column) sheet.Draw(picture(column, row), IVec2(column, row) * pitch, cell);
  }
  return sheet;
}

}  // namespace taviq::sheet

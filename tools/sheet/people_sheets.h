#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

/// Pictures of the people in a bare studio. They need a running engine with graphics.
namespace taviq::sheet {

struct ClipSheetOptions {
  int frames = 8;
  /// The moments to show; with none they are spread over each clip. One past a clip's end shows its end.
  std::vector<float> seconds;
  /// Of the camera round the figure: 0 is in front, 90 on its right. Each moment is shown from each of them in turn.
  std::vector<float> yaws{35};
  int cellHeight = 230;
};

/// Every written clip, then every fitted shot, delivery and keeper's take.
std::vector<std::string> ClipNames();
/// One fitted shot for each stroke that a batsman can play, in the order of the shot tables: of the places where the
/// ball can arrive, the first of those that are nearest to where the written stroke meets it.
std::vector<std::string> StrokeNames();

/// One row for each of these clips. A fitted shot shows the ball where it meets it, at that moment.
Bitmap ClipSheet(const std::vector<std::string>& names, const ClipSheetOptions& options);
/// Each stroke of `StrokeNames` at contact and at its finish, from the bowler's end and from square on the off side.
Bitmap StrokeSheet(int cellHeight);

/// Everyone from the front and from behind, at each level of detail.
Bitmap ModelSheet();
/// Every face and headdress close up, and every bat.
Bitmap PortraitSheet();

}  // namespace taviq::sheet

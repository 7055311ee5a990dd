#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

/// Pictures of the people in a bare studio. They need a running engine with graphics.
namespace taviq::sheet {

struct ClipSheetOptions {
  int frames = 8;
  std::vector<float> seconds;  ///< the moments to show; with none they are spread over each clip
  float yaw = 35;              ///< of the camera round the figure: 0 is in front, 90 on its right
  int cellHeight = 230;
};

/// Every written clip, then every fitted shot, delivery and keeper's take.
std::vector<std::string> ClipNames();

/// One row for each of these clips.
Bitmap ClipSheet(const std::vector<std::string>& names, const ClipSheetOptions& options);

/// Everyone from the front and from behind, at each level of detail.
Bitmap ModelSheet();
/// Every face and headdress close up, and every bat.
Bitmap PortraitSheet();

}  // namespace taviq::sheet

#pragma once

#include <optional>
#include <string>

#include "drive/driver.h"

namespace taviq {

/// What was drawn at one contact of bat and ball.
struct ContactShot {
  std::string ToJson() const;

  std::string file;
  std::string stroke;   ///< the striker's clip
  float batToBall = 0;  ///< metres from the middle of the bat to the ball, as drawn
  bool isLeftHanded = false;
};

/// Plays `balls` deliveries as the expert would, and writes the frame of each contact into `folder`, named by its
/// number and stroke. Each is reported through `onShot`. False when the match is stuck or a frame cannot be written.
bool TakeContactShots(Driver& driver, const std::string& folder, int balls, uint64_t seed,
                      const std::function<void(const ContactShot&)>& onShot);

}  // namespace taviq

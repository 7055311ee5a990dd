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
  /// Where the bat sends the ball, in degrees from straight back past the bowler, towards the striker's off side.
  float towardsOff = 0;
  bool isLeftHanded = false;
};

/// Plays `balls` deliveries as the expert would, and writes the frame of each contact into `folder`, named by its
/// number and stroke, and the frames `kContactFrameSeconds` after it. Each contact is reported through `onShot`.
/// False when the match is stuck or a frame cannot be written.
bool TakeContactShots(Driver& driver, const std::string& folder, int balls, uint64_t seed,
                      const std::function<void(const ContactShot&)>& onShot);

/// A frame of the flight of an edge.
struct EdgeShot {
  std::string ToJson() const;

  std::string file;
  std::string stroke;      ///< the striker's clip
  float keeperToBall = 0;  ///< metres, as seen from above
  float height = 0;        ///< of the ball, metres
  bool isInHands = false;
};

/// Plays `balls` deliveries as the expert would, and writes frames of each of the computer's strokes that find the
/// edge into `folder`: at contact and at each of `kEdgeFrameSeconds` after it, named by its number and the time. Each
/// is reported through `onShot`.
bool TakeEdgeShots(Driver& driver, const std::string& folder, int balls, uint64_t seed,
                   const std::function<void(const EdgeShot&)>& onShot);

inline constexpr float kEdgeFrameSeconds[] = {0.1f, 0.25f, 0.4f, 0.6f, 0.9f};
inline constexpr float kContactFrameSeconds[] = {0.2f, 0.5f, 1, 2, 3};

}  // namespace taviq

#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "content/cricketer/skeleton.h"

namespace taviq::content {

/// A pose as an animator thinks of it: where the hips, feet and hands are, and how the trunk and the bat are turned.
/// Metres and degrees; angles are (pitch forward, yaw to the right, roll to the left). It holds only floats, so that
/// every member can be a curve.
struct KeyPose {
  struct Foot {
    glm::vec3 at{0};  ///< the ground below the ankle when the foot is flat
    float yaw = 0;
    float pitch = 0;  ///< positive lifts the heel about the ball of the foot, negative the toes about the heel
    float knee = 0;   ///< swings the knee outwards
  };
  struct Arm {
    /// The palm: from the shoulder along the chest's axes, or, when `placed` is 1, in the figure's space.
    glm::vec3 palm{0, -0.62f, 0.05f};
    float placed = 0;
    float elbow = 0;    ///< lifts the elbow outwards
    float twist = 0;    ///< turns the palm from facing the body to facing backwards
    float curl = 0.3f;  ///< 0 flat, 1 a fist
    float point = 0;    ///< 1 holds the forefinger straight
  };

  glm::vec3 hips{0, kStandingHipsHeight, 0};
  glm::vec3 turn{0};   ///< of the pelvis
  glm::vec3 chest{0};  ///< on top of the pelvis
  glm::vec3 head{0};   ///< in the figure's space, so that the eyes stay on the ball while the body turns
  std::array<Foot, 2> feet{};
  std::array<Arm, 2> arms{};
  glm::vec3 blade{0};       ///< from the right hand towards the bat's toe; zero with no bat
  glm::vec3 face{0, 0, 1};  ///< roughly where the bat's face looks
  float bothHands = 0;      ///< 1 puts the left hand on the handle too
  float ballInLeftHand = 0;
};

/// The same pose by a left-hander. It is meant for poses without a bat.
KeyPose Mirrored(KeyPose pose);

/// The same pose somewhere else.
KeyPose Shifted(KeyPose pose, glm::vec3 offset);

}  // namespace taviq::content

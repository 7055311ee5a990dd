#pragma once

#include <functional>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/math.h"

namespace taviq::content {

/// Where a camera stands and what it looks at, in metres, and its vertical field of view in degrees.
struct Framing {
  Vec3 position{};
  Vec3 lookAt{};
  float fieldOfView = 30;
};

/// One leg of a shot. To where the camera already is, it is a hold.
struct Move {
  float seconds = 1;
  Framing to;
};

/// Who a shot is of, asked anew in every frame. Null leaves the camera where it is.
using Subject = std::function<const SceneObject*()>;

/// Places the camera on `object`.
void Frame(SceneObject& object, const Framing& framing);

/// Holds one framing of the ground.
ClipPtr Still(const Framing& framing);
/// Eases through framings of the ground, coming to rest at each.
ClipPtr Glide(const Framing& start, std::vector<Move> moves);
/// Travels at an even pace, as a shot does that is cut into and out of.
ClipPtr Dolly(float seconds, const Framing& from, const Framing& to);
/// The same, in the subject's own terms: x to his right, z in front of him, mirrored for a left-hander.
ClipPtr DollyOn(Subject subject, float seconds, const Framing& from, const Framing& to);
/// A close-up that travels as `DollyOn`, turned so that the point it looks at stands on the right third of the
/// picture, at any shape of screen: the left is for the name of the subject.
ClipPtr PortraitOn(Subject subject, float seconds, const Framing& from, const Framing& to);
/// Circles the point that `start` looks at, through `degrees`.
ClipPtr Circle(float seconds, const Framing& start, float degrees, bool loops = false);

}  // namespace taviq::content

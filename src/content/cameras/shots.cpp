#include "content/cameras/shots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace taviq::content {
namespace {

/// Where a portrait puts its subject across the picture, -1 at the left edge and 1 at the right: near the right third,
/// and clear of the field map in the top corner on a 4:3 screen.
constexpr float kPortraitAcross = 0.28f;

Framing Between(const Framing& from, const Framing& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.lookAt, to.lookAt, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

/// The framing in the subject's terms, placed in the world by his object.
Framing InTheWorld(const SceneObject& figure, const Framing& own) {
  return {figure.TransformPoint(own.position), figure.TransformPoint(own.lookAt), own.fieldOfView};
}

/// Turns the camera about the vertical where it stands, so that what it looked at is seen at `across` (-1..1 from
/// the left edge to the right) of a picture of the screen's shape.
Framing Turned(const Framing& framing, float across) {
  const Vec2 screen(application::ScreenSize());
  const float halfWidth = std::tan(glm::radians(framing.fieldOfView) / 2) * screen.x / std::max(screen.y, 1.0f);
  const float degrees = glm::degrees(std::atan(across * halfWidth));
  return {framing.position, framing.position + AngleAxis(-degrees, kUp) * (framing.lookAt - framing.position),
          framing.fieldOfView};
}

}  // namespace

void Frame(SceneObject& object, const Framing& framing) {
  object.SetLocalPosition(framing.position);
  object.SetLocalRotation(LookRotation(framing.lookAt - framing.position));
  if (Camera* camera = object.Get<Camera>()) camera->fieldOfView = framing.fieldOfView;
}

ClipPtr Still(const Framing& framing) { return Dolly(1, framing, framing); }

ClipPtr Glide(const Framing& start, std::vector<Move> moves) {
  float length = 0;
  for (const Move& move : moves) length += move.seconds;
  return MakeClip(length, [start, length, moves = std::move(moves)](SceneObject& object, float t) {
    Framing framing = start;
    float seconds = t * length;
    for (const Move& move : moves) {
      framing = Between(framing, move.to, Smooth(seconds / move.seconds));
      seconds -= move.seconds;
    }
    Frame(object, framing);
  });
}

ClipPtr Dolly(float seconds, const Framing& from, const Framing& to) {
  return MakeClip(seconds, [from, to](SceneObject& object, float t) { Frame(object, Between(from, to, t)); });
}

ClipPtr DollyOn(Subject subject, float seconds, const Framing& from, const Framing& to) {
  return MakeClip(seconds, [subject = std::move(subject), from, to](SceneObject& object, float t) {
    if (const SceneObject* figure = subject()) Frame(object, InTheWorld(*figure, Between(from, to, t)));
  });
}

ClipPtr PortraitOn(Subject subject, float seconds, const Framing& from, const Framing& to) {
  return MakeClip(seconds, [subject = std::move(subject), from, to](SceneObject& object, float t) {
    if (const SceneObject* figure = subject())
      Frame(object, Turned(InTheWorld(*figure, Between(from, to, t)), kPortraitAcross));
  });
}

ClipPtr Circle(float seconds, const Framing& start, float degrees, bool loops) {
  Clip::Track track = [start, degrees](SceneObject& object, float t) {
    const Vec3 arm = AngleAxis(degrees * t, kUp) * (start.position - start.lookAt);
    Frame(object, {start.lookAt + arm, start.lookAt, start.fieldOfView});
  };
  return MakeClip({.seconds = seconds, .loops = loops, .track = std::move(track)});
}

}  // namespace taviq::content

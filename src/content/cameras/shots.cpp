#include "content/cameras/shots.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace taviq::content {
namespace {

Framing Between(const Framing& from, const Framing& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.lookAt, to.lookAt, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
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
    const SceneObject* figure = subject();
    if (!figure) return;
    const Framing own = Between(from, to, t);
    Frame(object, {figure->TransformPoint(own.position), figure->TransformPoint(own.lookAt), own.fieldOfView});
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

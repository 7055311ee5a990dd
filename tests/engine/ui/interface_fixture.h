#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace taviq::ui {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return Distance(Vec2(arg), Vec2(x, y)) < 0.6f;
}

/// A canvas of 1280 by 720, on which a canvas unit is a pixel, and a finger.
class InterfaceTest : public testing::Test {
 protected:
  InterfaceTest() { canvas.Add<Canvas>(); }

  /// A child whose bottom left corner is `corner` from its parent's.
  static SceneObject& Place(SceneObject& parent, std::string name, Vec2 corner, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    Rect& rect = object.Add<Rect>();
    rect.SetAnchor({0, 0});
    rect.SetOffsets(corner, corner + size);
    return object;
  }

  void Finger(input::Event::Kind kind, Vec2 at, int finger = 0) {
    input::Push({.kind = kind, .position = at, .finger = finger});
    engine.Step();
  }
  void Press(Vec2 at, int finger = 0) { Finger(input::Event::Kind::PointerDown, at, finger); }
  void Release(Vec2 at, int finger = 0) { Finger(input::Event::Kind::PointerUp, at, finger); }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }
  /// Leaves the finger down.
  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    for (int step = 1; step <= 5; ++step) Finger(input::Event::Kind::PointerMove, Lerp(from, to, step / 5.f));
  }

  Engine engine;
  SceneObject& canvas = SceneObject::Create("Canvas");
};

}  // namespace taviq::ui

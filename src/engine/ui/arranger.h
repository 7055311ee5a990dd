#pragma once

#include "engine/ui/layout.h"

namespace taviq::ui {

/// The pass that applies layouts and sizing rules to every visible canvas. It runs only when its result is needed, so
/// an interface that nobody looks at or touches costs nothing.
class Arranger {
 public:
  static void Invalidate() { stale = true; }
  /// Runs the pass if anything is known to have changed.
  static void Settle() {
    if (stale) Run();
  }
  static void Run();
  /// Passes run so far: an interface that has not been laid out again since a look at it has not changed its shape.
  static unsigned Runs() { return runs; }

 private:
  static void Visit(const SceneObject& object, const Bounds& area);
  static void PlaceFreely(Rect& rect, const Bounds& parent);
  static void PlaceInFlow(const Layout& layout, const Bounds& area);

  static inline unsigned runs = 0;
  static inline bool stale = false;
  static inline bool running = false;
};

}  // namespace taviq::ui

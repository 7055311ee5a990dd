#pragma once

#include "engine/ui/widget.h"

namespace taviq::ui {

class Painter;

/// A colour on its way to another, on real time. It costs nothing until it is read.
class ColorFade {
 public:
  void Start(Color target, float seconds);
  Color Now() const;
  Color Target() const { return to; }

 private:
  Color from;
  Color to;
  float startedAt = 0;
  float duration = 0;
};

/// Something drawn in its object's rectangle. Disabling the component hides it and leaves the children.
class Graphic : public Widget {
 public:
  Color color;
  ColorFade tint;              ///< Multiplies `color`; this is how controls show their state.
  bool blocksPointer = false;  ///< Stops the pointer from reaching what is drawn behind.

  virtual void Paint(Painter& painter, const Bounds& area) const = 0;
  /// The part of `area` that `Paint` covers; empty for nothing.
  virtual Bounds PaintedArea(const Bounds& area) const { return area; }
};

}  // namespace taviq::ui

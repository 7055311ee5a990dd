/*
 * Lays out canvases from the top down: a parent is settled before its children are visited, since
 * their bounds are worked out within its own. A child is placed by its parent's enabled layout, or
 * freely when there is none or the child ignores it.
 */
#include "engine/ui/arranger.h"

#include "engine/ui/flow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace taviq::ui {

void UpdateLayout() { Arranger::Run(); }

void Arranger::Run() {
  if (running) return;
  running = true;
  for (Canvas* canvas : Canvas::All()) {
    canvas->FitScreen();
    Visit(canvas->Object(), canvas->GetRect().BoundsWithin({}));
  }
  // Cleared last, so that an `Invalidate` raised by the pass's own moves does not call for another
  // pass.
  running = stale = false;
  ++runs;
}

void Arranger::Visit(const SceneObject& object, const Bounds& area) {
  if (object.Children().empty()) return;
  const Layout* layout = object.Get<Layout>();
  const bool flows = layout && layout->Enabled();
  if (flows) PlaceInFlow(*layout, area);
  for (const SceneObject* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    Rect* rect = child->Get<Rect>();
    if (rect && (!flows || rect->ignoresLayout)) PlaceFreely(*rect, area);
    Visit(*child, rect ? rect->BoundsWithin(area) : area);
  }
}

void Arranger::PlaceFreely(Rect& rect, const Bounds& parent) {
  // A length that fills stays as its last layout left it, so that a widget lifted out of one keeps its shape.
  if (rect.widthRule == Sizing::Fixed) rect.arranged[0].reset();
  if (rect.heightRule == Sizing::Fixed) rect.arranged[1].reset();
  if (rect.widthRule == Sizing::Hug) {
    // Text 300 wide in a parent 200 wide gets 200; other content may overflow.
    const bool isConfined = parent.Size().x > 0 && rect.Object().Get<Text>();
    rect.arranged[0] = isConfined ? std::min(NaturalWidth(rect), parent.Size().x) : NaturalWidth(rect);
  }
  // Must follow the width, on which the height of wrapped text depends.
  if (rect.heightRule == Sizing::Hug) rect.arranged[1] = NaturalHeight(rect, rect.SizeWithin(parent).x);
  rect.Place(parent);
}

void Arranger::PlaceInFlow(const Layout& layout, const Bounds& area) {
  for (const auto& [rect, bounds] : FlowSlots(layout, area)) {
    rect->arranged[0] = bounds.Size().x;
    rect->arranged[1] = bounds.Size().y;
    rect->MoveTo(bounds.At(rect->pivot) - rect->AnchorPoint(area), area);
  }
}

}  // namespace taviq::ui

/*
 * Sorts an object's enabled components into the roles that drawing and hit tests ask for,
 * gathering nothing when the object has no rectangle.
 */
#include "engine/ui/parts.h"

namespace taviq::ui {

Parts::Parts(const SceneObject& object) : rect(object.Get<Rect>()) {
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    if (!rect || component == rect || !component->Enabled()) continue;
    if (auto* asGraphic = detail::ComponentAs<Graphic>(component)) {
      graphic = asGraphic;
      stopsPointer |= graphic->blocksPointer;
    } else if (detail::ComponentAs<PointerHandler>(component)) {
      // The first control is kept, whereas of several graphics, groups or clips the last one wins.
      if (!control) control = detail::ComponentAs<Control>(component);
      stopsPointer = true;
    } else if (auto* asGroup = detail::ComponentAs<InputGroup>(component)) {
      group = asGroup;
    } else if (auto* asClip = detail::ComponentAs<Clip>(component)) {
      clip = asClip;
    }
  }
}

Bounds Parts::ClipBounds() const {
  const Bounds area = rect->LocalBounds();
  return {area.min - clip->margin, area.max + clip->margin};
}

}  // namespace taviq::ui

#include "engine/ui/parts.h"

namespace taviq::ui {

Parts::Parts(const SceneObject& object) : rect(object.Get<Rect>()) {
  for (const auto& owned : object.Components()) {
    Component* component = owned.get();
    if (!rect || component == rect || !component->Enabled()) continue;
    if (auto* asGraphic = dynamic_cast<Graphic*>(component)) {
      graphic = asGraphic;
      stopsPointer |= graphic->blocksPointer;
    } else if (auto* handler = dynamic_cast<PointerHandler*>(component)) {
      if (!control) control = dynamic_cast<Control*>(handler);
      stopsPointer = true;
    } else if (auto* asGroup = dynamic_cast<InputGroup*>(component)) {
      group = asGroup;
    } else if (auto* asClip = dynamic_cast<Clip*>(component)) {
      clip = asClip;
    }
  }
}

Bounds Parts::ClipBounds() const {
  const Bounds area = rect->LocalBounds();
  return {area.min - clip->margin, area.max + clip->margin};
}

}  // namespace taviq::ui

/*
 * Finds one component on or below an object, inactive ones included, and changes it, so that menu
 * code need not check whether a panel has the part.
 */
#include "framework/ui/children.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resource_items.h"

namespace taviq {

void WriteText(const SceneObject* object, std::string_view text) { ui::SetText(FirstOn<ui::Text>(object), text); }

void SetPressable(const SceneObject* object, bool isPressable) {
  if (auto* control = FirstOn<ui::Control>(object)) control->SetInteractable(isPressable);
}

void ShowFlag(const SceneObject* object, Nation side) {
  auto* image = FirstOn<ui::Image>(object);
  // No side is an ordinary case and passes silently; a real side without a badge is logged. Both
  // keep the old picture.
  if (!image || side == Nation::None) return;
  if (TexturePtr flag = ResourceItems::Badge(side)) {
    image->texture = std::move(flag);
  } else {
    log::Warn("No flag for the side {}", EnumName(side));
  }
}

void LightStars(const SceneObject& panel, int count) {
  // A count of 2 shows Star1 and Star2 and hides Star3; 0 hides all three.
  for (int star = 1; star <= 3; ++star) ShowChild(&panel, "Star" + std::to_string(star), star <= count);
}

void SetAnimatorFlag(const SceneObject* object, std::string_view parameter, bool value) {
  if (auto* animator = FirstOn<Animator>(object)) animator->SetBool(parameter, value);
}

}  // namespace taviq

/*
 * Fills one row of a list from parallel lists of values, skipping whatever part the row lacks.
 */
#include "frontend/grid_template.h"

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"
#include "framework/game_manager.h"

namespace taviq {

template <class T>
T* GridTemplate::Part(const char* prefix, int number) const {
  // `Part<ui::Text>("Item", 2)` looks for "Item2"; the result is null if the object or its
  // component is missing.
  const SceneObject* part = (group ? *group : Object()).Find(prefix + std::to_string(number));
  return part ? part->Get<T>() : nullptr;
}

void GridTemplate::AssignRow(const std::vector<std::string>& texts, bool isInteractable, bool isChecked,
                             const std::vector<int>& properties, const std::vector<int>& stars,
                             const std::vector<bool>& showStar) {
  if (ui::Toggle* toggle = Object().Get<ui::Toggle>()) {
    toggle->SetOn(isChecked);
    toggle->SetInteractable(isInteractable);
  }
  const bool isEnglish = GameManager::Instance()->GameTextLanguage() == Language::English;
  for (int i = 0; i < Count(texts); ++i)
    ui::SetText(Part<ui::Text>("Item", i), isEnglish ? ToUpper(texts[i]) : texts[i]);
  for (int property : properties) {
    // Alpha is only raised here, so a mark that is not listed keeps the alpha it has.
    if (ui::InputGroup* mark = Part<ui::InputGroup>("prop", property)) mark->alpha = 1;
  }
  for (int i = 0; i < Count(stars) && starsOn && starsOff; ++i) {
    if (ui::Image* star = Part<ui::Image>("star", i))
      star->texture = HasIndex(showStar, i) && showStar[i] ? starsOn : starsOff;
  }
}

}  // namespace taviq

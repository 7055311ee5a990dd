/*
 * Shows a level from 0 to 10 as a bar and a percentage. Show stops time for the explanation until
 * CloseExplanation restarts it and saves that it was seen; until then each Show explains again.
 */
#include "hud/panels/loft_meter.h"

#include "data/save_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/ui/children.h"

namespace taviq {
namespace {

constexpr const char* kExplainedKey = "LoftMeterTutorialCompleted";

}  // namespace

void LoftMeter::Show() {
  SetObjectActive(true);
  if (SaveManager::GetInt(kExplainedKey) == 1) return;
  ShowChild(this, "Tutorial", true);
  time::SetScale(0);
}

bool LoftMeter::IsExplaining() const { return Object().ActiveSelf() && IsChildShown(this, "Tutorial"); }

void LoftMeter::CloseExplanation() {
  ShowChild(this, "Tutorial", false);
  SaveManager::SetInt(kExplainedKey, 1);
  time::SetScale(1);
}

void LoftMeter::SetLevel(float newLevel) {
  level = newLevel;
  // A level of 8 fills 0.8 of the bar and writes "80".
  const float fill = level / kFullLevel;
  if (auto* bar = ChildWith<ui::Image>(this, "Image")) bar->fillAmount = fill;
  WriteText(this, "Percent", std::to_string(RoundToInt(fill * 100)));
}

}  // namespace taviq

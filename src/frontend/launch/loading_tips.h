#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace taviq {

/// The tips for the game's present mode and text language.
std::vector<std::string> CurrentModeTips();

/// The loading screen: tips in its descendant "TipsTxt", and a bar and a percentage that run on timers of their own.
class LoadingTips : public Component {
 public:
  float tipDisplayDuration = 4;  ///< Seconds.
  Ref<ui::Image> fillImg;
  Ref<ui::Text> fillPercentage;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowTip();
  Routine DisplayTip(std::string tip);
  Routine FadeTo(float alpha, float seconds);

  std::vector<std::string> tipsToDisplay;
  Ref<ui::Text> tipText;
  bool isInitialTip = true;
  float progress = 0;
};

}  // namespace taviq

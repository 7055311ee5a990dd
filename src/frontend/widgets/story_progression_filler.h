#pragma once

#include <string>

#include "engine/scene/component.h"

namespace taviq {

/// "03 / 20 (15%)".
std::string StoryProgressText(int won, int chapters);

/// How much of the story is won, in its children "Fill" and "Progress".
class StoryProgressionFiller : public Component {
 private:
  void OnFrame() override;

  int currentLevel = -1;
};

}  // namespace taviq

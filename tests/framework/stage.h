#pragma once

#include <gtest/gtest.h>

#include "content/scenes/common_objects.h"
#include "content/theme/theme.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "framework/game_consts.h"

namespace taviq {

/// The game on a scene that has only the objects common to all, for a test to put its own screens on.
class StageTest : public testing::Test {
 protected:
  StageTest() {
    game.Until([] { return scenes::Current() == SceneNames::kIntro; });
  }

  /// Loads the stage afresh with these below its screen manager.
  void Stage(const content::Nodes& layouts = {}) {
    scenes::Register("Stage", [layouts] {
      SceneObject& screens = content::AddCommonObjects();
      for (const content::Node& layout : layouts) layout.Build(screens);
    });
    scenes::Load("Stage");
    game.Wait(0.1f);
  }

  Driver game{{.engine = {}, .edition = {}, .server = {}, .offline = true, .firstScene = {}}};
};

}  // namespace taviq

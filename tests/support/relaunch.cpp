#include "support/relaunch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "modes/challenges/challenge_save_system.h"
#include "modes/tournament/world_cup.h"

namespace taviq {

void Relaunch(Driver& game, GameOptions& options) {
  if (options.engine.dataFolder.empty()) {
    game.Step();
    options.engine.dataFolder = testing::TempDir() + "taviq-restart-" + std::to_string(getpid());
    std::filesystem::remove_all(options.engine.dataFolder);  // Left by a killed test that had the same process id.
    std::filesystem::copy(files::DataFolder(), options.engine.dataFolder, std::filesystem::copy_options::recursive);
  }
  std::destroy_at(&game);
  std::construct_at(&game, options);
  // These last as long as the process, and would otherwise remember what was never stored.
  for (WorldCup& cup : WorldCup::Instances()) cup.LoadProgression();
  ChallengeSaveSystem::Instance()->Load();
}

}  // namespace taviq

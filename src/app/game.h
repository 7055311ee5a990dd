#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace taviq {

class CompanionServer;

struct GameOptions {
  EngineOptions engine;
  std::string edition;  ///< Empty takes the one in the project settings.
  std::string server;   ///< A companion server's address. Empty runs one inside the process.
  bool offline = false;
  /// Where to begin in place of the first scene; a test can skip the launch with this.
  std::string firstScene;
};

/// The whole game, wired up and about to load its first scene.
class Game {
 public:
  explicit Game(const GameOptions& options);
  ~Game();

 private:
  std::unique_ptr<CompanionServer> server;  ///< Declared first, so that it outlives the engine's requests.

 public:
  Engine engine;
};

}  // namespace taviq

/*
 * Brings the game up in a fixed order: engine, content server, address mapping, edition, content,
 * first scene. The server is an outside one, one run inside the process, or none; in each case the
 * content and online origins are mapped to the same address. If the built-in server fails, the
 * address stays empty, as it does offline, and start-up goes on.
 */
#include "app/game.h"

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/game_link.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "framework/downloads/content_links.h"
#include "framework/game_consts.h"
#include "framework/online_links.h"
#include "server/companion_server.h"

namespace taviq {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

// Gives null on either failure: an exception from the constructor or a `Start` that returns false.
// A `fixedTime` of 0 leaves the server's clock alone; another value freezes it at that time.
std::unique_ptr<CompanionServer> StartOwnServer(int64_t fixedTime) {
  ServerOptions options;
  options.contentFolders = resources::Folders();
  for (std::string& folder : options.contentFolders) folder += "/server";
  if (fixedTime != 0) options.clock = [fixedTime] { return fixedTime; };
  options.host = kLoopback;
  options.dataFolder = files::DataFolder() + "/server";
  options.webContestSalt = WebContestSalt();
  // Any free ports, so that several installations and a standalone server can run side by side.
  options.webPort = 0;
  options.gamePort = 0;
  std::unique_ptr<CompanionServer> server;
  try {
    server = std::make_unique<CompanionServer>(std::move(options));
  } catch (const std::exception& failure) {
    log::Warn("The built-in server cannot keep its records: {}", failure.what());
    return nullptr;
  }
  if (server->Start()) return server;
  log::Warn("The built-in server could not start; playing offline");
  return nullptr;
}

}  // namespace

Game::Game(const GameOptions& options) : engine(options.engine) {
  std::string address = options.offline ? "" : options.server;
  if (!options.offline && address.empty()) server = StartOwnServer(options.engine.unixTime);
  if (server) {
    // The port has to be asked of the running server, because the options requested port 0.
    address = fmt::format("http://{}:{}", kLoopback, server->WebPort());
    // The game server's address is otherwise read from the server's "/gameserver.json".
    application::SetOption(net::kGameServerHostOption, kLoopback);
    application::SetOption(net::kGameServerPortOption, std::to_string(server->GamePort()));
  }
  http::MapOrigin(kContentOrigin, address);
  http::MapOrigin(kOnlineOrigin, address);

  application::SetOption("edition", options.edition);
  content::RegisterContent();
  scenes::Load(options.firstScene.empty() ? SceneNames::kFirst : options.firstScene);
}

// Defined here, where `CompanionServer` is a complete type, as `unique_ptr` needs that to delete
// the server.
Game::~Game() = default;

}  // namespace taviq

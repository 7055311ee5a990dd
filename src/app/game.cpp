#include "app/game.h"

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "framework/downloads/content_links.h"
#include "framework/game_consts.h"
#include "framework/online_links.h"
#include "server/content_server.h"

namespace taviq {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::unique_ptr<ContentServer> StartOwnServer(int64_t fixedTime) {
  std::vector<std::string> folders = resources::Folders();
  for (std::string& folder : folders) folder += "/server";
  ContentServer::Clock clock;
  if (fixedTime != 0) clock = [fixedTime] { return fixedTime; };
  auto server = std::make_unique<ContentServer>(folders, clock);
  if (server->Start(kLoopback)) return server;
  log::Warn("The content server could not start; playing offline");
  return nullptr;
}

}  // namespace

Game::Game(const GameOptions& options) : engine(options.engine) {
  std::string address = options.offline ? "" : options.server;
  if (!options.offline && address.empty()) server = StartOwnServer(options.engine.unixTime);
  if (server) address = fmt::format("http://{}:{}", kLoopback, server->Port());
  http::MapOrigin(kContentOrigin, address);
  http::MapOrigin(kOnlineOrigin, address);

  application::SetOption("edition", options.edition);
  content::RegisterContent();
  scenes::Load(options.firstScene.empty() ? SceneNames::kFirst : options.firstScene);
}

Game::~Game() = default;

}  // namespace taviq

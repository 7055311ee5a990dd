#include "server/companion_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "server/contest/contest_service.h"
#include "server/contest/contest_zone.h"
#include "server/game/cricket_zone.h"
#include "server/game/game_server.h"
#include "server/game/worker.h"
#include "server/matchmaking/match_making.h"
#include "server/matchmaking/match_making_api.h"
#include "server/presence/presence.h"
#include "server/relay/relay.h"
#include "server/social/social_api.h"
#include "server/social/social_network.h"
#include "server/store/contest_store.h"
#include "server/store/score_store.h"
#include "server/store/store.h"
#include "server/web_contest/web_contest.h"
#include "server/web_contest/web_contest_api.h"

namespace taviq {
namespace {

constexpr const char* kMatchMakingBase = "/matchmaking";
constexpr const char* kGraphBase = "/graph";
constexpr const char* kAppName = "Taviq Cricket";
constexpr const char* kStoreFile = "records.db";
constexpr const char* kContestStoreFile = "contest.db";
constexpr const char* kScoreStoreFile = "web_contest.db";

std::string StorePath(const std::string& folder, const char* file) {
  if (folder.empty()) return "";
  std::filesystem::create_directories(folder);
  return (std::filesystem::path(folder) / file).string();
}

std::unique_ptr<server::Store> OpenStore(const std::string& folder) {
  return server::OpenSqliteStore(StorePath(folder, kStoreFile));
}

/// The host name that a request reached the server by, without its port.
std::string HostOf(const httplib::Request& request, const std::string& fallback) {
  std::string host = request.get_header_value("Host");
  if (host.empty()) return fallback;
  if (host.front() == '[') return host.substr(0, host.find(']') + 1);
  return host.substr(0, host.find(':'));
}

}  // namespace

CompanionServer::CompanionServer(ServerOptions given)
    : options(std::move(given)),
      presence(std::make_unique<server::Presence>()),
      relay(std::make_unique<server::Relay>()),
      store(OpenStore(options.dataFolder)),
      matchMaking(std::make_unique<server::MatchMaking>(*store, *presence)),
      matchMakingApi(std::make_unique<server::MatchMakingApi>(*matchMaking, *presence)),
      contestStore(server::OpenSqliteContestStore(StorePath(options.dataFolder, kContestStoreFile))),
      contest(std::make_unique<server::ContestService>(*contestStore, *store, options.clock)),
      social(std::make_unique<server::SocialNetwork>(
          *store, options.clock ? options.clock : ContentServer::Clock([] { return std::time(nullptr); }))),
      socialApi(std::make_unique<server::SocialApi>(*social, options.socialAppId, kAppName)),
      scoreStore(server::OpenSqliteScoreStore(StorePath(options.dataFolder, kScoreStoreFile))),
      webContest(std::make_unique<server::WebContest>(
          *scoreStore, options.clock ? options.clock : ContentServer::Clock([] { return std::time(nullptr); }),
          server::WebContestSettings{.salt = options.webContestSalt,
                                     .status = options.webContestStatus,
                                     .winnerMessage = options.webContestMessage})),
      webContestApi(std::make_unique<server::WebContestApi>(*webContest)),
      web(options.contentFolders, options.clock) {
  std::vector<std::unique_ptr<server::game::Zone>> zones;
  zones.push_back(std::make_unique<server::game::CricketZone>(*presence, *relay));
  // The contest's two zones share one service, and so one thread for its work.
  const auto contestWork = std::make_shared<server::game::Worker>();
  zones.push_back(std::make_unique<server::ContestZone>(*contest, contestWork, server::ContestZone::kName));
  zones.push_back(std::make_unique<server::ContestZone>(*contest, contestWork, server::ContestZone::kPendroName));
  game = std::make_unique<server::game::GameServer>(std::move(zones), server::game::ConnectionLimits{},
                                                    options.gameThreads);

  web.Mount(
      kMatchMakingBase,
      [this](const httplib::Request& request, httplib::Response& response) {
        matchMakingApi->Answer(request.path.substr(std::string_view(kMatchMakingBase).size()), request, response);
      },
      server::MatchMakingApi::kMostBodyBytes);
  web.Mount(
      kGraphBase,
      [this](const httplib::Request& request, httplib::Response& response) {
        socialApi->Answer(request.path.substr(std::string_view(kGraphBase).size()), request, response);
      },
      server::SocialApi::kMostBodyBytes);
  web.Mount(server::WebContestApi::kBase, [this](const httplib::Request& request, httplib::Response& response) {
    webContestApi->Answer(request.path.substr(std::string_view(server::WebContestApi::kBase).size()), request,
                          response);
  });
  web.Mount("/gameserver.json", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string bound = options.host == "0.0.0.0" || options.host == "::" ? "127.0.0.1" : options.host;
    const nlohmann::ordered_json answer = {
        {"host", HostOf(request, bound)},
        {"port", game->Port()},
        {"zones", {server::game::CricketZone::kName, server::ContestZone::kName, server::ContestZone::kPendroName}}};
    response.set_content(answer.dump(), "application/json");
  });
}

CompanionServer::~CompanionServer() = default;

bool CompanionServer::Start() {
  if (!game->Start(options.host, options.gamePort)) return false;
  if (web.Start(options.host, options.webPort)) return true;
  spdlog::warn("The web services cannot listen on {}:{}", options.host, options.webPort);
  return false;
}

int CompanionServer::WebPort() const { return web.Port(); }
int CompanionServer::GamePort() const { return game->Port(); }

}  // namespace taviq

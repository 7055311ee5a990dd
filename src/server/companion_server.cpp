#include "server/companion_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <asio/ip/address.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "server/content_library.h"
#include "server/contest/contest_service.h"
#include "server/contest/contest_zone.h"
#include "server/game/cricket_zone.h"
#include "server/game/game_server.h"
#include "server/game/worker.h"
#include "server/matchmaking/match_board.h"
#include "server/matchmaking/match_making.h"
#include "server/matchmaking/match_making_api.h"
#include "server/matchmaking/redis_match_board.h"
#include "server/presence/local_presence.h"
#include "server/presence/redis_presence.h"
#include "server/redis/redis_client.h"
#include "server/relay/local_relay.h"
#include "server/relay/redis_relay.h"
#include "server/score_feed/score_feed_api.h"
#include "server/social/social_api.h"
#include "server/social/social_network.h"
#include "server/store/stores.h"
#include "server/web_contest/web_contest.h"
#include "server/web_contest/web_contest_api.h"

namespace taviq {
namespace {

constexpr const char* kMatchMakingBase = "/matchmaking";
constexpr const char* kGraphBase = "/graph";
constexpr const char* kAppName = "Taviq Cricket";
/// Where the game downloads the weekly contest's tasks from, as its version document names them.
constexpr std::string_view kContestTasksPath = "/taviq/GameData/Contest.json";

std::unique_ptr<server::redis::Client> ConnectRedis(const std::string& address) {
  if (address.empty()) return nullptr;
  return server::redis::Client::Connect(address);
}

std::unique_ptr<server::Stores> OpenStores(const ServerOptions& options, server::redis::Client* redis) {
  return std::make_unique<server::Stores>(redis ? server::OpenRedisStores(*redis)
                                                : server::OpenSqliteStores(options.dataFolder));
}

/// Names this process to the others that share its Redis: unique among them, and telling in Redis's keys.
std::string ProcessName() {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  std::random_device random;
  return fmt::format("{}-{}-{:06x}", host, getpid(), random() & 0xffffff);
}

/// The address that a request reached the server on, an IPv4 one in dotted form even over IPv6. Its Host header is
/// the client's to write, and would be handed on to others as where to play.
std::string LocalAddressOf(const httplib::Request& request, const std::string& fallback) {
  std::error_code error;
  asio::ip::address address = asio::ip::make_address(request.local_addr, error);
  if (error || address.is_unspecified()) return fallback;
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  return address.is_v6() ? "[" + address.to_string() + "]" : address.to_string();
}

/// The contest's task list as the content server would answer it at a moment.
server::ContestService::TaskList ServedTaskList(const std::vector<std::string>& folders) {
  return [library = std::make_shared<const server::ContentLibrary>(folders)](std::time_t now) {
    std::optional<server::Document> document = library->Fetch(kContestTasksPath, now);
    return document ? std::optional<std::string>(*document->body) : std::nullopt;
  };
}

/// The first copy of a document that the content folders hold; absent without one.
Json ReadDocument(const std::vector<std::string>& folders, const char* name) {
  for (const std::string& folder : folders) {
    std::ifstream file(std::filesystem::path(folder) / name);
    if (file) return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  return {};
}

}  // namespace

CompanionServer::CompanionServer(ServerOptions given)
    : options(std::move(given)),
      files(server::RaiseOpenFiles()),
      redis(ConnectRedis(options.redis)),
      liveRedis(redis && !options.liveRedis.empty() ? ConnectRedis(options.liveRedis) : nullptr),
      presence(redis ? std::unique_ptr<server::Presence>(
                           std::make_unique<server::RedisPresence>(liveRedis ? *liveRedis : *redis, ProcessName()))
                     : std::make_unique<server::LocalPresence>()),
      relay(redis ? std::unique_ptr<server::Relay>(std::make_unique<server::RedisRelay>(
                        liveRedis ? *liveRedis : *redis, static_cast<server::RedisPresence&>(*presence)))
                  : std::make_unique<server::LocalRelay>()),
      board(redis ? std::unique_ptr<server::MatchBoard>(
                        std::make_unique<server::RedisMatchBoard>(liveRedis ? *liveRedis : *redis))
                  : std::make_unique<server::LocalMatchBoard>()),
      stores(OpenStores(options, redis.get())),
      matchMaking(std::make_unique<server::MatchMaking>(*stores->records, *presence, *board)),
      matchMakingApi(std::make_unique<server::MatchMakingApi>(*matchMaking, *presence, options.registrationsPerMinute)),
      contest(std::make_unique<server::ContestService>(*stores->contest, *stores->records, options.clock,
                                                       ServedTaskList(options.contentFolders),
                                                       options.registrationsPerMinute)),
      social(std::make_unique<server::SocialNetwork>(
          *stores->records, options.clock ? options.clock : ContentServer::Clock([] { return std::time(nullptr); }))),
      socialApi(std::make_unique<server::SocialApi>(*social, options.socialAppId, kAppName)),
      webContest(std::make_unique<server::WebContest>(
          *stores->scores, options.clock ? options.clock : ContentServer::Clock([] { return std::time(nullptr); }),
          server::WebContestSettings{.salt = options.webContestSalt,
                                     .status = options.webContestStatus,
                                     .winnerMessage = options.webContestMessage})),
      webContestApi(std::make_unique<server::WebContestApi>(*webContest)),
      scoreFeedApi(std::make_unique<server::ScoreFeedApi>(
          options.scoreFeedApiKey, ReadDocument(options.contentFolders, server::ScoreFeedApi::kDocument))),
      web(options.contentFolders, options.clock,
          {.mostConnectionsNow = [this] { return files.WebCap(game ? game->Connections() : 0); }}) {
  std::vector<std::unique_ptr<server::game::Zone>> zones;
  if (redis) {
    // A poll is one round trip to the players' Redis, which writes nothing: this process marks its pollers seen in
    // batches.
    auto* shared = static_cast<server::RedisMatchBoard*>(board.get());
    auto* seen = static_cast<server::RedisPresence*>(presence.get());
    matchMaking->ReadPollsWith(
        [shared, seen](int32_t id, std::string_view address) { return shared->Poll(*seen, id, address); });
    // And the web side's, on the thread that read the request, with no worker waiting for Redis.
    matchMakingApi->PollOnTheSpot(
        [shared, seen](asio::io_context& loop, int32_t id, std::string_view address, auto done) {
          shared->Poll(loop, *seen, id, address, std::move(done));
        });
  }
  // A player's list of the room holds those he may play, as the match maker finds them and introduces them.
  matchMaking->OnMayPlay(
      [relay = relay.get()](int32_t to, int32_t about) { server::game::CricketZone::Introduce(*relay, to, about); });
  zones.push_back(std::make_unique<server::game::CricketZone>(
      *presence, *relay, server::game::MailLimits{},
      [matchMaking = matchMaking.get()](int32_t id) { return matchMaking->MayPlay(id); }));
  // The contest's two zones share one service, and so one thread for its work.
  const auto contestWork = std::make_shared<server::game::Worker>();
  zones.push_back(std::make_unique<server::ContestZone>(*contest, contestWork, server::ContestZone::kName));
  zones.push_back(std::make_unique<server::ContestZone>(*contest, contestWork, server::ContestZone::kPendroName));
  game = std::make_unique<server::game::GameServer>(
      std::move(zones), server::game::ConnectionLimits{}, options.gameThreads, [this](size_t open) {
        // The web side's idle connections give way to players: the next request of theirs comes on a new one.
        const size_t held = web.Connections(), idle = web.IdleConnections();
        if (open + held >= files.connections) web.LetAnIdleOneGo();
        return files.GameCap(held > idle ? held - idle : 0);
      });

  if (matchMakingApi->PollsOnTheSpot()) {
    const std::string polls = std::string(kMatchMakingBase) + "/GetJoinRequests";
    web.MountOnTheSpot(
        polls,
        [this, polls](const httplib::Request& request, asio::io_context& loop,
                      server::http::HttpServer::Answer answer) {
          if (request.path == polls) return matchMakingApi->AnswerPoll(request, loop, std::move(answer));
          // Below it: no such request, which needs no Redis.
          httplib::Response response;
          matchMakingApi->Answer(request.path.substr(std::string_view(kMatchMakingBase).size()), request, response);
          answer(std::move(response), nullptr);
        },
        server::MatchMakingApi::kMostBodyBytes);
  }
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
      server::SocialApi::kMostBodyBytes, ContentServer::Pace::Waits,
      // A photo that would be refused whatever it holds is refused before its bytes are read.
      [this](const httplib::Request& head, httplib::Response& refusal) {
        return socialApi->Screen(head.path.substr(std::string_view(kGraphBase).size()), head, refusal);
      });
  web.Mount(server::WebContestApi::kBase, [this](const httplib::Request& request, httplib::Response& response) {
    webContestApi->Answer(request.path.substr(std::string_view(server::WebContestApi::kBase).size()), request,
                          response);
  });
  // These two keep no records, and answer from memory beside the content.
  web.Mount(
      server::ScoreFeedApi::kBase,
      [this](const httplib::Request& request, httplib::Response& response) {
        scoreFeedApi->Answer(request.path.substr(std::string_view(server::ScoreFeedApi::kBase).size()), request,
                             response);
      },
      ContentServer::kSmallBodyBytes, ContentServer::Pace::Quick);
  web.Mount(
      "/gameserver.json",
      [this](const httplib::Request& request, httplib::Response& response) {
        const bool everyAddress = options.host == "0.0.0.0" || options.host == "::";
        const std::string host = !options.publicHost.empty() ? options.publicHost
                                 : everyAddress              ? LocalAddressOf(request, "127.0.0.1")
                                                             : options.host;
        const nlohmann::ordered_json answer = {
            {"host", host},
            {"port", options.publicGamePort > 0 ? options.publicGamePort : game->Port()},
            {"zones",
             {server::game::CricketZone::kName, server::ContestZone::kName, server::ContestZone::kPendroName}}};
        response.set_content(answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                             "application/json");
      },
      ContentServer::kSmallBodyBytes, ContentServer::Pace::Quick);
}

CompanionServer::~CompanionServer() = default;

bool CompanionServer::Start() {
  // A client that goes away while an answer is being written to it ends its connection, not the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  if (!game->Start(options.host, options.gamePort)) return false;
  if (web.Start(options.host, options.webPort)) return true;
  spdlog::warn("The web services cannot listen on {}:{}", options.host, options.webPort);
  return false;
}

int CompanionServer::WebPort() const { return web.Port(); }
int CompanionServer::GamePort() const { return game->Port(); }

}  // namespace taviq

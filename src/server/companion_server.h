#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/content_server.h"

namespace taviq {

namespace server {
class ContestService;
class ContestStore;
class MatchMaking;
class MatchMakingApi;
class Presence;
class Relay;
class SocialApi;
class SocialNetwork;
class Store;
class ScoreStore;
class WebContest;
class WebContestApi;
namespace game {
class GameServer;
}
}  // namespace server

struct ServerOptions {
  std::vector<std::string> contentFolders;
  ContentServer::Clock clock;  ///< Empty takes the system's. The contest's days and weeks follow it.
  std::string host = "127.0.0.1";
  int webPort = 8080;   ///< 0 takes any free one.
  int gamePort = 9933;  ///< 0 takes any free one.
  int gameThreads = 0;  ///< The game server's; 0 takes a share of the machine's cores.
  /// Where the records that outlive a restart are kept; empty keeps them in memory only.
  std::string dataFolder;
  /// The application id of the social-network stand-in, which the game holds too.
  std::string socialAppId = "taviq-cricket";
  /// The web contest's signing salt, which the game holds too; a secret that is never logged.
  std::string webContestSalt = "kV7#pQ2mZ9tL4xW8rB";
  /// What the web contest tells of itself: 1 coming soon, 2 closed, 3 open, and a message for the players.
  int webContestStatus = 3;
  std::string webContestMessage;
};

/// Everything that the game talks to online, in one process: the content and the web services on one HTTP port, the
/// game server on a TCP port of its own. Both run on threads of their own from Start until it is destroyed.
class CompanionServer {
 public:
  /// Throws when the data folder cannot hold the store.
  explicit CompanionServer(ServerOptions options);
  ~CompanionServer();

  /// False, with a line in the log, when either port cannot be bound.
  bool Start();
  int WebPort() const;
  int GamePort() const;

 private:
  ServerOptions options;
  std::unique_ptr<server::Presence> presence;
  std::unique_ptr<server::Relay> relay;
  std::unique_ptr<server::Store> store;
  std::unique_ptr<server::MatchMaking> matchMaking;
  std::unique_ptr<server::MatchMakingApi> matchMakingApi;
  std::unique_ptr<server::ContestStore> contestStore;
  std::unique_ptr<server::ContestService> contest;
  std::unique_ptr<server::SocialNetwork> social;
  std::unique_ptr<server::SocialApi> socialApi;
  std::unique_ptr<server::ScoreStore> scoreStore;
  std::unique_ptr<server::WebContest> webContest;
  std::unique_ptr<server::WebContestApi> webContestApi;
  std::unique_ptr<server::game::GameServer> game;
  ContentServer web;  ///< Last, so that its requests end before what they use.
};

}  // namespace taviq

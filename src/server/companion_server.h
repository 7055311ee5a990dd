#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/content_server.h"
#include "server/open_files.h"

namespace taviq {

namespace server {
class ContestService;
class MatchBoard;
class MatchMaking;
class MatchMakingApi;
class Presence;
class Relay;
class SocialApi;
class SocialNetwork;
struct Stores;
class WebContest;
class WebContestApi;
class ScoreFeedApi;
namespace game {
class GameServer;
}
namespace redis {
class Client;
}
}  // namespace server

struct ServerOptions {
  std::vector<std::string> contentFolders;
  ContentServer::Clock clock;  ///< Empty takes the system's. The contest's days and weeks follow it.
  std::string host = "127.0.0.1";
  int webPort = 8080;   ///< 0 takes any free one.
  int gamePort = 9933;  ///< 0 takes any free one.
  /// The game server's port as the clients reach it, where a relay stands between them; 0 is its own.
  int publicGamePort = 0;
  /// The game server's address as the clients reach it; empty is `host`, or, on every address, the one that a request
  /// came in on. Never what a request's Host header says.
  std::string publicHost;
  int gameThreads = 0;  ///< The game server's; 0 takes a share of the machine's cores.
  /// Where the records that outlive a restart are kept; empty keeps them in memory only.
  std::string dataFolder;
  /// "HOST:PORT" of a Redis server that keeps the records in place of the data folder, and the players' presence,
  /// invitations, pairings and relay, which several server processes may share; empty keeps them in this process's
  /// own files and memory.
  std::string redis;
  /// "HOST:PORT" of a Redis server for what lives only as long as a match (presence, invitations, pairings, the
  /// relay), which need not wait for a disk; empty keeps them in `redis` with the records.
  std::string liveRedis;
  /// Registrations with the match maker, and of new contest users, that one address may make at once, and again each
  /// minute after, of each; 0 for no limit.
  int registrationsPerMinute = 60;
  /// The application id of the social-network stand-in, which the game holds too.
  std::string socialAppId = "taviq-cricket";
  /// The web contest's signing salt, which the game holds too; a secret that is never logged.
  std::string webContestSalt = "kV7#pQ2mZ9tL4xW8rB";
  /// What the web contest tells of itself: 1 coming soon, 2 closed, 3 open, and a message for the players.
  int webContestStatus = 3;
  std::string webContestMessage;
  /// The key that the cricket-score service asks of its callers, which the game holds too; never logged.
  std::string scoreFeedApiKey = "q7XbT2mK9vLp4RwN8sYd3HcJ6fGz";
};

/// Everything that the game talks to online, in one process: the content and the web services on one HTTP port, the
/// game server on a TCP port of its own. Both run on threads of their own from Start until it is destroyed.
class CompanionServer {
 public:
  /// Throws when the data folder cannot hold the store, or the Redis server cannot be reached.
  explicit CompanionServer(ServerOptions options);
  ~CompanionServer();

  /// False, with a line in the log, when either port cannot be bound. From then on a write to a client that has gone
  /// raises no SIGPIPE in this process.
  bool Start();
  int WebPort() const;
  int GamePort() const;
  /// The open files it has, and the connections of each port that it holds at once.
  const server::FileShares& Files() const { return files; }

 private:
  ServerOptions options;
  const server::FileShares files;                ///< Before anything opens a file.
  std::unique_ptr<server::redis::Client> redis;  ///< Only with a Redis server; first, for everything else uses it.
  /// Only with a Redis server of its own for presence, the board and the relay; else they use `redis`.
  std::unique_ptr<server::redis::Client> liveRedis;
  std::unique_ptr<server::Presence> presence;
  std::unique_ptr<server::Relay> relay;
  std::unique_ptr<server::MatchBoard> board;
  std::unique_ptr<server::Stores> stores;
  std::unique_ptr<server::MatchMaking> matchMaking;
  std::unique_ptr<server::MatchMakingApi> matchMakingApi;
  std::unique_ptr<server::ContestService> contest;
  std::unique_ptr<server::SocialNetwork> social;
  std::unique_ptr<server::SocialApi> socialApi;
  std::unique_ptr<server::WebContest> webContest;
  std::unique_ptr<server::WebContestApi> webContestApi;
  std::unique_ptr<server::ScoreFeedApi> scoreFeedApi;
  std::unique_ptr<server::game::GameServer> game;
  ContentServer web;  ///< Last, so that its requests end before what they use.
};

}  // namespace taviq

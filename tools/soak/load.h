#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// Many simulated players against the server processes on this machine, speaking the game's own protocols as the game
// does: they sign in to the social network, register with match making and poll it over HTTP on a connection kept
// between requests, log in to the cricket and the contest zones of the game server, meet in pairs through match making
// to play matches, and make contest requests.
namespace taviq {

/// A server process that the players are spread over.
struct LoadServer {
  int webPort = 0;
  int gamePort = 0;
  pid_t process = 0;  ///< Whose memory is read; 0 reads none.
};

struct LoadOptions {
  int clients = 200;
  int seconds = 5;
  int pairs = 20;               ///< Pairs of clients in a live match; the rest are idle.
  double lobbyShare = 0.25;     ///< Of the idle clients, those in the lobby, who poll every 2 s; the others every 10 s.
  double lobbyPollSeconds = 2;  ///< As the game polls from the lobby; shorter drives more polls from fewer clients.
  double contestShare = 1;      ///< Of all clients, those who hold a contest-zone connection beside the cricket one.
  int first = 0;                ///< The first client's number, so that several runs at one server never share a device.
  int threads = 3;
  /// Each client keeps its web connection open between requests, as the game's client does; else one a request.
  bool keepWebAlive = true;
  bool webOnly = false;  ///< Clients only register and poll, over kept-alive connections, with no game server.
  /// Clients read the room's notices of users coming and going as the game does; else they only count them.
  bool decodeNotices = false;
  std::string host = "127.0.0.1";
  int webPort = 0;
  int gamePort = 0;
  pid_t serverProcess = 0;  ///< The server's process, whose memory is read; 0 reads none.
  /// Several processes that share one Redis, in place of the ports above: the clients are spread over them, and of
  /// two pairs, one has its players on two processes, unless pairs are kept together.
  std::vector<LoadServer> servers;
  bool pairsTogether = false;
  /// Other processes whose processor time over the measured span is told, such as the Redis servers.
  std::vector<pid_t> alsoTimed;
};

struct LoadReport {
  int clients = 0;
  int processes = 1;
  int connectionsHeld = 0;                  ///< Game-server connections logged in and still open at the end.
  int webConnectionsHeld = 0;               ///< Kept-alive web connections still open at the end.
  uint64_t webConnectionsOpened = 0;        ///< In the measured span.
  int matchesAsked = 0, matchesFormed = 0;  ///< Pairs that met through match making and joined the room.
  double meetingSeconds = 0;
  double seconds = 0;  ///< Of the measured span.
  uint64_t framesSent = 0, framesDelivered = 0;
  uint64_t webRequests = 0, polls = 0, pings = 0, contestRequests = 0;
  double relayP50 = 0, relayP99 = 0, pollP50 = 0, pollP99 = 0, pingP99 = 0;  ///< Milliseconds.
  /// Relayed frames by what the room did while they were on their way: users joined it, users left it (a frame on its
  /// way through both counts in both), or neither.
  struct Span {
    uint64_t frames = 0;
    uint64_t notices = 0;  ///< Of users joining, or of users leaving.
    double seconds = 0;    ///< Of the measured span that brought such notices.
    double p50 = 0, p99 = 0;
    double lagP99 = 0;  ///< How late the clients' own threads ran meanwhile, in milliseconds.
  };
  Span joining, leaving, steady;
  uint64_t noticeBytes = 0;  ///< Of the room's notices, in the measured span.
  /// Of the room's notices and the answers to joins, from the first login on, the setting up included.
  uint64_t roomBytes = 0;
  /// How late the clients' own threads ran, in milliseconds: a relayed frame can wait that long in this tool before
  /// it is read, which the server is not to blame for.
  double lagP99 = 0, lagMost = 0;
  double setupSeconds = 0;
  uint64_t errors = 0;
  std::vector<std::string> firstErrors;  ///< A few, for the log.
  double serverBytesPerClient = 0;       ///< The servers' resident memory grown by the clients, over the clients.
  /// Processor time over the measured span, in cores (seconds of it a second): of each server process whose process
  /// is known, of each of `alsoTimed`, and of this tool itself.
  std::vector<double> serverCores, alsoCores;
  double toolCores = 0;

  std::string Text() const;
};

/// Sets the clients up, runs the measured span and takes them down again. Raises this process's open-file limit to
/// what the clients need.
LoadReport RunLoad(const LoadOptions& options);

/// Raises the open-file limit of this process, and of the children it starts after, to at least `files`.
bool RaiseFileLimit(uint64_t files);

/// A standalone server started on loopback with ports of its own choosing, stopped when this goes.
class StartedServer {
 public:
  /// Starts `program` (a taviq-server) and waits until it serves; check Serving(). With a data folder it keeps its
  /// records there, with a Redis address ("HOST:PORT") in that Redis; ports of 0 are any free ones. A public game
  /// port is the one that it tells its clients. Open files of other than 0 start it with that limit, soft and hard.
  /// `more` goes on its command line after the rest. The trials register far more players from loopback than one
  /// address may in play, so registrations have no bound unless `registrationsPerMinute` gives one.
  explicit StartedServer(const std::string& program, const std::string& dataFolder = {}, int webPort = 0,
                         int gamePort = 0, const std::string& redis = {}, int publicGamePort = 0,
                         uint64_t openFiles = 0, const std::vector<std::string>& more = {},
                         int registrationsPerMinute = 0);
  StartedServer(const StartedServer&) = delete;
  ~StartedServer();

  bool Serving() const { return webPort > 0 && gamePort > 0; }
  /// SIGKILL, and waits for it to end.
  void Kill();
  pid_t process = 0;
  int webPort = 0, gamePort = 0;
};

/// Resident memory of a process in bytes, 0 when it cannot be read.
uint64_t ResidentBytes(pid_t process);
/// Seconds of processor time that a process has spent, its threads and the system's work for it together; 0 when it
/// cannot be read.
double ProcessorSeconds(pid_t process);

}  // namespace taviq

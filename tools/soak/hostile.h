#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Ordinary players beside hostile clients, against one server on this machine. A pair plays a match through the game
// server, 13 frames a second each way, one of them on a link that reads 146 KiB/s; a lobby polls the match making; a
// contest player makes contest requests; a player downloads what the game downloads (documents, the version document,
// the game server's address), which needs no Redis. First alone, then beside each attack in turn: names that are no
// UTF-8, in the invitations that the lobby polls for and in its list of everybody; frames that cost the server the
// square of their keys, idle connections, invented users who flood the computer users with requests and challenges,
// long messages aimed at the player on the slow link, and big bodies (an app request to everyone, connections that
// never read, thousands of shared links with share-bonus claims). Then clients each from an address of its own, which
// would crowd the ordinary players out: more contest guests than the game port holds while the ordinary player logs
// in anew every 100 ms, slow readers and slow senders that hold the web side, 600 guests sending frames of 16,000 keys
// each within its connection's limits, 500 players sending 45,000 private messages a second to ids that nobody holds,
// 8 connections asking for random players among 8,000 users, and registrations as fast as they are answered on a
// server of the span's own that bounds them, beside a newcomer who registers every second. On a server whose records
// and presence are in Redis, last, Redis stopped for 8 s while other players log in and leave. The trial's server is
// started with kHostileServerFiles open files, so that an attack can fill its ports.
//
// What must hold with Redis stopped: the match in play (two players of one process, whose frames never leave it) and
// the downloads need no Redis, so they keep within twice their figure alone and lose nothing. The lobby's polls and the
// contest's requests need Redis by their nature: while it is stopped they may wait or fail, and the span reports them
// without holding them to the bound; but every one asked once Redis is back must be answered right, and the first of
// each within a second or two of its coming back.
namespace taviq {

class RedisProcess;

struct HostileOptions {
  int seconds = 6;  ///< Of each span: without an attack, and beside each one.
  std::string host = "127.0.0.1";
  int webPort = 0;
  int gamePort = 0;
  pid_t serverProcess = 0;  ///< Whose memory is read; 0 reads none.
  /// The Redis that the server keeps its records and presence in, which the trial stops for a while; none on SQLite.
  RedisProcess* redis = nullptr;
  /// Only the attacks whose names hold this text; empty for all of them.
  std::string only;
};

struct HostileReport {
  struct Span {
    std::string attack;                                 ///< Empty for the span without one.
    double matchP99 = 0, lobbyP99 = 0, contestP99 = 0;  ///< Milliseconds of the ordinary players.
    int matchFrames = 0, polls = 0, contestRequests = 0;
    int lost = 0;                ///< Match frames missing or out of order, polls and requests unanswered or failed.
    double serverMegabytes = 0;  ///< The server's resident memory at its most.
    std::string attackDid;       ///< What the attack managed, for the log.
    double downloadP99 = 0;      ///< Milliseconds of the player's downloads, which need no Redis.
    int downloads = 0;
    /// Redis was stopped in this span: the lobby's and the contest's requests asked meanwhile may fail (so many did)
    /// and wait; those asked after it came back must be answered right, the first of each within `kBackWithinMs`.
    bool redisStopped = false;
    int lobbyFailed = 0, contestFailed = 0;
    double lobbyBackMs = -1, contestBackMs = -1;  ///< From Redis's coming back to the first right answer; -1: none.
  };
  std::vector<Span> spans;

  /// Whether, beside each attack, every ordinary p99 stayed within twice its figure alone (or 5 ms more, what a busy
  /// machine moves it by anyway), nothing was lost, and the server kept within `kMostServerMegabytes`.
  bool Passed() const;
  std::string Text() const;
};

/// The open files that the trial's server is started with, so that an attack can fill its ports.
inline constexpr uint64_t kHostileServerFiles = 6000;
/// The bound on the server's resident memory under every attack, which the README states.
inline constexpr double kMostServerMegabytes = 400;
/// How soon the lobby and the contest must answer right again once a stopped Redis is back.
inline constexpr double kBackWithinMs = 2000;

HostileReport RunHostile(const HostileOptions& options);

}  // namespace taviq

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Ordinary players beside hostile clients, against one server on this machine. A pair plays a match through the game
// server, 13 frames a second each way, one of them on a link that reads 146 KiB/s; a lobby polls the match making;
// a contest player makes contest requests. First alone, then beside each attack in turn: frames that cost the
// server the square of their keys, idle connections, invented users who flood the computer users with requests and
// challenges, long messages aimed at the player on the slow link, and big bodies (an app request to everyone,
// connections that never read, thousands of shared links with share-bonus claims).
namespace taviq {

struct HostileOptions {
  int seconds = 6;  ///< Of each span: without an attack, and beside each one.
  std::string host = "127.0.0.1";
  int webPort = 0;
  int gamePort = 0;
  pid_t serverProcess = 0;  ///< Whose memory is read; 0 reads none.
};

struct HostileReport {
  struct Span {
    std::string attack;                                 ///< Empty for the span without one.
    double matchP99 = 0, lobbyP99 = 0, contestP99 = 0;  ///< Milliseconds of the ordinary players.
    int matchFrames = 0, polls = 0, contestRequests = 0;
    int lost = 0;                ///< Match frames missing or out of order, polls and requests unanswered or failed.
    double serverMegabytes = 0;  ///< The server's resident memory at its most.
    std::string attackDid;       ///< What the attack managed, for the log.
  };
  std::vector<Span> spans;

  /// Whether, beside each attack, every ordinary p99 stayed within twice its figure alone (or half a millisecond
  /// more, what a busy machine moves it by anyway), nothing was lost, and the server kept within
  /// `kMostServerMegabytes`.
  bool Passed() const;
  std::string Text() const;
};

/// The bound on the server's resident memory under every attack, which the README states.
inline constexpr double kMostServerMegabytes = 400;

HostileReport RunHostile(const HostileOptions& options);

}  // namespace taviq

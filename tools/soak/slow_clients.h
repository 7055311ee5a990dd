#pragma once

#include <string>

// Clients that hold a web connection without ever finishing with it, against one server on this machine: half send
// their headers a line at a time, three seconds apart, and half ask for the largest download and never read it.
// Meanwhile an ordinary client asks for small documents and polls the match making, and should not notice.
namespace taviq {

struct SlowClientsOptions {
  int count = 200;   ///< Slow senders and stalled readers together.
  int seconds = 15;  ///< With them connected; long enough to see the senders cut off.
  std::string host = "127.0.0.1";
  int webPort = 0;
  std::string download = "/taviq.zip";  ///< What the stalled readers ask for.
};

struct SlowClientsReport {
  int slowSenders = 0, stalledReaders = 0;
  int sendersCutOff = 0;                 ///< Answered 408 or closed by the server before the end.
  bool cutOffDue = false;                ///< Whether the trial lasted long enough for the server to cut them all off.
  int asked = 0, failed = 0;             ///< By the ordinary client, under the slow ones.
  double normalP99 = 0, normalMost = 0;  ///< Milliseconds, of the ordinary client before the slow ones came.
  double slowedP99 = 0, slowedMost = 0;  ///< The same with them.
  size_t downloadBytes = 0;

  /// Whether the ordinary client was served as before: every request answered, its p99 no worse than twice what it
  /// was or 20 ms, and every slow sender cut off by the server's own deadline.
  bool Passed() const;
  std::string Text() const;
};

SlowClientsReport RunSlowClients(const SlowClientsOptions& options);

}  // namespace taviq

#pragma once

#include <string>
#include <vector>

// The match maker's board under a crowd, over HTTP: players register (with pictures or without), some pair off as for a
// match and stop polling, as the game does, the rest invite each other and poll for their invitations, and now and then
// one lists everybody or its friends. Polls and lists are timed apart.
namespace taviq {

struct BoardBenchOptions {
  int players = 9500;
  int matches = 1000;         ///< Pairs made before the measured span, which poll no more.
  int processes = 0;          ///< 0: one server alone; N: N servers sharing Redis, all started here.
  int pollers = 8;            ///< Threads of clients, each with a kept connection to every server.
  double rate = 0;            ///< Polls a second of all pollers together; 0 as fast as they are answered.
  int seconds = 10;           ///< Measured.
  int listEvery = 100;        ///< One list of everybody or of 50 friends in so many requests.
  bool pictures = true;       ///< Players register with a picture; else without, as most do.
  std::vector<int> webPorts;  ///< Of servers already running, in place of starting them.
};

struct BoardBenchReport {
  int registered = 0, paired = 0;
  long polls = 0, lists = 0, errors = 0;
  double seconds = 0;
  double pollP50 = 0, pollP99 = 0;                 ///< Milliseconds.
  double everybodyP50 = 0, everybodyP99 = 0;       ///< Milliseconds.
  double friendsP50 = 0, friendsP99 = 0;           ///< Milliseconds.
  size_t everybodyBytes = 0, everybodyListed = 0;  ///< Of the last list of everybody.
  std::string firstError;

  std::string Text() const;
};

BoardBenchReport RunBoardBench(const BoardBenchOptions& options);

}  // namespace taviq

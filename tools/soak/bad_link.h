#pragma once

#include <cstdint>
#include <string>

namespace taviq {

struct BadLinkOptions {
  int matches = 5;
  int balls = 0;  ///< Of each match; 0 plays it to the result.
  uint64_t seed = 1;
  std::string drive;
  std::string server;
};

/// Two installations play an online match whose game-server links go through a relay that stops for a while and goes
/// on, and crawls by turns, never for as long as the limit of silence: both sides see every ball alike, and agree on
/// the result. Prints each match; true when all agreed.
bool AgreesThroughABadLink(const BadLinkOptions& options);

}  // namespace taviq

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "modes/challenges/challenge.h"

namespace taviq {

/// The classic challenge list: the server's if it answers, else the copy of its last answer, else the built-in one.
class ChallengeManager : public SingleTon<ChallengeManager> {
 public:
  /// Reads a list and makes its first challenge current. The built-in list stands in for a text that does not read.
  void InitChallengeData(std::string_view text);
  /// The challenge after the current one, and the first after the last. Null with an empty list.
  Challenge* NextChallenge();

  std::vector<Challenge> challenges;
  /// One of the list, or the daily task or friend's challenge being played.
  Challenge* currentChallenge = nullptr;
  bool isInitialized = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine GetChallenges();
};

}  // namespace taviq

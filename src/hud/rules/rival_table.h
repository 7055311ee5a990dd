#pragma once

#include <span>
#include <string>
#include <vector>

namespace taviq {

/// The player among four made-up rivals, whose scores are drawn at random.
class RivalTable {
 public:
  static constexpr const char* kPlayer = "YOU";

  struct Entry {
    bool IsPlayer() const { return name == kPlayer; }

    std::string name;
    int score = 0;
  };

  /// Draws the rivals.
  RivalTable();

  /// Every rival faces a ball. Each step of `difficulty` adds a tenth to his chance of three, four or six runs.
  void PlayBall(int playerScore, int difficulty);
  /// Every rival who is still in goes for a catch.
  void PlayCatch(int playerScore, std::span<const std::string> knockedOut);
  /// Best first. The player ranks above a rival with the same score.
  std::vector<Entry> Ranking() const;

 private:
  std::vector<Entry> entries;  ///< The player first.
};

}  // namespace taviq

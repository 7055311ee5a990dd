#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "hud/rules/rival_table.h"

namespace taviq {

/// One row of a `BotScoreCard`. Being struck off belongs to the row, whoever's name it shows.
class BotScoreCardItem : public Component {
 public:
  void UpdateInfo(const RivalTable::Entry& entry);
  void OpenOrCoseRec(bool isOpen);
  void BlockInfo();

  Color playerColor = colors::kGreen;
  Color rivalColor = colors::kWhite;
  bool isKnockedOut = false;
  std::string shownName;
};

/// A live leaderboard on which four rivals chase the player, harder as time goes by.
class BotScoreCard : public Component {
 public:
  /// One ball of the timer or dominator mode.
  void GenerateRandomData(int playerScore);
  /// One ball of the wicket-keeping game.
  void GenerateKeeperModeData(const std::vector<std::string>& knockedOut, int playerScore);
  /// Strikes off the lowest row that is left and returns its name; empty when none is left.
  std::string KickLastPlayer();
  /// Lets the rows lay themselves out, and then leaves them where they are.
  Routine DisableVerticalLayout();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ModifyAIDifficulty() { ++difficulty; }
  std::vector<BotScoreCardItem*> Rows() const;
  Routine DisplayRecords();
  Routine FoldRows(bool isOpen);

  std::optional<RivalTable> table;  ///< Drawn when the card first shows.
  int difficulty = 0;
};

}  // namespace taviq

#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// The strip along the bottom: who bats, the score, the overs, the two batsmen and the bowler.
class MatchInfoBarUI : public Component {
 public:
  void ResetData();
  /// `data` is the score, as "45/2".
  void UpdateScoreInfo(Nation nation, const std::string& data);
  /// `info` is the overs bowled, as "3.2". The players' lines follow too.
  void UpdateOversInfo(const std::string& info);

  /// "Overs:: 3.2 / 20.0"
  static std::string OversOfMatchText(const std::string& info);

 private:
  void OnCreate() override;
  void UpdatePlayers();
};

}  // namespace taviq

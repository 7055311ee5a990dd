#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

class ListItem;

/// The break after an innings, or after a day of a test match: the scorecards, the target and the way on. The side that
/// has just batted is still the batting side.
class SessionOverScreen : public MatchScreen {
 public:
  SessionOverScreen() : MatchScreen(UIScreenID::SessionOver) {}
  void OnClick(ui::Button& button) override;

  Ref<ListItem> batsmanList;
  Ref<ListItem> bowlersList;

 private:
  void OnEnable() override;
  void OnFrame() override;

  void ShowScorecards();
  void CheckForFollowOn();
  Routine PlayIngEndAudio();
  void Continue();
  void AgreeOnNextInnings();

  bool waitForTurnState = false;  ///< Online: the end of this innings has yet to be announced.
};

}  // namespace taviq

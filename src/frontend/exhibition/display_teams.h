#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Shows the sides of the next match in the images "TeamA" and "TeamB", each with a label "TeamName" below it.
class TeamsBanner : public Component {
 protected:
  void OnEnable() override;
};

/// The banner of the loading screen, seen only on the way to a match whose sides the menu has settled.
class DisplayTeams : public TeamsBanner {
 private:
  void OnStart() override;
};

/// In a stadium: its child "flag" flies for one of the two sides.
class FlagAnimation : public Component {
 private:
  void OnStart() override;
};

}  // namespace taviq

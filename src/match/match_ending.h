#pragma once

#include <optional>
#include <vector>

#include "framework/enums.h"

namespace taviq {

struct MatchCompletedEvent;

/// How a match of some mode is closed.
struct MatchEnding {
  GameCompleteType type = GameCompleteType::None;
  UIScreenID screen = UIScreenID::NONE;
  /// It can end in the middle of a ball or between two, and so has to start the way to its screen by itself.
  bool interruptsPlay = false;
};

/// For the current mode. None when the mode's challenge is missing.
std::optional<MatchEnding> CloseMatchOfMode();

/// What the user's side earns with this result.
std::vector<AchievementNames> ResultAchievements(const MatchCompletedEvent& result);

}  // namespace taviq

#pragma once

#include "framework/enums.h"

namespace taviq {

enum class ExtrasAction { Valid, Wide, LineNoball, ThirdUmpire };
enum class ScoreAction { NONE, Four, Six, OUT, NOTOUT };

/// What the umpire has to say about a ball: first the extras, then the score.
struct UmpireSignal {
  ExtrasAction extras = ExtrasAction::Valid;
  ScoreAction score = ScoreAction::NONE;
  /// How many gestures it takes; a no-ball is two, with its free hit.
  int weight = 0;
};

struct BallVerdict {
  BallType ballType = BallType::Valid;
  int batsmanRuns = 0;
  WicketType wicket = WicketType::None;
  bool wereStumpsBroken = false;
  /// Nobody is given out while he learns to bat.
  bool isBattingLesson = false;
};

UmpireSignal SignalFor(const BallVerdict& ball);

}  // namespace taviq

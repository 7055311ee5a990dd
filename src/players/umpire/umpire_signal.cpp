/*
 * Turns the facts of a ball into one extras signal and one score signal, counting gestures on the
 * way.
 */
#include "players/umpire/umpire_signal.h"

namespace taviq {

UmpireSignal SignalFor(const BallVerdict& ball) {
  UmpireSignal signal;
  if (ball.ballType != BallType::Valid) {
    signal.extras = ball.ballType == BallType::LegNoBall ? ExtrasAction::LineNoball : ExtrasAction::Wide;
    // Relies on the enum's order: Wide is 1 and LineNoball 2, so a four off a no-ball weighs 3.
    signal.weight = static_cast<int>(signal.extras);
  }
  const auto add = [&signal](ScoreAction score) {
    signal.score = score;
    ++signal.weight;
  };
  if (ball.batsmanRuns == 4) add(ScoreAction::Four);
  if (ball.batsmanRuns == 6) add(ScoreAction::Six);
  if (ball.wicket != WicketType::None) {
    if (!ball.isBattingLesson) add(ScoreAction::OUT);
  } else if (ball.wereStumpsBroken) {
    add(ScoreAction::NOTOUT);
  }
  return signal;
}

}  // namespace taviq

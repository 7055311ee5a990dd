/*
 * Reads wickets and runs out of a ball's record, words the ball for the over strip, and tracks
 * feats across deliveries. OverWatch::Add expects the balls in the order they were bowled, and
 * StartOver clears the figures of the over but leaves `wickets`, whose row may run on into the
 * next one.
 */
#include "match/records/over_watch.h"

#include "delivery/ball_data.h"

namespace taviq {
namespace {

constexpr int kHatTrick = 3;

bool IsNoBall(BallType type) { return type == BallType::LegNoBall || type == BallType::HighNoBall; }

bool IsBowlersWicket(const BallData& ball) {
  const WicketType wicket = WicketOf(ball);
  return wicket != WicketType::None && wicket != WicketType::Runout;
}

}  // namespace

WicketType WicketOf(const BallData& ball) { return ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None; }

int BatRunsOf(const BallData& ball) { return ball.scoreInfo ? ball.scoreInfo->playerScored : 0; }

bool IsBoundary(const BallData& ball) { return BatRunsOf(ball) == 4 || BatRunsOf(ball) == 6; }

std::string OverText(const BallData& ball) {
  if (!ball.scoreInfo) return {};
  const int total = ball.scoreInfo->TotalScore();
  const bool isWicket = WicketOf(ball) != WicketType::None;
  // The zero is dropped only for a wicket: a wicket without runs reads "W", one with a single run
  // "1W".
  std::string text = total == 0 && isWicket ? "" : std::to_string(total);
  if (total > 0 && ball.ballType != BallType::Wide) {
    if (ball.scoreInfo->byesType == ByesType::Bye) text += "b";
    if (ball.scoreInfo->byesType == ByesType::LegBye) text += "lb";
  }
  if (IsNoBall(ball.ballType)) text += "N";
  if (ball.ballType == BallType::Wide) text += "Wd";
  if (isWicket) text += "W";
  return text;
}

bool OverWatch::Add(const BallData& ball, bool isUserBowling) {
  if (ball.scoreInfo) runs += ball.scoreInfo->TotalScore();
  if (BatRunsOf(ball) == 6) ++sixesCount;
  hasBowlersWicket = hasBowlersWicket || IsBowlersWicket(ball);

  // A run-out, a no-ball, or a ball with 4 or 6 bat runs ends the row even if a wicket fell.
  const bool qualifies = IsBowlersWicket(ball) && !IsBoundary(ball) && !IsNoBall(ball.ballType);
  wickets = qualifies ? (wickets + 1) % kHatTrick : 0;
  // Leaves the user's own row untouched while someone else bowls.
  if (!isUserBowling) return false;
  wicketsCount = qualifies ? (wicketsCount + 1) % kHatTrick : 0;
  // The count goes 1, 2, 0, so 0 marks the third wicket. An ordinary ball leaves 0 as well, which
  // is why `qualifies` is checked too.
  return qualifies && wicketsCount == 0;
}

void OverWatch::StartOver() {
  wicketsCount = sixesCount = runs = 0;
  hasBowlersWicket = false;
}

}  // namespace taviq

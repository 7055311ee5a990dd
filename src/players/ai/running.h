#pragma once

#include <optional>

// How a computer batsman decides to run.

namespace taviq {

/// The chase as a batsman sees it when he is about to call.
struct ChaseView {
  int run = 1;                      ///< The run he would set off on; 1 is the first of the ball.
  float secondsToMakeGround = 0;    ///< Until he would be home at the other end.
  float secondsUntilBreak = 0;      ///< Until the ball could break the wicket at the end it goes back to.
  bool isBallDeep = false;          ///< It is fielded outside the ring.
  float fielderMetresFromBall = 0;  ///< From the man who goes for it to the ball; 0 once he has it.
  /// He has it in his hand, or has thrown it: what is left of the chase is plain to see.
  bool isFielded = false;
};

/// Whether the run is on. `misjudgement` is the seconds that he reads into the chase and that are not there. He wants
/// time to spare, the more for each run after the first while the ball is loose, and he goes for another only while
/// the ball is deep. A second wants its fielder still far from the ball; by the turn for a third he has it or nearly,
/// and the length of his throw tells.
bool IsRunOn(const ChaseView& chase, float misjudgement);

/// The chase of the ball in play, for a batsman who would set off on `run` with `metres` to go: the ball loose, in the
/// hand of the fielder who went for it, or thrown back by him. Empty when nobody went for the ball, or once it is
/// with the keeper or the bowler.
std::optional<ChaseView> ViewChase(int run, float metres);

/// Whether a computer striker turns down a single to leave the strike where his side wants it: with the one who would
/// face the next ball after the single the more on his guard as one of the tail, by more than `kFarmingGuard`, than the
/// one who would face it without. Off the last ball of the over the single keeps the strike; off any other it gives it
/// away.
inline constexpr float kFarmingGuard = 0.5f;
bool IsSingleRefused(float strikerGuard, float partnerGuard, bool isLastBallOfTheOver);

/// The computer striker's call on `run`, from where he stands `metres` from the other crease: how well he judges it
/// goes with his batting rating, and the more he risks with the bat the more he chances; in a test he takes only the
/// safe single. After a block he runs only on a call that is plain. With a tail-ender at one end, he turns down a
/// single that the ball's not going deep would leave at that, as `IsSingleRefused` has it.
bool IsComputerRunOn(int run, float metres, bool isAfterBlock = false);

}  // namespace taviq

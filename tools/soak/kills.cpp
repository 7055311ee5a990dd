/*
 * Plays an activity in child processes that kill themselves with SIGKILL, then launches the game
 * again on the same folder and compares what it kept with what was last seen. The `Witness`
 * outlives each child, so the next launch can check against it. Every launch first runs
 * `HasKeptAll` and, unless it only checks, goes on with `GoOnUntilKilled`.
 */
#include "soak/kills.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "soak/child.h"
#include "soak/errands.h"

namespace taviq {
namespace {

constexpr int kCpuSeconds = 300;
constexpr int kMostStepsPerLife = 2;
constexpr int kMostFramesAfterStep = 30;

/// What the player saw last. A kill cannot tear it, since the copy that is being written is never the one that counts.
class Witness {
 public:
  const Standing& Seen() const { return copies[current]; }
  void See(const Standing& standing) {
    copies[1 - current] = standing;
    // Switching comes after the copying: a kill between the two leaves `current` on the older
    // copy, which is whole.
    current = 1 - current;
  }

 private:
  Standing copies[2];
  std::atomic<int> current = 0;
};

/// As often within the next frame as within the next few hundred, wherever the game may be in one by then.
void KillSoon(RandomSource& chance) {
  constexpr float kShortestNanoseconds = 1e4f, kLongestNanoseconds = 5e8f;
  // Spreads the delay evenly over its orders of magnitude: a chance of 0 gives 10 µs, 0.5 about
  // 2.2 ms and 1 half a second, which stays below the full second that `tv_nsec` may not reach.
  const float delay = kShortestNanoseconds * std::pow(kLongestNanoseconds / kShortestNanoseconds, chance.Float());
  sigevent kill{};
  kill.sigev_notify = SIGEV_SIGNAL;
  kill.sigev_signo = SIGKILL;
  timer_t timer{};
  const itimerspec once{.it_value = {.tv_nsec = static_cast<long>(delay)}};
  // Without a timer it dies at once, so that the launch still ends in a kill.
  if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0) raise(SIGKILL);
}

bool HasKeptAll(Driver& game, Activity& activity, const Standing& seen) {
  if (files::Exists("preferences.db.damaged")) return game.Fail("the saves were damaged");
  if (!game.UntilScreen(UIScreenID::MainMenu)) return false;
  if (!activity.DoBooksBalance()) return game.Fail("coins and goods disagree");
  if (seen.isOver) return errands::HasCleanLog(game);
  if (!activity.Resume(game)) return false;
  // Balanced a second time because resuming may itself move coins or goods.
  if (!activity.DoBooksBalance()) return game.Fail("going on cost what had been paid for already");
  const Standing kept = activity.Observe();
  // Steps still in play may be lost: with 1 in play, seen step 10 allows a return at 9 but not at
  // 8. A later step passes too, since a kill can fall between the saving and the witness's look.
  // Scores are compared only at the same step.
  if (kept.step < seen.step - activity.StepsInPlay() || (kept.step == seen.step && kept.score != seen.score)) {
    return game.Fail(fmt::format("it had got to step {} with a score of {}, and came back at step {} with {}",
                                 seen.step, seen.score, kept.step, kept.score));
  }
  return errands::HasCleanLog(game);
}

/// Returns only on a failure.
bool GoOnUntilKilled(Driver& game, Activity& activity, Witness& witness, KillAt moment, uint64_t seed) {
  RandomSource chance(seed);
  int stepsLeft = chance.Int(1, kMostStepsPerLife + 1);
  int framesLeft = chance.Int(1, kMostFramesAfterStep);
  bool isArmed = false;
  // Starts from where the game came back, which may be behind the last sight, so that steps played
  // again count in this life.
  witness.See(activity.Observe());
  game.afterFrame = [&] {
    const Standing now = activity.Observe();
    // Must come before `See`, which would make the new step the known one.
    stepsLeft -= now.step > witness.Seen().step;
    // Between two stadiums the game has no standing to show.
    if (now.step >= witness.Seen().step || now.isOver) witness.See(now);
    if (stepsLeft > 0 && !now.isOver) return;
    // The frame that completes the last step counts as well: with `framesLeft` at 1 the kill comes
    // at its end.
    if (moment == KillAt::EndOfFrame && (--framesLeft == 0 || now.isOver)) raise(SIGKILL);
    // Arms one timer only, however many frames follow. Once the activity is over, the loop below
    // holds the game still until that timer fires.
    if (moment == KillAt::AnyMoment && !std::exchange(isArmed, true)) KillSoon(chance);
    while (now.isOver) pause();
  };
  while (activity.GoOn(game) && errands::HasCleanLog(game)) {
  }
  return false;
}

struct Installation {
  /// One launch, which checks what the last one left and then, unless that is all, goes on until it is killed.
  ChildEnd Live(ActivityKind doing, KillAt moment, uint64_t seed, bool onlyChecks) {
    // Changed here in the parent, since what a child changes in ordinary memory is lost with it.
    const bool isFirst = std::exchange(isNew, false);
    return RunInChild(kCpuSeconds, [&] {
      log::SetLevel(log::Level::Error);
      Driver game({.engine = {.dataFolder = folder.path, .seed = seed, .unixTime = errands::kTrialTime},
                   .offline = moment == KillAt::EndOfFrame});
      const std::unique_ptr<Activity> activity = Activity::Of(doing);
      if (isFirst) activity->Prepare();
      return errands::Explain(game, HasKeptAll(game, *activity, witness->Seen()) &&
                                        (onlyChecks || GoOnUntilKilled(game, *activity, *witness, moment, seed)));
    });
  }

  ScratchFolder folder;
  Shared<Witness> witness;
  bool isNew = true;
};

}  // namespace

// Stays on one installation until its activity is over or the count is reached, then checks it in
// a launch without a kill. With a count of 5 and an activity over after 3 kills, a second
// installation takes the other 2. A launch that ends in any way but the expected one stops the
// trial.
bool SurvivesKills(ActivityKind doing, KillAt moment, int count, uint64_t seed) {
  RandomSource chance(seed);
  const auto nextSeed = [&] { return chance.Int(1, 1 << 30); };
  int kills = 0;
  bool isSound = true;
  while (isSound && kills < count) {
    Installation installation;
    do {
      isSound = installation.Live(doing, moment, nextSeed(), false) == ChildEnd::Killed;
    } while (isSound && ++kills < count && !installation.witness->Seen().isOver);
    isSound = isSound && installation.Live(doing, moment, nextSeed(), true) == ChildEnd::Passed;
  }
  fmt::print("{}: {} after {} kills\n", EnumName(doing), isSound ? "nothing lost" : "FAILED", kills);
  return isSound;
}

}  // namespace taviq

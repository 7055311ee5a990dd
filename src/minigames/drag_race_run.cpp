/*
 * Simulates the race without touching the scene. `Race::Update` cuts each frame into short steps;
 * before the green they only rev the bikes, and after it they run every bike down the strip until
 * all have a finish time. `Runner` holds the physics of one bike, and `RivalPlan` decides when a
 * computer racer moves and shifts. Runner `i` belongs to rival `i - 1` throughout, since the
 * player is runner 0. Places and the new rank are derived from the finish times on request.
 */
#include "minigames/drag_race_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "minigames/drag_race_rules.h"

namespace taviq::drag_race {
namespace {

// The longest step of the simulation. Small steps keep the outcome nearly the same at different
// frame rates; a frame of 1/60 s takes about four.
constexpr float kStepSeconds = 1.f / 240;
constexpr std::array<float, kGears> kGearTops{0.34f, 0.5f, 0.66f, 0.83f, 1};
/// Torque against revs, as a part of the peak.
constexpr std::array<Vec2, 5> kTorque{{{0, 0.45f}, {0.3f, 0.62f}, {0.7f, 0.95f}, {0.85f, 1}, {1, 0.86f}}};
/// The clutch holds the revs at least this high while first gear takes up the drive.
constexpr float kClutchRevs = 0.5f;
constexpr float kCoastDrag = 0.6f;   ///< m/s² lost while no gear drives.
constexpr float kWeakDrive = 0.45f;  ///< Of the drive left in a bogged or spinning start.
constexpr float kAirDrag = 0.5f;     ///< Of the drive that the air takes at top speed.
constexpr float kRevsUp = 0.75f;     ///< A second with the throttle open, before the green.
constexpr float kRevsDown = 0.55f;   ///< A second with it shut.
constexpr float kBogSeconds = 2.5f;  ///< Of weak drive for each part of the redline below a clean start.
constexpr float kSpinSeconds = 5;    ///< Likewise above it, with no grip at all.
constexpr float kGripSpare = 1.3f;   ///< A perfectly gripping tyre still spins a little.
constexpr float kBraking = 9;        ///< m/s², after the finish.

// Straight lines between the points of `kTorque`, which must stay sorted by revs. At 0.5 revs,
// halfway from 0.3 to 0.7, it gives 0.785.
float Torque(float revs) {
  revs = std::clamp(revs, 0.f, 1.f);
  for (size_t i = 1; i < kTorque.size(); ++i)
    if (revs <= kTorque[i].x)
      return Lerp(kTorque[i - 1].y, kTorque[i].y, (revs - kTorque[i - 1].x) / (kTorque[i].x - kTorque[i - 1].x));
  return kTorque.back().y;
}

// Rank 10 gives 0 and rank 1 gives 1; a rank beyond 10 also clamps to 0.
float Skill(int rank) { return std::clamp(static_cast<float>(kRanks - rank) / (kRanks - 1), 0.f, 1.f); }

}  // namespace

// The first bike gets 64 m/s, a pull of 8.5 and a grip of 0.6; the last gets 79 m/s, 10 and 0.2,
// so its power comes with a harder launch.
Machine Machine::Of(int bikeIndex) {
  const Vec3 stats = Bikes()[std::clamp(bikeIndex, 0, kBikes - 1)].stats;
  return {.topSpeed = 52 + 30 * stats.x, .pull = 7 + 6 * stats.y, .grip = stats.z};
}

Launch LaunchOf(float revs) {
  return revs < kLaunchLow ? Launch::Bogged : revs > kLaunchHigh ? Launch::Spun : Launch::Perfect;
}

// Revs of 0.45 cost 0.25 s of weak drive. At the redline with a grip of 0.6 the cost is 0.2 * 5 *
// 0.7, or 0.7 s.
float LaunchPenaltySeconds(float revs, float grip) {
  if (revs < kLaunchLow) return (kLaunchLow - revs) * kBogSeconds;
  if (revs > kLaunchHigh) return (revs - kLaunchHigh) * kSpinSeconds * (kGripSpare - std::clamp(grip, 0.f, 1.f));
  return 0;
}

Shift ShiftOf(float revs) {
  if (revs < kGoodShift) return Shift::Early;
  if (revs < kPerfectShift) return Shift::Good;
  return revs <= kLateShift ? Shift::Perfect : Shift::Late;
}

float ShiftSeconds(Shift shift) {
  switch (shift) {
    case Shift::Perfect:
      return 0.12f;
    case Shift::Early:
      return 0.35f;
    default:
      return 0.25f;
  }
}

float GearTop(int gear) { return kGearTops[std::clamp(gear, 1, kGears) - 1]; }

// ---- Runner

void Runner::Rev(float seconds, bool throttle) {
  revs = std::clamp(revs + (throttle ? kRevsUp : -kRevsDown) * seconds, kIdleRevs, 1.f);
}

// `clock` is the time since the green at the start of this step, which the finish time below
// builds on.
void Runner::Run(float seconds, float clock, float length) {
  // Past the line the rider sits up and brakes; the time is taken.
  if (finishSeconds) {
    speed = std::max(speed - kBraking * seconds, 0.f);
    distance += speed * seconds;
    revs = std::max(revs - kRevsDown * seconds, kIdleRevs);
    return;
  }
  const float top = machine.topSpeed * GearTop(gear);
  float acceleration = -kCoastDrag;
  if (noDriveLeft <= 0) {
    // Higher gears pull less: fifth has about 0.58 of first gear's pull.
    const float pull = machine.pull * std::sqrt(GearTop(1) / GearTop(gear));
    const float air = 1 - kAirDrag * (speed / machine.topSpeed) * (speed / machine.topSpeed);
    acceleration = pull * Torque(revs) * air * (weakDriveLeft > 0 ? kWeakDrive : 1);
  }
  noDriveLeft = std::max(noDriveLeft - seconds, 0.f);
  weakDriveLeft = std::max(weakDriveLeft - seconds, 0.f);
  const float before = distance;
  // At the redline the limiter cuts the drive, and the bike goes no faster in this gear.
  speed = std::clamp(speed + acceleration * seconds, 0.f, top);
  distance += speed * seconds;
  // The revs follow from the speed and the gear. In first they are held at 0.5, so a standing bike
  // still gets 0.785 of its peak torque.
  revs = std::clamp(speed / top, gear == 1 ? kClutchRevs : kIdleRevs, 1.f);
  topSpeedSeen = std::max(topSpeedSeen, speed);
  // The crossing is placed within the step: going from 399.9 to 400.1 on a strip of 400 adds half
  // the step. This separates bikes that finish in the same one.
  if (distance >= length) finishSeconds = clock + seconds * (length - before) / std::max(distance - before, 1e-6f);
}

std::optional<Shift> Runner::UpShift() {
  if (gear >= kGears || noDriveLeft > 0 || finishSeconds) return std::nullopt;
  // Judged before the gear changes, because the revs are then recomputed for the new one: 0.9 in
  // first becomes 0.612 in second.
  const Shift shift = ShiftOf(revs);
  ++gear;
  noDriveLeft = ShiftSeconds(shift);
  revs = std::max(speed / (machine.topSpeed * GearTop(gear)), kIdleRevs);
  return shift;
}

// ---- Rivals

RivalPlan RivalPlan::For(int rank, RandomSource& chance) {
  // Rank 1 launches at 0.62 to 0.78, always inside the clean range, while rank 10 launches at 0.42
  // to 0.58 and often bogs down. The draws are made in the order written, so the same seed gives
  // the same plans.
  const float skill = Skill(rank);
  return {.rank = rank,
          .bike = std::clamp((kRanks - rank) / 2, 0, kBikes - 1),
          .launchRevs = 0.5f + 0.2f * skill + chance.Float(-0.08f, 0.08f),
          .shiftRevs = 0.8f + 0.12f * skill + chance.Float(-0.04f, 0.04f),
          .reactionSeconds = 0.35f - 0.2f * skill + chance.Float(0, 0.1f)};
}

// With four lanes, rank 11 meets 10, 9 and 8, and rank 2 meets 1, 3 and 4. Even a single lane
// gives one rival.
std::vector<int> RivalsOf(int rank, int lanes) {
  const int wanted = std::clamp(lanes - 1, 1, kRanks - 1);
  rank = std::clamp(rank, 1, kRanks + 1);
  std::vector<int> ranks;
  for (int above = rank - 1; above >= 1 && std::ssize(ranks) < wanted; --above) ranks.push_back(above);
  for (int below = rank + 1; below <= kRanks && std::ssize(ranks) < wanted; ++below) ranks.push_back(below);
  return ranks;
}

// ---- Race

Race::Race(int playerBike, int playerRank, int lanes, float length, uint64_t seed)
    : length(length), playerRank(std::max(playerRank, 1)) {
  RandomSource chance(seed);
  runners.push_back({.machine = Machine::Of(playerBike)});
  for (const int rank : RivalsOf(playerRank, lanes)) {
    rivals.push_back(RivalPlan::For(rank, chance));
    runners.push_back({.machine = Machine::Of(rivals.back().bike)});
  }
}

int Race::LightsLit() const {
  if (phase == Phase::Staging) return 0;
  if (phase != Phase::Countdown) return 3;
  return std::clamp(1 + static_cast<int>((clock - kStagingSeconds) / kLightSeconds), 1, 3);
}

// Sets the launch along with the phase, so a green race always has one. Rivals are charged for
// their planned revs, as their real ones waver around that target.
void Race::Start() {
  phase = Phase::Running;
  Runner& player = runners.front();
  launch = LaunchOf(player.revs);
  player.weakDriveLeft = LaunchPenaltySeconds(player.revs, player.machine.grip);
  for (size_t i = 1; i < runners.size(); ++i)
    runners[i].weakDriveLeft = LaunchPenaltySeconds(rivals[i - 1].launchRevs, runners[i].machine.grip);
}

void Race::Update(float seconds, bool throttle) {
  for (float left = seconds; left > 0; left -= kStepSeconds) {
    const float step = std::min(left, kStepSeconds);
    if (!IsGreen()) {
      runners.front().Rev(step, throttle);
      // The rival opens the throttle below its target and shuts it above, which holds the revs
      // close to the plan.
      for (size_t i = 1; i < runners.size(); ++i) runners[i].Rev(step, runners[i].revs < rivals[i - 1].launchRevs);
      clock += step;
      if (phase == Phase::Staging && clock >= kStagingSeconds) phase = Phase::Countdown;
      if (clock >= kStagingSeconds + 3 * kLightSeconds) Start();
      // Once `Start` has run, the steps left in this frame already belong to the race, so a slow
      // frame loses no time at the green.
      continue;
    }
    const float since = Clock();
    runners.front().Run(step, since, length);
    for (size_t i = 1; i < runners.size(); ++i) {
      Runner& rival = runners[i];
      const RivalPlan& plan = rivals[i - 1];
      // A rival that has not reacted stands still, and its weak drive does not run down meanwhile.
      if (since < plan.reactionSeconds) continue;
      if (rival.revs >= plan.shiftRevs) rival.UpShift();
      rival.Run(step, since, length);
    }
    clock += step;
    if (std::ranges::all_of(runners, [](const Runner& runner) { return runner.finishSeconds.has_value(); }))
      phase = Phase::Finished;
  }
}

std::optional<Shift> Race::UpShift() {
  if (phase != Phase::Running) return std::nullopt;
  return runners.front().UpShift();
}

std::vector<int> Race::FinishOrder() const {
  std::vector<int> order(runners.size());
  std::iota(order.begin(), order.end(), 0);
  // A runner without a time sorts after all that have one, and among equals the greater distance
  // comes first. A full tie keeps the runners' order, which favours the player.
  const auto key = [&](int i) {
    const Runner& runner = runners[i];
    return std::pair(runner.finishSeconds.value_or(std::numeric_limits<float>::max()), -runner.distance);
  };
  std::ranges::stable_sort(order, [&](int a, int b) { return key(a) < key(b); });
  return order;
}

int Race::PlayerPlace() const {
  const std::vector<int> order = FinishOrder();
  return static_cast<int>(std::ranges::find(order, 0) - order.begin()) + 1;
}

int Race::RankAfter() const {
  int rank = playerRank;
  const std::vector<int> order = FinishOrder();
  // Only rivals behind the player count, and `min` ignores those ranked worse: rank 7 that beats 6
  // and 4 but loses to 5 becomes 4.
  for (auto behind = std::ranges::find(order, 0) + 1; behind != order.end(); ++behind)
    rank = std::min(rank, rivals[*behind - 1].rank);
  return rank;
}

}  // namespace taviq::drag_race

/*
 * Steps the drag race model at 60 frames a second, with no game around it, and checks the lights,
 * the launch, the gears and the ranking. The player is the first runner in a Race; Ride works the
 * throttle and shifts for him until the race is finished, while the race moves the rivals itself.
 * A lower rank number is a better place.
 */
#include "minigames/drag_race_run.h"

#include <gtest/gtest.h>

namespace taviq::drag_race {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr float kStrip = 402;

/// Rides the player's bike as a player would: feathers the throttle to hold `launchRevs` until the green, then
/// shifts up at `shiftRevs`. Returns the shifts judged.
std::vector<Shift> Ride(Race& race, float launchRevs, float shiftRevs) {
  std::vector<Shift> shifts;
  // The cap of 3600 frames is one minute of racing, so a race that cannot finish still ends the
  // loop; the callers check for the finish.
  for (int frame = 0; race.CurrentPhase() != Race::Phase::Finished && frame < 60 * 60; ++frame) {
    const Runner& player = race.Runners().front();
    // A refused shift gives no value and is left out, so the list holds one entry per gear
    // changed.
    if (race.IsGreen() && player.revs >= shiftRevs)
      if (const std::optional<Shift> shift = race.UpShift()) shifts.push_back(*shift);
    race.Update(kFrame, player.revs < launchRevs);
  }
  return shifts;
}

TEST(DragRaceRun, TheLightsCountDownAndNothingMovesBeforeTheGreen) {
  Race race(0, 10, 2, kStrip, 1);
  // The sum is the time since the race was made. Update only moves forward, so the calls must ask
  // for rising times; an earlier one changes nothing.
  const auto lightsAt = [&](float seconds) {
    while (race.Clock() + kStagingSeconds + 3 * kLightSeconds < seconds) race.Update(kFrame, true);
    return race.LightsLit();
  };
  EXPECT_EQ(race.LightsLit(), 0);
  EXPECT_FALSE(race.UpShift()) << "no gear to change before the start";
  EXPECT_EQ(lightsAt(1.4f), 0);
  EXPECT_EQ(lightsAt(1.6f), 1);
  EXPECT_EQ(lightsAt(2.6f), 2);
  EXPECT_EQ(lightsAt(3.6f), 3);
  EXPECT_FALSE(race.IsGreen());
  EXPECT_FLOAT_EQ(race.Runners().front().revs, 1) << "the throttle was held all along";
  for (const Runner& runner : race.Runners()) EXPECT_EQ(runner.distance, 0);
  // The held throttle has the revs at 1 as the green comes, above the 0.95 that already spins the
  // wheel.
  lightsAt(4.55f);
  EXPECT_TRUE(race.IsGreen());
  EXPECT_EQ(race.PlayerLaunch(), Launch::Spun);
  EXPECT_GT(race.Runners().front().distance, 0);
}

TEST(DragRaceRun, ShiftsAndLaunchesAreJudgedByTheRevs) {
  // The revs 0.74 and 0.75 lie either side of the limit between early and good; the other limits
  // are only bracketed.
  for (const auto& [revs, shift] : {std::pair{0.5f, Shift::Early},
                                    {0.74f, Shift::Early},
                                    {0.75f, Shift::Good},
                                    {0.86f, Shift::Good},
                                    {0.9f, Shift::Perfect},
                                    {0.97f, Shift::Perfect},
                                    {0.99f, Shift::Late},
                                    {1.f, Shift::Late}})
    EXPECT_EQ(ShiftOf(revs), shift) << revs;
  EXPECT_LT(ShiftSeconds(Shift::Perfect), ShiftSeconds(Shift::Good));
  EXPECT_LT(ShiftSeconds(Shift::Good), ShiftSeconds(Shift::Early));

  for (const auto& [revs, launch] :
       {std::pair{0.2f, Launch::Bogged}, {0.6f, Launch::Perfect}, {0.8f, Launch::Perfect}, {0.95f, Launch::Spun}})
    EXPECT_EQ(LaunchOf(revs), launch) << revs;
  EXPECT_EQ(LaunchPenaltySeconds(0.7f, 0.2f), 0);
  EXPECT_GT(LaunchPenaltySeconds(1, 0.2f), LaunchPenaltySeconds(1, 0.6f)) << "grip saves a spinning start";
}

TEST(DragRaceRun, AGearHoldsTheBikeAtItsRedlineAndTheTopGearIsTheLast) {
  Race race(0, 10, 2, kStrip, 1);
  Ride(race, 0.7f, 2);  // never shifts
  const Runner& player = race.Runners().front();
  ASSERT_TRUE(player.finishSeconds) << "the limiter slows the bike but never stops it";
  EXPECT_EQ(player.gear, 1);
  EXPECT_NEAR(player.topSpeedSeen, player.machine.topSpeed * GearTop(1), 0.01f);

  Runner alone{.machine = Machine::Of(4)};
  for (int gear = 1; gear < kGears; ++gear) {
    EXPECT_TRUE(alone.UpShift());
    EXPECT_FALSE(alone.UpShift()) << "one change at a time";
    // Clearing the pause by hand ends the change without stepping time, so the next gear can be
    // asked for.
    alone.noDriveLeft = 0;
  }
  EXPECT_FALSE(alone.UpShift());
  EXPECT_EQ(alone.gear, kGears);
}

TEST(DragRaceRun, TheFinishOrderFollowsTheRidingAndTheRankClimbsOnlyPastARivalBeaten) {
  struct Case {
    const char* what;
    int bike, rank, lanes;
    float launchRevs, shiftRevs;
    int place, rankAfter;
  };
  // On two lanes rank 10 meets 9. With four lanes rank 6 meets 5, 4 and 3: first place takes 3,
  // while third place beats one rival and takes 5.
  for (const Case& c : {
           Case{"clean start and perfect shifts beat the next racer up", 0, 10, 2, 0.7f, 0.9f, 1, 9},
           Case{"a bogged start and early shifts lose to him", 0, 10, 2, 0.2f, 0.6f, 2, 10},
           Case{"the champion's bike is out of reach of the first bike", 0, 2, 2, 0.7f, 0.9f, 2, 2},
           Case{"with the best bike the champion falls", 4, 2, 2, 0.7f, 0.9f, 1, 1},
           Case{"beating all three rivals takes the best of their ranks", 2, 6, 4, 0.7f, 0.9f, 1, 3},
           Case{"beating one of three takes only its rank", 1, 6, 4, 0.7f, 0.9f, 3, 5},
       }) {
    Race race(c.bike, c.rank, c.lanes, kStrip, 7);
    const std::vector<Shift> shifts = Ride(race, c.launchRevs, c.shiftRevs);
    ASSERT_EQ(race.CurrentPhase(), Race::Phase::Finished) << c.what;
    EXPECT_EQ(shifts.size(), kGears - 1u) << c.what;
    EXPECT_EQ(race.PlayerPlace(), c.place) << c.what;
    EXPECT_EQ(race.RankAfter(), c.rankAfter) << c.what;
    const std::vector<int> order = race.FinishOrder();
    ASSERT_EQ(order.size(), static_cast<size_t>(c.lanes)) << c.what;
    for (size_t i = 1; i < order.size(); ++i)
      EXPECT_LT(race.Runners()[order[i - 1]].finishSeconds, race.Runners()[order[i]].finishSeconds) << c.what;
  }
}

TEST(DragRaceRun, TheRivalsAreTheRacersJustAboveThePlayer) {
  // Racers are taken upward from the player, then from below once the top is reached: rank 2 on
  // four lanes meets 1, 3 and 4. Ranks 0 and 11 lie off the table and still get a rival, and one
  // lane gives one as two do.
  for (const auto& [rank, lanes, rivals] : {std::tuple{10, 2, std::vector{9}},
                                            {11, 2, {10}},
                                            {1, 2, {2}},
                                            {0, 2, {2}},
                                            {5, 4, {4, 3, 2}},
                                            {2, 4, {1, 3, 4}},
                                            {7, 1, {6}}})
    EXPECT_EQ(RivalsOf(rank, lanes), rivals) << rank << " on " << lanes;
}

}  // namespace
}  // namespace taviq::drag_race

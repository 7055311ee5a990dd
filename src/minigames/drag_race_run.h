#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

// The race itself: a countdown, then bikes flat out down the strip, each shifting up through its gears, until every
// one of them is over the line. Distances are metres from the start line, speeds m/s, revs a fraction of the
// redline, times seconds.
namespace taviq::drag_race {

inline constexpr int kGears = 5;
inline constexpr int kRanks = 10;  ///< The racers of the ranking panel; the player starts below them.

inline constexpr float kStagingSeconds = 1.5f;  ///< Before the first light, for the revs to be set.
inline constexpr float kLightSeconds = 1;       ///< Each of the three ambers.
inline constexpr float kIdleRevs = 0.2f;

/// The revs at the green that give a clean start: below it bogs down, above it spins the tyre.
inline constexpr float kLaunchLow = 0.55f, kLaunchHigh = 0.8f;
/// The revs at a shift: below `kGoodShift` it is early, from `kPerfectShift` to `kLateShift` perfect, above late.
inline constexpr float kGoodShift = 0.75f, kPerfectShift = 0.87f, kLateShift = 0.97f;

TAVIQ_ENUM(Launch, Perfect, Bogged, Spun);
TAVIQ_ENUM(Shift, Early, Good, Perfect, Late);

/// What a bike can do, from its three stats of the menu.
struct Machine {
  static Machine Of(int bikeIndex);

  float topSpeed = 60;  ///< m/s, in top gear at the redline.
  float pull = 8;       ///< Peak acceleration, m/s², in first gear.
  float grip = 0.5f;    ///< 0..1: how little the tyre spins at a launch with too many revs.
};

/// How well a launch with these revs goes, and how long it costs power.
Launch LaunchOf(float revs);
float LaunchPenaltySeconds(float revs, float grip);
Shift ShiftOf(float revs);
/// Seconds without drive while the gear changes.
float ShiftSeconds(Shift shift);
/// The top of each gear as a part of the top speed.
float GearTop(int gear);

/// One bike on the strip.
struct Runner {
  Machine machine;
  float distance = 0;
  float speed = 0;
  float revs = kIdleRevs;
  int gear = 1;
  float noDriveLeft = 0;    ///< Of a gear change.
  float weakDriveLeft = 0;  ///< Of a bogged or spinning start.
  float topSpeedSeen = 0;
  std::optional<float> finishSeconds;  ///< From the green.

  /// Revs before the green, with the throttle open or shut.
  void Rev(float seconds, bool throttle);
  /// Flat out down the strip, and braking once over the line at `length`.
  void Run(float seconds, float clock, float length);
  /// Up one gear; none from the top gear or while a change is under way.
  std::optional<Shift> UpShift();
};

/// How a computer racer rides, by its rank: the better ranked, the better the bike and the closer to perfect.
struct RivalPlan {
  static RivalPlan For(int rank, RandomSource& chance);

  int rank = kRanks;
  int bike = 0;
  float launchRevs = 0.6f;
  float shiftRevs = 0.85f;
  float reactionSeconds = 0.3f;  ///< After the green, before the rival moves.
};

/// The ranks of the racers that a player of `rank` meets on a strip of so many lanes: those just above, or below at
/// the top.
std::vector<int> RivalsOf(int rank, int lanes);

/// A whole race. Runner 0 is the player's.
class Race {
 public:
  enum class Phase { Staging, Countdown, Running, Finished };

  Race(int playerBike, int playerRank, int lanes, float length, uint64_t seed);

  void Update(float seconds, bool throttle);
  /// The player's shift; none unless the race is running.
  std::optional<Shift> UpShift();

  Phase CurrentPhase() const { return phase; }
  /// Ambers lit, 0 to 3, until the green.
  int LightsLit() const;
  bool IsGreen() const { return phase == Phase::Running || phase == Phase::Finished; }
  /// Since the green; negative before it.
  float Clock() const { return clock - kStagingSeconds - 3 * kLightSeconds; }
  float Length() const { return length; }

  const std::vector<Runner>& Runners() const { return runners; }
  const std::vector<RivalPlan>& Rivals() const { return rivals; }  ///< Of runners 1 on.
  std::optional<Launch> PlayerLaunch() const { return launch; }

  /// Runners by finish, those still running last in their order on the strip.
  std::vector<int> FinishOrder() const;
  /// 1 for first.
  int PlayerPlace() const;
  /// The best rank of a rival the player beat, when better than the player's own.
  int RankAfter() const;

 private:
  void Start();

  Phase phase = Phase::Staging;
  float clock = 0;
  float length;
  int playerRank;
  std::vector<Runner> runners;
  std::vector<RivalPlan> rivals;
  std::optional<Launch> launch;
};

}  // namespace taviq::drag_race

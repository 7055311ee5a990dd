#include "players/ai/aiming.h"

#include <algorithm>
#include <vector>

#include "delivery/rules/flight.h"

namespace taviq {
namespace {

/// Shares in percent, of which the last takes whatever the others leave.
template <class T, size_t N>
T Pick(const std::array<std::pair<T, int>, N>& shares, int roll) {
  for (const auto& [value, percent] : shares) {
    if (roll < percent) return value;
    roll -= percent;
  }
  return shares.back().first;
}

const Vec3& At(const GridCells& cells, GridPos cell) { return cells[static_cast<int>(cell)]; }

/// The grid as it will stand once the striker has taken guard for a ball that reaches him at `ballX`.
GridCells GridForBallAt(float ballX, const AimingView& view) {
  const float centre = GuardX(ballX, view.stumpsX, view.isLeftHanded) + view.gridToGuard;
  const float shift = centre - At(view.cells, GridPos::GOOD_STRAIGHT).x;
  GridCells cells = view.cells;
  for (Vec3& cell : cells) cell.x += shift;
  return cells;
}

Vec3 AtTheGrid(Vec3 marker, const AimingView& view) {
  const auto plan = flight::Delivery::Plan(view.release, marker, view.pace, view.swing, view.friction);
  return plan.PositionAfterPitching(plan.TimeFromPitchTo(At(view.cells, GridPos::GOOD_STRAIGHT).z));
}

/// Metres from the middle of the grid to aim at for a line named as for a right-hander, `across` 0 to 1 within it.
float OffsetFor(BallDirection worldLine, bool isWideOnTheLeft, float halfColumn, float across) {
  // The middle column reaches one and a half half-columns out, the outer ones three, and beyond is wide.
  const auto within = [&](float from, float to) { return halfColumn * (from + (to - from) * across); };
  switch (worldLine) {
    case BallDirection::OFF:
      return -within(1.6f, 2.9f);
    case BallDirection::LEG:
      return within(1.6f, 2.9f);
    case BallDirection::WIDE:
      return (isWideOnTheLeft ? -1.0f : 1.0f) * within(3.3f, 4.6f);
    default:
      return within(-1.4f, 1.4f);
  }
}

}  // namespace

DeliveryAim DrawAim(BowlerClass bowler, bool isLongForm, bool isAtTheDeath, int lengthRoll, int lineRoll) {
  using enum BallLength;
  using Lengths = std::array<std::pair<BallLength, int>, 3>;
  using Lines = std::array<std::pair<BallDirection, int>, 4>;
  const bool isSpinner = bowler == BowlerClass::Spin;
  const bool isDeath = isAtTheDeath && !isLongForm;
  const Lengths lengths = isSpinner ? Lengths{{{FULL_LENGTH, isDeath ? 50 : 35}, {SHORT_LENGTH, 0}, {GOOD_LENGTH, 65}}}
                          : isLongForm ? Lengths{{{FULL_LENGTH, 12}, {SHORT_LENGTH, 16}, {GOOD_LENGTH, 72}}}
                          : isDeath    ? Lengths{{{FULL_LENGTH, 50}, {SHORT_LENGTH, 22}, {GOOD_LENGTH, 28}}}
                                       : Lengths{{{FULL_LENGTH, 26}, {SHORT_LENGTH, 24}, {GOOD_LENGTH, 50}}};
  constexpr BallDirection kWide = BallDirection::WIDE, kLeg = BallDirection::LEG, kOff = BallDirection::OFF,
                          kStraight = BallDirection::STRAIGHT;
  const Lines lines = isLongForm ? Lines{{{kWide, 2}, {kLeg, 4}, {kOff, 58}, {kStraight, 36}}}
                      : isDeath  ? Lines{{{kWide, 3}, {kLeg, 10}, {kOff, 32}, {kStraight, 55}}}
                                 : Lines{{{kWide, 3}, {kLeg, 12}, {kOff, 42}, {kStraight, 43}}};
  return {Pick(lengths, lengthRoll), Pick(lines, lineRoll)};
}

DeliveryAim CellReached(Vec3 marker, const AimingView& view) {
  const Vec3 atTheGrid = AtTheGrid(marker, view);
  const GridCells cells = GridForBallAt(atTheGrid.x, view);
  const BallDirection line = LineAt(cells, atTheGrid.x);
  return {LengthAt(cells, atTheGrid.y), view.isLeftHanded ? MirrorLine(line) : line};
}

Vec3 MarkerFor(const DeliveryAim& aim, const AimingView& view, float across, float along) {
  constexpr int kLengthsTried = 64;
  constexpr int kSettlingRounds = 3;
  // The length: of the pitching points along the pitch, those from which the ball reaches the striker at that height.
  std::vector<float> lengths;
  for (int i = 0; i <= kLengthsTried; ++i) {
    const float z = view.markerZ.At(static_cast<float>(i) / kLengthsTried);
    if (LengthAt(view.cells, AtTheGrid({view.stumpsX, 0, z}, view).y) == aim.length) lengths.push_back(z);
  }
  const float z = lengths.empty() ? view.markerZ.At(along)
                                  : lengths[std::min(lengths.size() - 1, static_cast<size_t>(along * lengths.size()))];

  // The line: he takes guard for the ball, and the grid goes with him.
  const Vec3 middle = At(view.cells, GridPos::GOOD_STRAIGHT), left = At(view.cells, GridPos::GOOD_LEFT);
  const BallDirection worldLine = view.isLeftHanded ? MirrorLine(aim.line) : aim.line;
  const float offset = OffsetFor(worldLine, !view.isLeftHanded, (middle.x - left.x) / 2, across);
  float ballX = view.stumpsX + view.gridToGuard + offset;
  for (int round = 0; round < kSettlingRounds; ++round)
    ballX = GuardX(ballX, view.stumpsX, view.isLeftHanded) + view.gridToGuard + offset;

  // Where the ball passes the grid moves evenly with the marker's x.
  const float from = AtTheGrid({view.stumpsX, 0, z}, view).x;
  const float perMetre = AtTheGrid({view.stumpsX + 1, 0, z}, view).x - from;
  const float x = perMetre != 0 ? view.stumpsX + (ballX - from) / perMetre : view.stumpsX;
  return {std::clamp(x, view.markerX.min, view.markerX.max), 0, std::clamp(z, view.markerZ.min, view.markerZ.max)};
}

}  // namespace taviq

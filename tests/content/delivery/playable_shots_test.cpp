/*
 * Asks the table of playable strokes two things: whether the strokes of the game can be played to
 * the cells where a cricketer would play them, and whether a swipe or a cell ever leaves the
 * batter with too little. Both parts query the one PlayableShots found on the object that
 * AddDelivery returns for a bare "Ground", so no match has to run.
 */
#include "delivery/batting/playable_shots.h"

#include <gtest/gtest.h>

#include "content/delivery/delivery_objects.h"
#include "delivery/game_mechanics.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"

namespace taviq::content {
namespace {

TEST(PlayableShots, EveryStrokeMeetsTheBallsThatACricketerPlaysItTo) {
  using enum SwipeDirection;
  using enum GridPos;
  Engine engine;
  const PlayableShots& shots = *AddDelivery(SceneObject::Create("Ground")).Object().Get<PlayableShots>();
  // A swipe may stand in several entries, as UpRight does for the sweep and for the glance. The
  // text serves only to name the lost stroke in a failure.
  const struct {
    SwipeDirection swipe;
    std::vector<GridPos> cells;
    std::string_view strokes;
  } kStrokes[] = {
      {Up, {SHORT_LEFT, SHORT_STRAIGHT, SHORT_RIGHT, GOOD_STRAIGHT, FULL_STRAIGHT}, "the duck and the blocks"},
      {Upleft, {FULL_LEFT, FULL_STRAIGHT}, "the reverse sweep"},
      {UpRight, {FULL_STRAIGHT, FULL_RIGHT}, "the sweep"},
      {UpRight, {GOOD_STRAIGHT, GOOD_RIGHT, SHORT_RIGHT}, "the glance, the scoop and the hook"},
      {Upleft, {SHORT_LEFT, GOOD_LEFT}, "the late cut and the upper cut"},
      {Left, {SHORT_LEFT, GOOD_LEFT, FULL_LEFT}, "the cut and the square drive"},
      {DownLeft, {GOOD_LEFT, FULL_LEFT, FULL_STRAIGHT}, "the punch and the drive through the covers"},
      {Down, {GOOD_STRAIGHT, FULL_STRAIGHT}, "the straight punch and drive"},
      {DownRight, {GOOD_STRAIGHT, FULL_STRAIGHT, FULL_RIGHT}, "the on drive"},
      {Right, {SHORT_STRAIGHT, SHORT_RIGHT, GOOD_RIGHT, FULL_RIGHT}, "the pull and the flick"},
  };
  for (const auto& [swipe, cells, strokes] : kStrokes) {
    for (const GridPos cell : cells)
      EXPECT_TRUE(shots.IsShotAvailable(cell, swipe)) << strokes << " in cell " << ToInt(cell);
  }
  // Whatever he swipes, some ball of each length can be met; and the computer, who never takes the last of a list,
  // has a stroke left in every cell.
  for (int swipe = ToInt(Up); swipe <= ToInt(DownLeft); ++swipe) {
    for (int row = 0; row < 3; ++row) {
      bool isPlayable = false;
      for (int line = 0; line < 3; ++line)
        isPlayable |= shots.IsShotAvailable(static_cast<GridPos>(line + 3 * row), static_cast<SwipeDirection>(swipe));
      EXPECT_TRUE(isPlayable) << EnumName(static_cast<SwipeDirection>(swipe)) << " in row " << row;
    }
  }
  // With the last entry never taken, a list of three still leaves the computer two strokes to
  // choose from.
  for (int cell = 0; cell < kGridCells; ++cell) EXPECT_GE(shots.GetShotsList(static_cast<GridPos>(cell)).size(), 3u);
}

}  // namespace
}  // namespace taviq::content

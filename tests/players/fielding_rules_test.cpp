#include <gtest/gtest.h>

#include <algorithm>

#include "players/fielding/interception.h"
#include "players/fielding/lineup.h"
#include "players/fielding/presets.h"
#include "players/fielding/take.h"

namespace taviq {
namespace {

/// Along +z at 10 m/s, a point every metre.
std::vector<PosNTime> StraightPath(float height) {
  std::vector<PosNTime> path;
  for (float z = 0; z < 50; ++z) path.push_back({z / 10, {0, height, z}, true});
  return path;
}

TEST(Interception, TheEarliestPointWinsAndATieGoesToTheFirst) {
  const Chaser deep{{0, 0, 45}, 5}, close{{4, 0, 20}, 5};
  const Chaser chasers[] = {deep, close, close};
  const Interception found = FindInterception(StraightPath(0), 49, chasers, 0.4f);
  EXPECT_EQ(found.chaser, 1u);
  EXPECT_EQ(found.point, 16);
  EXPECT_EQ(found.backUpPoints, (std::vector{32, 16, 15}));
}

TEST(Interception, NobodyReachesABallOverheadOrFarAway) {
  const Chaser under[] = {{{0, 0, 30}, 5}}, far[] = {{{40, 0, 30}, 5}};
  EXPECT_TRUE(FindInterception(StraightPath(2.6f), 49, under, 0).chaser);
  EXPECT_FALSE(FindInterception(StraightPath(2.8f), 49, under, 0).chaser);
  const Interception missed = FindInterception(StraightPath(0), 49, far, 0);
  EXPECT_FALSE(missed.chaser);
  EXPECT_EQ(missed.point, 49);
}

TEST(Interception, AKeeperCrouchedForTheEdgeTakesWhatAFielderStandingThereCannot) {
  // An edge that lands 6 m on, passing 1.5 m wide of them: standing, he loses the whole take to it.
  const Chaser standing{{1.5f, 0, 5}, 8.5f}, crouched{{1.5f, 0, 5}, 8.5f, 0.2f};
  const Chaser alone[] = {standing}, withTheKeeper[] = {standing, crouched};
  EXPECT_FALSE(FindInterception(StraightPath(1), 6, alone, 0.4f).chaser);
  const Interception taken = FindInterception(StraightPath(1), 6, withTheKeeper, 0.4f);
  EXPECT_EQ(taken.chaser, 1u);
  EXPECT_EQ(taken.point, 5);
  // Readiness never gives him more than the whole head start.
  const Chaser eager[] = {{{0, 0, 0}, 8.5f, 5}};
  EXPECT_EQ(FindInterception(StraightPath(1), 6, eager, 0.4f).point, 0);
}

TEST(Interception, TheLastPointWithinARing) {
  EXPECT_EQ(LastPointWithin(StraightPath(9), {}, 20), 19);
  EXPECT_EQ(LastPointWithin(StraightPath(0), {100, 0, 0}, 20), 49);
  EXPECT_EQ(LastPointWithin({}, {}, 20), -1);
}

TEST(Take, IsChosenByHeightAndHaste) {
  using enum CatchType;
  const std::tuple<TakeSituation, CatchType, CatchType> cases[] = {
      {{.height = TakeHeight::High, .isDiving = true}, High_Catch, High_Catch},
      {{.height = TakeHeight::Middle}, Mid_Catch, Mid_Catch},
      {{.height = TakeHeight::Middle, .isOnlyBackingUp = true}, Mid_Dive, Mid_Dive},
      {{}, Low_Left_PickUp, Low_Right_PickUp},
      {{.isDiving = true, .isNearStumps = true}, Mid_Dive, Mid_Dive},
      {{.isOnlyBackingUp = true, .isNearStumps = true}, Low_Run_PickUp, Low_Run_PickUp},
      {{.isDiving = true}, Low_Run_Slide, Low_Run_Slide},
      {{.isDiving = true, .areStumpsToHisLeft = true}, Low_Crouch, Mid_Dive},
      {{.isDiving = true, .edition = GameType::Pendro}, Mid_Dive, Mid_Dive},
  };
  for (const auto& [situation, even, odd] : cases) {
    EXPECT_EQ(ChooseTake(situation, 0), even);
    EXPECT_EQ(ChooseTake(situation, 1), odd);
  }
}

TEST(Take, ADiveNeedsTheBallToCrossTheRun) {
  const Vec3 atSixtyDegrees{1.732f, 9, 1};
  EXPECT_TRUE(CrossesRun(kForward, atSixtyDegrees, GameType::Taviq));
  EXPECT_FALSE(CrossesRun(kForward, atSixtyDegrees, GameType::Pendro));
  EXPECT_FALSE(CrossesRun(kForward, -kForward, GameType::Taviq));
}

TEST(Take, TheKeepersReach) {
  EXPECT_EQ(KeeperReach(0.5f), 0);
  EXPECT_EQ(KeeperReach(-2.29f), -1);
  EXPECT_EQ(KeeperReach(2.3f), std::nullopt);
}

/// Ids 1 to 11; 'b' a batsman, 'k' a keeper, and a digit a bowler of eleven times that rating (':' is 110).
std::vector<SideMember> Side(std::string_view roles) {
  std::vector<SideMember> side;
  for (char role : roles) {
    const PlayerType type = role == 'b'   ? PlayerType::BatsMan
                            : role == 'k' ? PlayerType::WicketKeeper
                                          : PlayerType::Bowler;
    side.push_back({static_cast<int>(side.size()) + 1, type, 11.0f * static_cast<float>(role - '0')});
  }
  return side;
}

TEST(Lineup, EverybodyHasExactlyOnePlaceAndSomeoneKeeps) {
  const struct {
    const char* roles;
    int bowler, lastKeeper, keeper;
  } cases[] = {
      {"bbbkk888888", 11, 0, 4},  // the first keeper
      {"8bbbbb8888b", 1, 0, 11},  // no keeper: the man left over
      {"8bbbbb88888", 1, 0, 2},   // ...unless he bowls
      {"8bbbbb88888", 1, 5, 5},   // the stand-in keeps the gloves
      {"8bbbbb88888", 1, 77, 2},  // ...but not the other side's keeper
      {"b8bbbb88888", 2, 2, 1},   // ...nor while he bowls
      {"88888888882", 1, 0, 11},  // all bowlers: a poor one
      {"88858888888", 1, 0, 4},   // ...or the first below the next rating
      {":::::::::::", 1, 0, 11},  // nobody is below 100
  };
  for (const auto& test : cases) {
    const Lineup lineup = ChooseLineup(Side(test.roles), test.bowler, test.lastKeeper, 9);
    ASSERT_EQ(lineup.keeper, test.keeper) << test.roles;
    std::vector<int> ids = lineup.fielders;
    ids.insert(ids.end(), {test.bowler, test.keeper});
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << test.roles;
  }
}

TEST(Presets, AllTwelveStandInsideTheRopeOffThePitchAndFaceTheBat) {
  const Vec3 centre{-9.2f, 0, -2.7f}, striker{-8.9f, 0, 5.8f};
  for (int i = 0; i < kPresetCount; ++i) {
    const auto& places = Presets::Instance()->Places(static_cast<PresetType>(i));
    ASSERT_EQ(places.size(), 10u);
    for (const auto& [position, orientation] : places) {
      EXPECT_LT(Distance(position, centre), 72);
      EXPECT_GT(Distance(position, striker), 5);
      EXPECT_LT(Angle(Euler(0, orientation, 0) * kForward, striker - position), 2);
    }
  }
}

/// A bowler who picks another field must see men move: every two of the twelve put at least two of the nine fielders
/// (the scene has nine; a field's tenth entry is spare) where the other field has nobody within five metres.
TEST(Presets, EveryTwoFieldsDiffer) {
  constexpr size_t kFielders = 9;
  constexpr float kSameSpot = 5;
  const auto movedMen = [](const std::vector<Presets::FielderProp>& from, const std::vector<Presets::FielderProp>& to) {
    int moved = 0;
    for (size_t i = 0; i < kFielders; ++i) {
      float nearest = 1e9f;
      for (size_t j = 0; j < kFielders; ++j) nearest = std::min(nearest, Distance(from[i].position, to[j].position));
      moved += nearest > kSameSpot;
    }
    return moved;
  };
  for (int a = 0; a < kPresetCount; ++a) {
    for (int b = a + 1; b < kPresetCount; ++b) {
      const auto& first = Presets::Instance()->Places(static_cast<PresetType>(a));
      const auto& second = Presets::Instance()->Places(static_cast<PresetType>(b));
      ASSERT_GE(std::min(first.size(), second.size()), kFielders);
      EXPECT_GE(std::min(movedMen(first, second), movedMen(second, first)), 2)
          << kPresetNames[a] << " and " << kPresetNames[b];
    }
  }
}

// The fields are written for a right-hander, whose off side is -x. A left-hander's is each of them in a mirror: the
// same men, facing the same bat, with the slips and gully on his own off side.
TEST(Presets, ALeftHandersFieldIsARightHandersInAMirror) {
  constexpr float kStumpsX = -8.9f, kCordon = 25;
  const Vec3 striker{kStumpsX, 0, 5.8f};
  const auto offSideCordon = [&](const std::vector<Presets::FielderProp>& places, float offSide) {
    int men = 0;
    for (const auto& [position, orientation] : places)
      men += position.z > striker.z && Distance(position, striker) < kCordon && (position.x - kStumpsX) * offSide > 0;
    return men;
  };
  for (int i = 0; i < kPresetCount; ++i) {
    const auto& places = Presets::Instance()->Places(static_cast<PresetType>(i));
    for (const Presets::FielderProp& place : places) {
      const auto [position, orientation] = Presets::Mirrored(place, kStumpsX);
      EXPECT_NEAR(position.x - kStumpsX, kStumpsX - place.position.x, 1e-4f) << kPresetNames[i];
      EXPECT_EQ(position.z, place.position.z) << kPresetNames[i];
      EXPECT_LT(Angle(Euler(0, orientation, 0) * kForward, striker - position), 2) << kPresetNames[i];
    }
  }
  // The attacking field has a slip and a gully on the off side and nobody behind the bat on the leg side, so a
  // left-hander's stand to +x.
  const auto& attacking = Presets::Instance()->Places(PresetType::P10);
  std::vector<Presets::FielderProp> mirrored;
  for (const Presets::FielderProp& place : attacking) mirrored.push_back(Presets::Mirrored(place, kStumpsX));
  EXPECT_EQ(offSideCordon(attacking, -1), 2);
  EXPECT_EQ(offSideCordon(mirrored, 1), 2);
  EXPECT_EQ(offSideCordon(mirrored, -1), 0);
}

TEST(Presets, ABrokenDocumentGivesWhatCanBeRead) {
  EXPECT_TRUE(Presets("").Places(PresetType::P1).empty());
  const Presets partial(R"({"P2": {"Fielders": [{"Position": [1, 0, 2], "Orientation": 90}, {"Position": [3]}]}})");
  EXPECT_EQ(partial.Places(PresetType::P2).size(), 1u);
  EXPECT_TRUE(partial.Places(static_cast<PresetType>(40)).empty());
}

}  // namespace
}  // namespace taviq

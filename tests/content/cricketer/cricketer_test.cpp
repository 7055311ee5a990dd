#include "content/cricketer/cricketer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "content/cricketer/motion/motion_library.h"
#include "content/cricketer/motion/motion_script.h"
#include "content/cricketer/motion/pose_solver.h"
#include "content/cricketer/play_clips.h"
#include "content/delivery/grid_plan.h"
#include "delivery/rules/swipes.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/renderers.h"

namespace taviq::content {
namespace {

using enum PlayerAction;
using enum PlayerRole;
using Parameters = std::map<std::string, int>;

constexpr float kFrame = 1.0f / 30;

/// Notes where the ball hand was at each clip event.
struct EventLog : Component {
  void OnMessage(const Message& message) override {
    wrists.emplace(message.name, Object().Find("R_Wrist_J")->Position());
  }
  std::multimap<std::string, Vec3> wrists;
};

Pose PoseOf(const Clip& clip, float seconds) {
  Pose pose;
  clip.pose(seconds, pose);
  return ToFigureSpace(pose);
}

class CricketerTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  /// Starts afresh in this role, and lets the animator see the parameters.
  void Ask(PlayerRole role, PlayerAction action, const Parameters& parameters = {}) {
    object.SetActive(false);
    object.SetActive(true);
    events.wrists.clear();
    animator.SetInt("PlayerType", static_cast<int>(role));
    animator.Advance(kFrame);
    for (const auto& [name, value] : parameters) animator.SetInt(name, value);
    Become(action);
    animator.Advance(kFrame);
  }
  void Become(PlayerAction action) { animator.SetInt("PlayerState", static_cast<int>(action)); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) animator.Advance(kFrame);
  }
  std::string ClipName() const { return animator.CurrentClip()->name; }

  int errorsBefore = log::Count(log::Level::Error);
  Engine engine;
  SceneObject& object = SceneObject::Create("Cricketer");
  Cricketer cricketer = BuildCricketer(object);
  Animator& animator = cricketer.animator;
  EventLog& events = object.Add<EventLog>();
};

TEST_F(CricketerTest, EveryRunUpReleasesOnceFromTheReleasePointWithAStraightArm) {
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const DeliveryChoice choice{(i & 1) != 0, (i & 2) != 0, (i & 4) != 0, (i & 8) != 0};
    object.SetPosition(RunUpStart(choice));
    Ask(PT_Bowler, PA_Bowling,
        {{"Play", 1}, {"AIBowlerType", choice.isSpin}, {"IsTaviq", choice.isLeftArm}, {"Angle", choice.isVariant}});
    const ClipPtr clip = DeliveryClip(choice);
    Frames(150);

    ASSERT_EQ(events.wrists.count("InitBall"), 1u);
    EXPECT_LT(Distance(events.wrists.find("InitBall")->second, {choice.fromLeft ? -9.77f : -7.77f, 2.084f, -10.739f}),
              0.04f);
    const int arm = choice.isLeftArm ? kLeftSide : kRightSide;
    for (const float before : {0.0f, 0.03f, 0.06f}) {
      const Pose pose = PoseOf(*clip, clip->events.front().seconds - before);
      EXPECT_LT(Angle(pose[kUpperArm + arm].rotation * kUp, pose[kForearm + arm].rotation * kUp), 15);
    }
  }
}

TEST_F(CricketerTest, PlayAtTheMarkDoesNotStartTheRunUp) {
  Ask(PT_Bowler, PA_BowlingIdle, {{"Play", 1}});
  Frames(120);
  EXPECT_TRUE(events.wrists.empty());
  EXPECT_EQ(object.Position(), Vec3(0));
}

TEST_F(CricketerTest, EveryShotHasTheBatOnItsCellAfterASixthOfASecondInBothHands) {
  for (int i = 0; i < 8 * 9 * 4; ++i) {
    const int direction = 1 + i % 8, height = i / 8 % 3, line = i / 24 % 3;
    object.SetPosition({});
    Ask(PT_Batsman, PA_Batting,
        {{"Play", 1},
         {"Direction", direction},
         {"Height", height},
         {"Angle", line},
         {"Random", i / 72 % 2},
         {"IsTaviq", i / 144}});
    SCOPED_TRACE(testing::Message() << ClipName() << " " << direction << " " << height << " " << line);
    Frames(5);

    const SceneObject& bat = *object.Find("Bat_J");
    const Vec3 cell = ContactPoint(height, line), sweetSpot = bat.TransformPoint(-kUp * kGripToSweetSpot);
    const bool isLetGo = direction == static_cast<int>(SwipeDirection::Up) && height == 0;
    EXPECT_EQ(ClipName() == "duck", isLetGo);
    if (isLetGo) {
      // A short ball that he blocks he lets go instead: he is under it, and so is the bat.
      EXPECT_GT(Distance(sweetSpot, cell), 0.6f);
      EXPECT_LT(object.Find("Head_J")->Position().y, cell.y - 0.3f);
      EXPECT_LT(bat.Position().y, cell.y - 0.6f);
    } else {
      EXPECT_LT(Distance(sweetSpot, cell), 0.04f);
    }
    for (int frame = 5; frame < 30; ++frame, Frames(1)) {
      ASSERT_LT(
          Distance(cricketer.leftHand.TransformPoint(-kUp * kWristToPalm), bat.TransformPoint(kUp * kGripToTopHand)),
          0.045f);
    }
    const size_t advances = direction == static_cast<int>(SwipeDirection::Down);
    EXPECT_EQ(events.wrists.count("StartStump"), advances);
    EXPECT_EQ(events.wrists.count("RunOutTime"), advances);
  }
}

TEST_F(CricketerTest, ATakeIsPlayedOutAndThenThrownOnce) {
  for (int type = 0; type <= 11; ++type) {
    SCOPED_TRACE(type);
    Ask(PT_Fielder, PA_FieldingCatch, {{"CatchType", type}, {"RandomFactor", type % 4}});
    Frames(2);
    Become(PA_FieldingThrow);
    Frames(12);
    EXPECT_EQ(animator.StateName(), "Take");
    Frames(150);
    EXPECT_EQ(events.wrists.count("ThrowBall"), 1u);
  }
  Ask(PT_Keeper, PA_FieldingIdle, {{"Play", 1}, {"RandomFactor", 3}});
  Become(PA_FieldingThrow);
  Frames(60);
  EXPECT_EQ(events.wrists.count("ThrowBall"), 1u);
}

TEST_F(CricketerTest, EveryValueThatTheGameSetsReachesAClipOfItsOwn) {
  struct Case {
    PlayerRole role;
    PlayerAction action;
    Parameters with;
    std::string state;
    std::string varied = "";
    std::vector<int> values = {0};
  };
  const std::vector<Case> cases{
      {PT_Bowler, PA_BowlingIdle, {}, "Idle", "Angle", {0, 1}},
      {PT_Bowler, PA_PlayerTaunt, {}, "Taunt", "Angle", {0, 1}},
      {PT_Batsman, PA_BattingIdle, {}, "Idle", "IsTaviq", {0, 1}},
      {PT_Batsman, PA_BatsmanMovement, {}, "Shuffle"},
      {PT_Batsman, PA_Batting, {{"Play", 1}, {"Height", -1}, {"Angle", 3}, {"Direction", 4}}, "Shot"},
      {PT_Batsman, PA_Batting, {{"GotHit", 1}}, "Hit", "BodyHitID", {1, 2}},
      {PT_Batsman, PA_Batting, {{"Run", 1}}, "Running", "Drag", {0, 1}},
      {PT_Batsman, PA_BattingIdle, {{"PlayIntro", 1}}, "BatsmanIntro", "Angle", {0, 1, 2}},
      {PT_Batsman, PA_Batting, {{"BatsmanExit", 1}}, "BatsmanExit"},
      {PT_Batsman, PA_BatsmanCelebration, {}, "Milestone", "Angle", {0, 1, 2}},
      {PT_Batsman, PA_PlayerTaunt, {}, "Taunt"},
      {PT_Runner, PA_Spawned, {}, "Idle", "RunnerSide", {1, 2}},
      {PT_Fielder, PA_FieldingIdle, {}, "Idle", "IsSlip", {0, 1}},
      {PT_Fielder, PA_FieldingIdle, {{"Drag", 1}}, "Idle", "Angle", {1, 2, 3, 4, 5, 6, 7, 8}},
      {PT_Fielder, PA_FieldingIdle, {{"GotHit", 1}}, "Toss", "Angle", {0, 1}},
      {PT_Fielder, PA_FieldingRun, {}, "Chase"},
      {PT_Fielder, PA_RunStop, {}, "PullUp"},
      {PT_Fielder, PA_FieldingCatch, {}, "Take", "CatchType", {1, 2, 3, 6, 7, 8, 10, 11}},
      {PT_Fielder, PA_FieldingThrow, {}, "Throw", "RandomFactor", {0, 1, 2, 3}},
      {PT_Fielder, PA_FielderAppealing, {}, "Appeal"},
      {PT_Fielder, PA_FielderGratification, {}, "Celebration", "RandomFactor", {0, 1, 2, 3, 4, 5}},
      {PT_Fielder, PA_FieldingIdle, {{"PlayerCelebration", 1}}, "CatchCelebration"},
      {PT_Fielder, PA_FielderAppealing, {{"OtherPlayerCelebration", 1}}, "JoinCelebration"},
      {PT_Fielder, PA_WicketStumping, {}, "BreakWicket"},
      {PT_Keeper, PA_WicketStumping, {}, "BreakWicket"},
      {PT_Keeper, PA_KeepingIdle, {}, "Idle"},
      {PT_Keeper, PA_KeepingCatch, {}, "Idle"},
      {PT_Keeper, PA_FieldingIdle, {{"Play", 1}}, "KeeperTake", "Height", {-1, 0, 1}},
      {PT_Keeper, PA_FieldingIdle, {{"Play", 1}}, "KeeperTake", "Angle", {-1, 1}},
  };
  std::set<const Clip*> seen;
  for (const Case& c : cases) {
    for (const int value : c.values) {
      SCOPED_TRACE(testing::Message() << c.state << " " << c.varied << " " << value);
      Parameters parameters = c.with;
      parameters[c.varied] = value;
      object.SetPosition(c.state == "BatsmanIntro" ? Vec3(75, 0, -14) : Vec3(-8.9f, 0, 5.8f));
      Ask(c.role, c.action, parameters);
      Frames(3);
      EXPECT_EQ(animator.StateName(), c.state);
      EXPECT_GT(animator.StateSeconds(), 2 * kFrame);
      EXPECT_TRUE(seen.insert(animator.CurrentClip()).second) << ClipName();
    }
  }
}

TEST_F(CricketerTest, TheUmpireHasASignalForEachCall) {
  const std::vector<std::tuple<std::string, int, std::string>> calls{{"Extra", 1, "signal_no_ball"},
                                                                     {"Extra", 2, "signal_wide"},
                                                                     {"Score", 4, "signal_four"},
                                                                     {"Score", 6, "signal_six"},
                                                                     {"Score", 10, "signal_out"},
                                                                     {"Score", 12, "signal_not_out"},
                                                                     {"ThirdUmpire", 1, "signal_third_umpire"}};
  for (const auto& [parameter, value, signal] : calls) {
    Animator& umpire = BuildUmpire(SceneObject::Create("Umpire"));
    umpire.SetInt(parameter, value);
    umpire.SetBool("FreeHit", true);
    engine.Advance(1);
    EXPECT_EQ(umpire.CurrentClip()->name, signal);
    engine.Advance(1.5f);
    EXPECT_EQ(umpire.IsInState("FreeHit"), parameter == "Extra");
  }
}

TEST_F(CricketerTest, ASkipThatFoundTheUmpireIdleDoesNotCancelHisReferral) {
  Animator& umpire = BuildUmpire(SceneObject::Create("Umpire"));
  umpire.SetBool("Skip", true);
  engine.Advance(1);
  umpire.SetTrigger("ThirdUmpire");
  engine.Advance(1);
  EXPECT_TRUE(umpire.IsInState("ThirdUmpire"));
}

TEST_F(CricketerTest, APlantedFootDoesNotSlideAtTheGamesSpeeds) {
  for (const auto& [name, speed] :
       std::map<std::string, float>{{"sprint", 8.5f}, {"run_with_bat", 8}, {"walk_off", 1.1f}}) {
    const ClipPtr clip = FindClip(name);
    const auto ballOfFoot = [&](float seconds) {
      return PoseOf(*clip, seconds)[kFoot + kRightSide] * Vec3(0, -kAnkleHeight, 0.14f) + kForward * speed * seconds;
    };
    EXPECT_LT(Distance(ballOfFoot(0.06f * clip->seconds), ballOfFoot(0.16f * clip->seconds)), 0.03f) << name;
  }
}

/// How far a part of a foot that stays on the ground moves over it, at most, in metres. `point` is in the foot's space.
float MostSlide(const Clip& clip, Vec3 point, int side) {
  constexpr float kOnGround = 0.005f;
  constexpr float kStep = 1.0f / 60;
  float most = 0;
  std::optional<Vec3> planted;
  for (float seconds = 0; seconds <= clip.seconds; seconds += kStep) {
    const Vec3 at = PoseOf(clip, seconds)[kFoot + side] * point + clip.rootMotion.At(seconds);
    if (at.y > kOnGround) {
      planted.reset();
      continue;
    }
    if (!planted) planted = at;
    most = std::max(most, Distance(WithY(at, 0), WithY(*planted, 0)));
  }
  return most;
}

TEST_F(CricketerTest, AStrokeKeepsEachFootWhereItIsPutDown) {
  constexpr float kMostSlide = 0.02f;
  const Vec3 ballOfFoot{0, -kAnkleHeight, 0.14f}, heel{0, -kAnkleHeight, -0.06f};
  for (int i = 0; i < 8 * 9 * 8; ++i) {
    const int direction = 1 + i % 8, height = i / 8 % 3, line = i / 24 % 3, kind = i / 72;
    const ClipPtr clip = ShotClip({static_cast<SwipeDirection>(direction), height, line, kind % 2 == 1,
                                   kind / 2 % 2 == 1, kind >= 4 ? ShotType::LOFT : ShotType::GROUNDED});
    for (const int side : kSides) {
      EXPECT_LT(std::max(MostSlide(*clip, ballOfFoot, side), MostSlide(*clip, heel, side)), kMostSlide)
          << clip->name << " " << direction << " " << height << " " << line << (side == kLeftSide ? " left" : " right");
    }
  }
}

/// What is wrong with a pose; empty when nothing is.
std::string Flaw(const Pose& pose, bool withBat) {
  for (const BonePose& bone : pose) {
    if (!(bone.position.y > 0) || !IsFinite(bone * kUp)) return "a bone is under the ground";
  }
  for (const int bone : {kForearm, kHand, kFingers}) {
    for (const int side : kSides) {
      if (IsInTrunk(pose, pose[bone + side].position, -0.01f))
        return std::string(Skeleton()[bone + side].name) + " is in the trunk";
    }
  }
  for (float along = -0.15f; withBat && along < 0.7f; along += 0.05f) {
    const Vec3 point = pose[kBat] * (-kUp * along);
    if (point.y < -0.03f) return "the bat is under the ground";
    if (IsInTrunk(pose, point, -0.01f)) return "the bat is in the trunk";
    if (Distance(point, pose[kHead] * (kUp * 0.1f)) < 0.1f) return "the bat is in the head";
  }
  return {};
}

TEST_F(CricketerTest, NothingPassesThroughTheBodyOrTheGround) {
  const auto check = [](const ClipPtr& clip, bool withBat) {
    std::string flaw;
    float seconds = -kFrame;
    while (flaw.empty() && seconds < clip->seconds) flaw = Flaw(PoseOf(*clip, seconds += kFrame), withBat);
    EXPECT_TRUE(flaw.empty()) << clip->name << " at " << seconds << ": " << flaw;
  };
  for (const std::string& name : MotionNames())
    check(FindClip(name), FindMotion(name).keys.front().pose.blade != Vec3(0));
  for (int i = 0; i < 8 * 9 * 4; ++i) {
    SCOPED_TRACE(testing::Message() << "direction " << 1 + i % 8 << " height " << i / 8 % 3 << " line " << i / 24 % 3
                                    << " kind " << i / 72);
    check(ShotClip({static_cast<SwipeDirection>(1 + i % 8), i / 8 % 3, i / 24 % 3, i / 72 % 2 == 1, false,
                    i >= 144 ? ShotType::LOFT : ShotType::GROUNDED}),
          true);
  }
}

TEST_F(CricketerTest, ACutComesDownOnTheBallWhereverItIsMet) {
  constexpr float kBefore = 0.05f;
  int cuts = 0;
  for (int i = 0; i < 8 * 9 * 2; ++i) {
    const int direction = 1 + i % 8, height = i / 8 % 3, line = i / 24 % 3;
    const ClipPtr clip = ShotClip({static_cast<SwipeDirection>(direction), height, line, i >= 72});
    if (clip->name != "cut" && clip->name != "late_cut") continue;
    ++cuts;
    SCOPED_TRACE(testing::Message() << clip->name << " " << direction << " " << height << " " << line);
    const Pose atContact = PoseOf(*clip, kFrameTimeToPlayBattingAnim);
    const Pose before = PoseOf(*clip, kFrameTimeToPlayBattingAnim - kBefore);
    // The hands come down to the ball and the bat slopes down from them, so that it does not read as an upper cut.
    EXPECT_GT(before[kBat].position.y, atContact[kBat].position.y + 0.02f);
    EXPECT_LT(SweetSpot(atContact).y, atContact[kBat].position.y - 0.05f);
    // The hands stay below the top of the head.
    EXPECT_LT(atContact[kBat].position.y, atContact[kHead].position.y + 0.15f);
  }
  EXPECT_GE(cuts, 6);
}

/// The shape of a stroke at the moment of contact, in metres: how far the bat's toe end is below its handle and the
/// handle ahead of the toe end towards the bowler, and how high the hips are. Each is a range.
struct StrokeShape {
  ShotChoice shot;
  std::string_view name;
  std::pair<float, float> drop, handleAhead, hips;
};

TEST_F(CricketerTest, EachStrokeMeetsTheBallInItsOwnShape) {
  using enum SwipeDirection;
  constexpr float kAny = 9;
  const StrokeShape shapes[] = {
      // Under a short ball, the knees bent and the bat's toe end tucked away behind him, towards the keeper.
      {{Up, 0, 1}, "duck", {0.1f, kAny}, {0.4f, kAny}, {0, 0.7f}},
      // A dead bat: the handle well ahead of the blade, low over a bent front knee.
      {{Up, 2, 1}, "forward_defence", {0.3f, kAny}, {0.15f, kAny}, {0, 0.85f}},
      // A straight bat coming through: its toe end is not behind the handle.
      {{Down, 2, 1}, "drive", {0.4f, kAny}, {-kAny, 0.05f}, {0, 0.85f}},
      // The pull and the cut are cross bats: the pull's is about level, the cut's comes down on the ball.
      {{Right, 0, 1}, "pull", {-0.15f, 0.1f}, {-kAny, kAny}, {0.75f, kAny}},
      {{Right, 1, 1}, "pull", {-0.15f, 0.1f}, {-kAny, kAny}, {0, kAny}},
      {{Left, 0, 0}, "cut", {0.05f, kAny}, {-kAny, kAny}, {0.9f, kAny}},
      // The sweep goes down on one knee.
      {{Right, 2, 1, true}, "sweep", {-kAny, kAny}, {-kAny, kAny}, {0, 0.6f}},
  };
  const auto within = [](float value, std::pair<float, float> range) {
    return value >= range.first && value <= range.second;
  };
  for (const StrokeShape& shape : shapes) {
    const ClipPtr clip = ShotClip(shape.shot);
    const Pose pose = PoseOf(*clip, kFrameTimeToPlayBattingAnim);
    const Vec3 handle = pose[kBat].position, toe = pose[kBat] * (-kUp * 0.8f);
    EXPECT_EQ(clip->name, shape.name);
    EXPECT_PRED2(within, handle.y - toe.y, shape.drop) << shape.name;
    EXPECT_PRED2(within, handle.z - toe.z, shape.handleAhead) << shape.name;
    EXPECT_PRED2(within, pose[kPelvis].position.y, shape.hips) << shape.name;
  }
}

TEST_F(CricketerTest, LoftOrGroundChoosesTheStrokeAndTheShowierOneIsOfTheSameKind) {
  using enum SwipeDirection;
  const std::set<std::string, std::less<>> inTheAir{"lofted_drive", "lofted_punch", "hook", "upper_cut",
                                                    "scoop",        "slog_sweep",   "whirl"};
  const std::set<std::string, std::less<>> alongTheGround{"drive",  "punch", "cut",  "late_cut",        "flick",
                                                          "glance", "sweep", "duck", "forward_defence", "back_defence"};
  for (int i = 0; i < 8 * 9 * 4; ++i) {
    const auto direction = static_cast<SwipeDirection>(1 + i % 8);
    const int height = i / 8 % 3, line = i / 24 % 3, kind = i / 72;
    for (const ShotType type : {ShotType::GROUNDED, ShotType::LOFT}) {
      const std::string name = ShotClip({direction, height, line, kind % 2 == 1, kind >= 2, type})->name;
      SCOPED_TRACE(testing::Message() << name << " " << ToInt(direction) << " " << height << " " << line << " "
                                      << kind);
      if (direction == Up) {
        EXPECT_TRUE(alongTheGround.contains(name)) << "a block stays a block";
      } else if (type == ShotType::GROUNDED) {
        EXPECT_FALSE(inTheAir.contains(name));
      } else {
        EXPECT_FALSE(alongTheGround.contains(name));
      }
    }
  }
  const struct {
    ShotChoice shot;
    std::string_view name;
  } kChosen[] = {
      {{UpRight, 1, 2, true, false, ShotType::GROUNDED}, "glance"},
      {{UpRight, 1, 2, true, false, ShotType::LOFT}, "scoop"},
      {{Down, 2, 1, true, false, ShotType::GROUNDED}, "drive"},
      {{Down, 2, 1, false, false, ShotType::LOFT}, "lofted_drive"},
      {{Upleft, 2, 1, true, false, ShotType::GROUNDED}, "reverse_sweep"},
      {{Right, 2, 2, false, true, ShotType::GROUNDED}, "flick"},
      {{Right, 2, 2, false, true, ShotType::LOFT}, "whirl"},
      {{Left, 0, 0, false, false, ShotType::LOFT}, "upper_cut"},
  };
  for (const auto& [shot, name] : kChosen) EXPECT_EQ(ShotClip(shot)->name, name) << name;
}

TEST_F(CricketerTest, ADriveFinishesOverTheFrontShoulderAndNotAtTheTopOfTheBacklift) {
  using enum SwipeDirection;
  const ShotChoice kDrives[] = {
      {Down, 2, 1},
      {DownLeft, 2, 0},
      {DownRight, 2, 1},
      {Left, 2, 0},
      {Down, 2, 1, false, false, ShotType::LOFT},
      {DownLeft, 2, 0, false, false, ShotType::LOFT},
      {DownRight, 2, 2, false, false, ShotType::LOFT},
      {Down, 1, 1, false, false, ShotType::LOFT},
      {Right, 2, 2, false, false, ShotType::LOFT},
  };
  for (const ShotChoice& shot : kDrives) {
    const ClipPtr clip = ShotClip(shot);
    const Pose finish = PoseOf(*clip, clip->seconds);
    const Vec3 toe = finish[kBat] * (-kUp * 0.8f);
    const auto fromShoulder = [&](int side) { return Distance(toe, finish[kUpperArm + side].position); };
    SCOPED_TRACE(testing::Message() << clip->name << " " << ToInt(shot.direction) << " " << shot.height);
    // A right-hander's front shoulder is his left one; over the right one the bat would be back where it started.
    EXPECT_LT(fromShoulder(kLeftSide), fromShoulder(kRightSide));
    EXPECT_GT(finish[kBat].position.y, finish[kChest].position.y);
    // Nor does it stand bolt upright above his head, where every direction would look alike.
    EXPECT_LT(toe.y - finish[kBat].position.y, 0.4f);
  }
}

TEST_F(CricketerTest, ABatsmanKeepsToHisShareOfTheFramesTriangles) {
  cricketer.outfit.Equip(PT_Batsman);
  cricketer.outfit.ShowBat(0);
  const std::array kBudgets{6000, 1600, 600};
  for (size_t level = 0; level < kBudgets.size(); ++level) {
    int triangles = 0;
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
      triangles += part->levels[level].mesh->Data().TriangleCount();
    }
    EXPECT_LE(triangles, kBudgets[level]);
  }
}

TEST(MotionScript, NamesTheFault) {
  const std::vector<std::pair<std::string, std::string>> faults{
      {"pose a hips 0 1 0 hops 1", "unexpected \"hops\" in \"a\""},
      {"clip b hips 0 1 0", "unexpected \"hips\" in \"b\""},
      {"clip c at 0 use nothing", "unexpected \"use\" in \"c\""},
      {"clip d at 1 at 0.5", "\"d\" needs two keys or more, in order"},
      {"clip e # at 0 at 1", "\"e\" needs two keys or more, in order"},
      {"pose f arms 0 -0.5 clip g at 0 use f at 1", ""}};
  for (const auto& [text, fault] : faults) EXPECT_EQ(MotionScript().Read(text), fault);
}

/// What a stroke looks like at one moment, in the striker's own terms: off side +x, the bowler +z.
struct StrokeLook {
  Vec3 handle, toe, face;  ///< the bat's handle, where its toe end is from the handle, and where its face looks
  float frontFootAhead, backFootAcross;  ///< from where they stood at his guard
  float hips, head, frontElbow;
};

StrokeLook LookOf(const Clip& clip, float seconds) {
  const Pose guard = PoseOf(*FindClip("stance"), 0), pose = PoseOf(clip, seconds);
  const BonePose& bat = pose[kBat];
  return {.handle = bat.position,
          .toe = bat * (-kUp * 0.8f) - bat.position,
          .face = bat.rotation * kForward,
          .frontFootAhead = pose[kFoot + kLeftSide].position.z - guard[kFoot + kLeftSide].position.z,
          .backFootAcross = pose[kFoot + kRightSide].position.x - guard[kFoot + kRightSide].position.x,
          .hips = pose[kPelvis].position.y,
          .head = pose[kHead].position.y,
          .frontElbow = pose[kForearm + kLeftSide].position.y};
}

// Five frames after contact is the moment a player sees the stroke for what it is, and the finish is what stays.
TEST_F(CricketerTest, EachStrokeIsToldApartFiveFramesAfterContactAndByItsFinish) {
  using enum SwipeDirection;
  const struct {
    ShotChoice shot;
    std::string_view name;
    std::function<void(const StrokeLook& soon, const StrokeLook& finish)> check;
  } kStrokes[] = {
      {{UpRight, 1, 2},
       "glance",
       [](const StrokeLook& soon, const StrokeLook& finish) {
         // On the front foot, the closed face turned to leg, and the bat kept down, pointing at the ground.
         EXPECT_GT(soon.frontFootAhead, 0.1f);
         EXPECT_LT(soon.face.x, -0.5f);
         EXPECT_LT(soon.toe.y, -0.5f);
         EXPECT_LT(soon.toe.x, -0.2f);
         EXPECT_LT(finish.toe.y, -0.4f);
       }},
      {{Right, 2, 2},
       "flick",
       [](const StrokeLook& soon, const StrokeLook& finish) {
         // The weight forward and the wrists rolled: the bat comes round level to leg, then on up.
         EXPECT_GT(soon.frontFootAhead, 0.1f);
         EXPECT_LT(std::abs(soon.toe.y), 0.3f);
         EXPECT_LT(soon.toe.x, -0.5f);
         EXPECT_GT(finish.toe.y, 0.3f);
       }},
      {{Upleft, 1, 0},
       "late_cut",
       [](const StrokeLook& soon, const StrokeLook& finish) {
         // Back and across, the bat brought down past the off stump towards third man with its face open.
         EXPECT_GT(soon.backFootAcross, 0.2f);
         EXPECT_LT(soon.toe.y, -0.4f);
         EXPECT_GT(soon.toe.x, 0.2f);
         EXPECT_LT(soon.toe.z, -0.2f);
         EXPECT_GT(soon.face.y, 0.5f);
         EXPECT_LT(finish.toe.y, -0.4f);
       }},
      {{UpRight, 1, 2, true, false, ShotType::LOFT},
       "scoop",
       [](const StrokeLook& soon, const StrokeLook& finish) {
         // Low, the bat pointing at the bowler and lifting face up, then up over his head towards the keeper.
         EXPECT_LT(soon.hips, 0.7f);
         EXPECT_GT(soon.toe.z, 0.5f);
         EXPECT_GT(soon.face.y, 0.7f);
         EXPECT_GT(finish.toe.y, 0.5f);
         EXPECT_LT(finish.toe.z, 0);
       }},
      {{Right, 2, 2, false, true, ShotType::LOFT},
       "whirl",
       [](const StrokeLook& soon, const StrokeLook& finish) {
         // Swung through to leg, then whirled round above the head, the bat about level.
         EXPECT_LT(soon.toe.x, -0.5f);
         EXPECT_GT(finish.handle.y, finish.head + 0.2f);
         EXPECT_LT(std::abs(finish.toe.y), 0.3f);
       }},
      {{DownLeft, 1, 0},
       "punch",
       [](const StrokeLook& soon, const StrokeLook& finish) {
         // Tall on the back foot with the front elbow high, and a short, checked finish.
         EXPECT_GT(soon.hips, 0.9f);
         EXPECT_GT(soon.frontElbow, soon.handle.y);
         EXPECT_LT(finish.handle.y, finish.head);
         EXPECT_GT(finish.toe.z, 0.4f);
         EXPECT_GT(finish.toe.y, 0.1f);
         EXPECT_LT(finish.toe.y, 0.5f);
       }},
  };
  for (const auto& [shot, name, check] : kStrokes) {
    const ClipPtr clip = ShotClip(shot);
    ASSERT_EQ(clip->name, name);
    SCOPED_TRACE(name);
    check(LookOf(*clip, kFrameTimeToPlayBattingAnim + 5 * kFrame), LookOf(*clip, clip->seconds));
  }
}

/// Every stroke of the table, by its index: direction, height, the showier one, the star's, and lofted.
ShotChoice NthStroke(int i) {
  return {static_cast<SwipeDirection>(1 + i % 8),           i / 8 % 3, 1, i / 24 % 2 == 1, i / 48 % 2 == 1,
          i / 96 == 1 ? ShotType::LOFT : ShotType::GROUNDED};
}
constexpr int kStrokes = 8 * 3 * 4 * 2;

// A ball is met where it comes, anywhere in its cell; the cells only choose the stroke.
TEST_F(CricketerTest, AStrokeMeetsTheBallAnywhereInItsCellAndStopsThereForTheFrame) {
  // From each row's height to 0.1 m either way, the full balls not above their row, and short ones to the shoulder:
  // above it a fine pull still takes its bat round through the helmet.
  constexpr std::array kRows = {std::pair(1.4f, 1.55f), std::pair(0.8f, 0.95f), std::pair(0.35f, 0.45f)};
  for (int i = 0; i < kStrokes; ++i) {
    const ShotChoice shot = NthStroke(i);
    for (int line = 0; line < 3; ++line) {
      const float across = line == 1 ? 1.5f * kGridColumnGap / 2 : kGridColumnGap / 2;
      for (const Vec2& corner : {Vec2(-1, 0), Vec2(1, 0), Vec2(-1, 1), Vec2(1, 1)}) {
        const auto [low, high] = kRows[shot.height];
        // A ball nearer his body than this is met on the pads, or with the bat's inside edge.
        constexpr float kNearestBody = 0.25f;
        Vec3 ball = ContactPoint(shot.height, line) + Vec3(corner.x * across, 0, 0);
        ball.x = std::max(ball.x, kNearestBody);
        const ClipPtr clip = ShotClip(shot, WithY(ball, Lerp(low, high, corner.y)));
        if (clip->name == "duck") continue;
        SCOPED_TRACE(testing::Message() << clip->name << " " << ToInt(shot.direction) << " " << shot.height << " "
                                        << line << " " << corner.x << " " << corner.y);
        const auto meets = std::ranges::find(clip->events, "BatMeetsBall", &ClipEvent::name);
        ASSERT_NE(meets, clip->events.end());
        EXPECT_TRUE(meets->holds);
        EXPECT_FLOAT_EQ(meets->seconds, kFrameTimeToPlayBattingAnim);
        EXPECT_LT(Distance(SweetSpot(PoseOf(*clip, meets->seconds)), WithY(ball, Lerp(low, high, corner.y))), 0.04f);
        std::string flaw;
        float seconds = -kFrame;
        while (flaw.empty() && seconds < clip->seconds) flaw = Flaw(PoseOf(*clip, seconds += kFrame), true);
        EXPECT_TRUE(flaw.empty()) << "at " << seconds << ": " << flaw;
      }
    }
  }
}

// The ball leaves in the direction of the swipe, and the stroke that is seen sends it that way too.
TEST_F(CricketerTest, EveryStrokeOfTheTableIsPlayedWhereTheBallGoes) {
  constexpr float kMostDegrees = 30;
  for (int i = 0; i < kStrokes; ++i) {
    const ShotChoice shot = NthStroke(i);
    const std::optional<float> stroke = StrokeDirection(shot);
    SCOPED_TRACE(testing::Message() << ShotClip(shot)->name << " " << ToInt(shot.direction) << " " << shot.height);
    ASSERT_EQ(stroke.has_value(), ShotClip(shot)->name != "duck");
    if (!stroke) continue;
    const float apart = std::abs(std::remainder(*stroke - static_cast<float>(ShotAngleOf(shot.direction)), 360.0f));
    EXPECT_LE(apart, kMostDegrees);
  }
}
}  // namespace
}  // namespace taviq::content

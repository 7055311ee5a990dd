#include <fmt/format.h>

#include <array>
#include <map>

#include "data/player_data.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "drive/autoplay.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/ranges.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/player_rating.h"
#include "hud/panels/batsman_cards.h"
#include "hud_fixture.h"
#include "match/camera/camera_manager.h"
#include "match/camera/game_camera.h"
#include "match/in_game_manager.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/umpire/umpire.h"

namespace taviq {
namespace {

/// Something on the screen that nothing else should lie over.
struct Box {
  std::string name;
  ui::Bounds bounds;
};

/// Half the thickness of a body round its bones, in metres.
constexpr float kFlesh = 0.1f;
/// Pixels by which two boxes may touch.
constexpr float kTouching = 1;
/// The panel of the score strip.
constexpr std::string_view kScoreStrip = "bar";

bool IsWithin(const SceneObject* object, const SceneObject& root) {
  while (object && object != &root) object = object->Parent();
  return object != nullptr;
}

/// The panels of the interface, each with everything that it paints, but those of the introduction of the openers
/// when `introduction` is null and only those when not: that screen has the stage to itself, and what it opens over
/// or closes over is on its way out. The cracked glass of a big hit is meant to lie over everything for its moment,
/// so it is no panel.
std::vector<Box> Panels(const SceneObject* introduction) {
  const auto* screen = UIScreenManager::Instance()->GetScreen<BatsmenIntroStats>(UIScreenID::BatsmenIntro);
  std::vector<Box> panels;
  std::map<const SceneObject*, size_t> indices;
  for (const ui::PaintedArea& area : ui::PaintedAreas()) {
    if (!area.panel || area.panel->name == "GlassBreak") continue;
    if (screen && IsWithin(area.panel, screen->Object()) != (introduction != nullptr)) continue;
    const auto [at, isNew] = indices.try_emplace(area.panel, panels.size());
    if (isNew) {
      panels.push_back({area.panel->name, area.bounds});
    } else {
      ui::Bounds& bounds = panels[at->second].bounds;
      bounds = {glm::min(bounds.min, area.bounds.min), glm::max(bounds.max, area.bounds.max)};
    }
  }
  return panels;
}

/// The part of the screen that a figure's bones, with flesh on them, take up; empty when he is out of sight.
ui::Bounds FigureOnScreen(const SceneObject& figure) {
  const Camera* camera = Camera::Main();
  const Skin* skin = figure.GetInChildren<Skin>();
  ui::Bounds box{Vec2(1e9f), Vec2(-1e9f)};
  if (!camera || !skin || !figure.IsActive()) return {};
  const float pixelsPerMetre = static_cast<float>(application::ScreenSize().y) / 2;
  for (const Ref<SceneObject>& bone : skin->bones) {
    const Vec3 point = camera->WorldToScreen(bone->Position());
    if (point.z <= camera->nearPlane) return {};
    const float flesh = kFlesh * pixelsPerMetre / camera->HalfHeight(point.z);
    box = {glm::min(box.min, Vec2(point) - flesh), glm::max(box.max, Vec2(point) + flesh)};
  }
  return box.Intersection({Vec2(0), application::ScreenSize()});
}

std::vector<Box> OnScreen(std::initializer_list<std::pair<const char*, const SceneObject*>> figures) {
  std::vector<Box> boxes;
  for (const auto& [name, figure] : figures) {
    const ui::Bounds box = figure ? FigureOnScreen(*figure) : ui::Bounds{};
    if (!box.Empty()) boxes.push_back({name, box});
  }
  return boxes;
}

const SceneObject* ObjectOf(const Component* figure) { return figure ? &figure->Object() : nullptr; }

/// Those whom the player watches until the ball reaches the bat. The bowler, and the umpire beside his path, count
/// while he stands at his mark: once he runs in, the camera zooms past them towards the striker and they leave by the
/// bottom of the picture.
std::vector<Box> Cricketers() {
  using enum PlayerAction;
  const PlayerManagement& players = *PlayerManagement::Instance();
  const bool isRunning =
      Includes(std::array{PA_BowlingRun, PA_ReleaseBall, PA_Bowling}, players.bowler->CurrentPlayerAction());
  return OnScreen({{"striker", ObjectOf(players.batsman.Get())},
                   {"non-striker", ObjectOf(players.runner.Get())},
                   {"bowler", isRunning ? nullptr : ObjectOf(players.bowler.Get())},
                   {"umpire", isRunning ? nullptr : ObjectOf(players.umpire.Get())},
                   {"keeper", ObjectOf(players.keeper.Get())}});
}

/// The one whom a close-up between balls is of, by the camera's state, down to the top of the score strip, which
/// runs along the foot of every picture; none in any other view.
std::vector<Box> Portrayed(std::string_view cameraState, const std::vector<Box>& panels) {
  const PlayerManagement& players = *PlayerManagement::Instance();
  std::vector<Box> portrayed;
  if (cameraState == "Striker") portrayed = OnScreen({{"striker in his close-up", ObjectOf(players.batsman.Get())}});
  if (cameraState == "NonStriker")
    portrayed = OnScreen({{"non-striker in his close-up", ObjectOf(players.runner.Get())}});
  if (cameraState == "Bowler") portrayed = OnScreen({{"bowler in his close-up", ObjectOf(players.bowler.Get())}});
  const auto strip = std::ranges::find(panels, std::string(kScoreStrip), &Box::name);
  for (Box& figure : portrayed)
    if (strip != panels.end()) figure.bounds.min.y = std::max(figure.bounds.min.y, strip->bounds.max.y);
  return portrayed;
}

/// The rating stars on the grass at each rated player's feet, while they show.
std::vector<Box> RatingStars() {
  const Camera* camera = Camera::Main();
  std::vector<Box> stars;
  const InGameManager* match = InGameManager::Instance();
  if (!camera || !match) return stars;
  for (const PlayerRating* rating : match->Object().GetAllInChildren<PlayerRating>()) {
    ui::Bounds box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Renderer* star : rating->Object().GetAllInChildren<Renderer>()) {
      if (star->material.tint.a < 0.1f) continue;
      for (const Vec3& corner :
           {Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, 0.5f)}) {
        const Vec3 point = camera->WorldToScreen(star->Object().TransformPoint(corner));
        if (point.z <= camera->nearPlane) continue;
        box = {glm::min(box.min, Vec2(point)), glm::max(box.max, Vec2(point))};
      }
    }
    box = box.Intersection({Vec2(0), application::ScreenSize()});
    if (!box.Empty()) stars.push_back({rating->Object().name + "'s rating stars", box});
  }
  return stars;
}

bool Overlap(const ui::Bounds& a, const ui::Bounds& b) {
  const Vec2 shared = a.Intersection(b).Size();
  return shared.x > kTouching && shared.y > kTouching;
}

std::string Describe(const Box& box) {
  return fmt::format("{} ({:.0f},{:.0f})-({:.0f},{:.0f})", box.name, box.bounds.min.x, box.bounds.min.y,
                     box.bounds.max.x, box.bounds.max.y);
}

/// Each way in which `panels` cover each other or one of `figures` in this frame, and where.
std::vector<std::pair<std::string, std::string>> Coverings(const std::vector<Box>& panels,
                                                           const std::vector<Box>& figures) {
  std::vector<std::pair<std::string, std::string>> faults;
  for (size_t i = 0; i < panels.size(); ++i) {
    for (size_t j = i + 1; j < panels.size(); ++j)
      if (Overlap(panels[i].bounds, panels[j].bounds))
        faults.push_back(
            {panels[j].name + " covers " + panels[i].name, Describe(panels[j]) + " / " + Describe(panels[i])});
    for (const Box& figure : figures)
      if (Overlap(panels[i].bounds, figure.bounds))
        faults.push_back(
            {panels[i].name + " covers the " + figure.name, Describe(panels[i]) + " / " + Describe(figure)});
  }
  return faults;
}

class HudLayoutTest : public HudTest, public testing::WithParamInterface<IVec2> {
 protected:
  void SetUp() override { application::SetScreenSize(GetParam()); }

  /// While the ball is still to reach the bat, in the broadcast's view of the pitch.
  static bool IsInPlay() {
    using enum PlayerAction;
    const CameraManager* cameras = CameraManager::Instance();
    const GameCamera* camera = cameras ? cameras->currentCamera.Get() : nullptr;
    if (!camera || camera->camType != CameraID::BattingBroadCast) return false;
    const std::string state = CameraState();
    const bool isOnThePitch =
        state == "AtMark" || state == "Aiming" || state == "RunUp" || state == "BowlingAI" || state == "BowlingPlayer";
    const PlayerAction bowler = PlayerManagement::Instance()->bowler->CurrentPlayerAction();
    const bool isBowling =
        Includes(std::array{PA_BowlingSideSelection, PA_MarkerPlacement, PA_DirectionSelection, PA_BowlingMeter,
                            PA_BowlingIdle, PA_BowlingRun, PA_ReleaseBall, PA_Bowling},
                 bowler);
    const auto ball = GameMechanics::Instance()->ballMovementScriptObj->curBallState;
    return isOnThePitch && isBowling &&
           (ball == BallMovement::BallState::NONE || ball == BallMovement::BallState::BOWLING);
  }

  static std::string CameraState() {
    const CameraManager* cameras = CameraManager::Instance();
    const GameCamera* camera = cameras ? cameras->currentCamera.Get() : nullptr;
    const Animator* animator = camera ? camera->Object().Get<Animator>() : nullptr;
    return animator ? std::string(animator->StateName()) : "";
  }

  /// A shade over the whole screen says that what is behind it is not in play.
  static bool IsShaded() {
    return std::ranges::any_of(ui::PaintedAreas(), [](const ui::PaintedArea& area) {
      const ui::Graphic* graphic = area.graphic->Get<ui::Graphic>();
      return !area.panel && graphic && graphic->blocksPointer;
    });
  }

  /// The batsman whom a card names, while it is up.
  static const MyPlayer* Named(const Component* card) {
    const ui::Text* name = card ? ChildWith<ui::Text>(card, "BatsmenName") : nullptr;
    if (!name) return nullptr;
    const PlayerManagement& players = *PlayerManagement::Instance();
    for (const MyPlayer* batsman : {players.batsman.Get(), players.runner.Get()})
      if (batsman->playerData && batsman->playerData->GetName() == name->GetText()) return batsman;
    return nullptr;
  }

  /// The screen that introduces the openers, the camera on each in turn.
  void LookAtTheIntroduction() {
    const auto* screen = UIScreenManager::Instance()->GetScreen<BatsmenIntroStats>(UIScreenID::BatsmenIntro);
    const MyPlayer* batsman = Named(screen);
    if (!batsman) return;
    for (const auto& [what, detail] :
         Coverings(Panels(&screen->Object()), OnScreen({{"batsman whom the card names", &batsman->Object()}}))) {
      auto& [frames, example] = seen["BatsmenIntro: " + what];
      if (frames++ == 0) example = detail;
    }
  }

  void Look() {
    if (game.Screen() == UIScreenID::BatsmenIntro) return LookAtTheIntroduction();
    if (game.Screen() != UIScreenID::HUD || IsShaded()) return;
    const MyPlayer* newcomer = Named(HUD::Instance()->Object().GetInChildren<BatsmenOutIntroStats>());
    if (newcomer && FigureOnScreen(newcomer->Object()).Empty()) {
      auto& [frames, example] =
          seen[CameraState() + ": the incoming batsman's card is up, and he is out of the picture"];
      if (frames++ == 0) example = fmt::format("{} at {}", newcomer->Object().name, newcomer->Object().Position().x);
    }
    const bool inPlay = IsInPlay();
    const std::string camera = CameraState();
    const std::string key = fmt::format("{} {} bowler {}", inPlay ? "in play" : "", camera,
                                        ToInt(PlayerManagement::Instance()->bowler->CurrentPlayerAction()));
    const std::vector<Box> panels = Panels(nullptr);
    std::vector<Box> figures = inPlay ? Cricketers() : Portrayed(camera, panels);
    const std::vector<Box> stars = RatingStars();
    framesWithStars += !stars.empty();
    std::ranges::copy(stars, std::back_inserter(figures));
    for (const auto& [what, detail] : Coverings(panels, figures)) {
      auto& [frames, example] = seen[key + ": " + what];
      if (frames++ == 0) example = detail;
    }
  }

  /// Plays a few balls as a player who stops to read at every prompt, and notes every covering on the way.
  void Watch(int balls) {
    Autoplay player(game, Skill::expert);
    PlayerAction last = PlayerAction::PA_Spawned;
    ASSERT_TRUE(player.PlayUntil([&] {
      const PlayerAction now = PlayerManagement::Instance()->bowler->CurrentPlayerAction();
      const float pause = now == last ? 0 : now == PlayerAction::PA_BowlingIdle ? 12 : 1.5f;
      last = now;
      game.Until([&] { return Look(), false; }, pause);
      Look();
      return static_cast<int>(player.deliveries.size()) >= balls;
    })) << game.Failure();
    for (const auto& [fault, count] : seen)
      ADD_FAILURE() << count.first << " frames: " << fault << "  " << count.second;
  }

  std::map<std::string, std::pair<int, std::string>> seen;
  int framesWithStars = 0;
};

/// A new player's first innings, with the cards that introduce the openers and its lesson, and a batsman walking on
/// after a wicket.
TEST_P(HudLayoutTest, BattingBySwipe) {
  TutorialManager::ResetTutorials();
  Game().SetBattingControlType(BattingControlsType::Swipe);
  Start(GameMode::Exibition, 5, true);
  Match().isPlayerStatsStateNeeded = true;
  Watch(2);
  Settle();
  Play("W");
  Watch(1);
}

TEST_P(HudLayoutTest, BattingByTap) {
  TutorialManager::ResetTutorials();
  Game().SetBattingControlType(BattingControlsType::Tap);
  Start(GameMode::Exibition, 5, true);
  Match().isPlayerStatsStateNeeded = true;
  Watch(2);
  Settle();
  Play("W");
  Watch(1);
}

TEST_P(HudLayoutTest, BattingSeenFromBehind) {
  Game().SetCameraView(CameraView::Back);
  Start(GameMode::Exibition, 5, true);
  Watch(3);
  // They find a clear place, and are not simply kept out of sight.
  EXPECT_GT(framesWithStars, 30);
}

TEST_P(HudLayoutTest, BowlingWithItsLesson) {
  Start(GameMode::Exibition, 5, false);
  TutorialManager::ResetTutorials();
  Watch(3);
}

/// Its second innings, with the card of the lead at the top left.
TEST_P(HudLayoutTest, BowlingInATestMatch) {
  Start(GameMode::TestMatch, 5, true);
  Play("4 1");
  Sessions().ForceEndSession();
  events::Queue(TeamSessionComplete());
  game.Wait(2.5f);
  DO(Press("GO_Continue"));
  AwaitStadium();
  Settle();
  ASSERT_FALSE(Sessions().IsUserSideBatting());
  Watch(2);
}

/// With the count of its wickets at the top left.
TEST_P(HudLayoutTest, BowlingInAChallenge) {
  ChallengeManager& list = *ChallengeManager::Instance();
  const auto wickets = std::ranges::find(list.challenges, ChallengeType::TakeWickets, &Challenge::challengeType);
  ASSERT_NE(wickets, list.challenges.end());
  list.currentChallenge = &*wickets;
  Load(GameMode::Challenge, wickets->primaryConditions.oversLimit);
  Settle();
  ASSERT_FALSE(Sessions().IsUserSideBatting());
  Watch(2);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest, testing::Values(IVec2(1280, 720), IVec2(1024, 768), IVec2(1600, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace taviq

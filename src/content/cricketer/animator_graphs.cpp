/*
 * Builds the animation graphs for cricketers, the keeper mini-game, the umpire and the dancers.
 * One graph serves bowler, batsman, runner, keeper and fielder alike: the match writes parameters
 * and triggers, any-state transitions turn them into states, and chooser functions read the role,
 * action and details of the play to find the clip. When a play is over the graph returns to
 * "Idle", where `Rest` picks a clip for the role. Some parameters change meaning with the role:
 * "Drag" lines a fielder up but slides a runner's bat in.
 */
#include "content/cricketer/animator_graphs.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "content/cricketer/motion/motion_library.h"
#include "content/cricketer/play_clips.h"
#include "content/stadium/ground_plan.h"
#include "engine/anim/animator.h"
#include "players/player_action.h"

namespace taviq::content {
namespace {

// Cross-fades, in seconds.
constexpr float kSnap = 0.06f;
constexpr float kBrisk = 0.14f;
constexpr float kEasy = 0.3f;

using enum PlayerAction;
using enum PlayerRole;

PlayerAction ActionOf(const Animator& animator) { return static_cast<PlayerAction>(animator.GetInt("PlayerState")); }
PlayerRole RoleOf(const Animator& animator) { return static_cast<PlayerRole>(animator.GetInt("PlayerType")); }
float Value(PlayerAction action) { return static_cast<float>(action); }
float Value(PlayerRole role) { return static_cast<float>(role); }

std::vector<ClipPtr> Clips(std::initializer_list<std::string_view> names) {
  std::vector<ClipPtr> clips;
  for (const std::string_view name : names) clips.push_back(FindClip(name));
  return clips;
}

// An index out of range takes the nearest end: in `FielderRest` an "Angle" of 0 becomes -1 and
// gives the first clip. The list must not be empty, as there would be nothing to clamp to.
ClipPtr Pick(int index, const std::vector<ClipPtr>& clips) {
  return clips[std::clamp(index, 0, static_cast<int>(clips.size()) - 1)];
}

ClipPtr Pick(int index, std::initializer_list<std::string_view> names) {
  return FindClip(names.begin()[std::clamp(index, 0, static_cast<int>(names.size()) - 1)]);
}

/// Tells team-mates apart, so that they do not all move as one.
int Habit(const Animator& animator) { return animator.Object().SiblingIndex() % 3; }

// A cricketer at rest is asked for his clip in every frame, and so the rests are found once.

ClipPtr FielderRest(const Animator& animator) {
  static const std::vector<ClipPtr> kLiningUp =
      Clips({"line_up_folded", "line_up_stretch", "line_up_at_ease", "line_up_jog", "field_idle_akimbo", "line_up_clap",
             "line_up_twist", "line_up_wave"});
  static const ClipPtr kSlip = FindClip("slip");
  static const std::vector<ClipPtr> kReady = Clips({"field_ready", "field_idle", "field_idle_akimbo"});
  // "Angle" counts from 1 here: 1 is "line_up_folded" and 8 is "line_up_wave". Lining up goes
  // before the slip's pose, whatever "IsSlip" says.
  if (animator.GetBool("Drag")) return Pick(animator.GetInt("Angle") - 1, kLiningUp);
  if (animator.GetBool("IsSlip")) return kSlip;
  return Pick(Habit(animator), kReady);
}

/// He takes guard only in front of his stumps, and not where a run has left him.
ClipPtr StrikerRest(const Animator& animator) {
  constexpr float kGuardMetres = 2.4f;
  static const ClipPtr kAway = FindClip("rest_with_bat"), kStar = FindClip("stance_star"), kGuard = FindClip("stance");
  if (Distance(animator.Object().Position(), ground::kBattingStumps) > kGuardMetres) return kAway;
  return animator.GetBool("IsTaviq") ? kStar : kGuard;
}

/// What a cricketer does when nothing is asked of him.
ClipPtr Rest(const Animator& animator) {
  static const std::vector<ClipPtr> kRunnerIdle = Clips({"runner_idle_other_side", "runner_idle"});
  static const ClipPtr kHold = FindClip("keeper_hold"), kCrouch = FindClip("keeper_crouch"),
                       kReady = FindClip("field_ready");
  // Role first, then what matters within it. The keeper holds the ball while his action is still
  // the catch, crouches when idle and otherwise stands ready; a role not named here rests as a
  // fielder.
  switch (RoleOf(animator)) {
    case PT_Bowler:
      return BowlerIdleClip(animator.GetBool("Angle"), animator.GetBool("IsTaviq"));
    case PT_Batsman:
      return StrikerRest(animator);
    case PT_Runner:
      return Pick(animator.GetInt("RunnerSide") - 1, kRunnerIdle);
    case PT_Keeper:
      if (ActionOf(animator) == PA_KeepingCatch) return kHold;
      return ActionOf(animator) == PA_KeepingIdle ? kCrouch : kReady;
    default:
      return FielderRest(animator);
  }
}

ClipPtr Shot(const Animator& animator) {
  const ShotChoice shot{static_cast<SwipeDirection>(animator.GetInt("Direction")),
                        animator.GetInt("Height"),
                        animator.GetInt("Angle"),
                        animator.GetBool("Random"),
                        animator.GetBool("IsTaviq"),
                        animator.GetBool("Loft") ? ShotType::LOFT : ShotType::GROUNDED};
  // Without "Aimed" the clip depends on the choice of shot alone. With it, the ball's position and
  // the contact time go along as well, so those four parameters must be set before "Play".
  if (!animator.GetBool("Aimed")) return ShotClip(shot);
  return ShotClip(shot, {animator.GetFloat("BallX"), animator.GetFloat("BallY"), animator.GetFloat("BallZ")},
                  animator.GetFloat("ContactSeconds"));
}

// For a bowler "IsTaviq" carries the arm and "Angle" the variant. The side of the wicket is read
// from where he stands at the moment of choosing, so he has to be at his mark before "Play" is
// set.
ClipPtr Delivery(const Animator& animator) {
  return DeliveryClip({.isSpin = animator.GetBool("AIBowlerType"),
                       .isLeftArm = animator.GetBool("IsTaviq"),
                       .isVariant = animator.GetBool("Angle"),
                       .fromLeft = animator.Object().Position().x < ground::kStumpLineX});
}

ClipPtr Take(const Animator& animator) {
  switch (static_cast<CatchType>(animator.GetInt("CatchType"))) {
    case CatchType::Low_Left_PickUp:
      return FindClip("pick_up");
    case CatchType::Low_Right_PickUp:
      return MirroredPickUpClip();
    case CatchType::Low_Run_PickUp:
      return FindClip("pick_up_running");
    case CatchType::High_Catch:
      return FindClip("catch_high");
    case CatchType::Low_Crouch:
      return FindClip("crouch_and_stop");
    case CatchType::Low_Run_Roll:
    case CatchType::Low_Run_Slide:
      return FindClip("slide_and_stop");
    case CatchType::LeftDive:
    case CatchType::Right_Dive:
    case CatchType::Low_Dive:
    case CatchType::Mid_Dive:
      return FindClip("dive");
    default:
      return FindClip("catch_chest");
  }
}

/// The game names the next action as soon as a take has begun; the take is played out first.
bool HandsAreFree(const Animator& animator) { return !animator.IsInState("Take") || animator.NormalizedTime() >= 1; }

/// A state that plays its clip once and then rests, for as long as "PlayerState" names `action`. It returns the way in.
AnimatorTransition& AddAction(AnimatorGraph& graph, std::string_view name, PlayerAction action,
                              AnimatorState::Chooser choose, float fadeOut = kEasy) {
  AnimatorState& state = graph.State(name);
  // Asking again is what lets the chooser swap the clip within the state. A clip of 2 seconds
  // gives way to `Rest` at 2 seconds, with a fade of 0.3, while the state itself lasts on; a
  // looping clip is kept throughout.
  state.Rechooses(kEasy).Chooses([choose = std::move(choose)](const Animator& animator) {
    ClipPtr clip = choose(animator);
    return clip->loops || animator.StateSeconds() < clip->seconds ? clip : Rest(animator);
  });
  state.To("Idle").Unless("PlayerState", Value(action)).Fade(fadeOut);
  return graph.AnyStateTo(name).When("PlayerState", Value(action)).Fade(kBrisk);
}

/// A state that lasts for as long as the bool `flag` is set, and that cuts in and out with the camera.
void AddCutScene(AnimatorGraph& graph, std::string_view name, std::string_view flag, std::string_view clip) {
  graph.State(name).Plays(FindClip(clip)).To("Idle").Unless(flag);
  graph.AnyStateTo(name).When(flag);
}

// The any-state transitions also apply inside a cut scene, where "PlayerState" may still name an
// action. Those that ask this leave the cut scene alone until its flag is cleared.
bool IsOutOfCutScenes(const Animator& animator) {
  return !animator.GetBool("PlayerCelebration") && !animator.GetBool("OtherPlayerCelebration") &&
         !animator.GetBool("BatsmanExit");
}

bool IsAvailable(const Animator& animator) { return HandsAreFree(animator) && IsOutOfCutScenes(animator); }

AnimatorState::Chooser Always(std::string_view name) {
  return [clip = FindClip(name)](const Animator&) { return clip; };
}

AnimatorState::Chooser ByParameter(const char* parameter, std::initializer_list<std::string_view> names) {
  // The pointer `parameter` is kept, not its text, so it has to outlive the graph, as a string
  // literal does.
  return [parameter, clips = Clips(names)](const Animator& animator) {
    return clips[std::clamp(animator.GetInt(parameter), 0, static_cast<int>(clips.size()) - 1)];
  };
}

void AddParameters(AnimatorGraph& graph) {
  for (const auto name : {"PlayerState", "PlayerType", "CatchType", "AIBowlerType"}) graph.Int(name);
  for (const auto name : {"Angle", "IsTaviq", "Height", "Random", "Direction", "BatsmanID", "ActualType",
                          "RandomFactor", "RunnerSide", "BodyHitID", "PlayerCelebrationFactor",
                          "OtherPlayerCelebrationFactor", "BallX", "BallY", "BallZ", "ContactSeconds"}) {
    graph.Float(name);
  }
  for (const auto name :
       {"Drag", "IsSlip", "Run", "BatsmanExit", "PlayerCelebration", "OtherPlayerCelebration", "Loft", "Aimed"}) {
    graph.Bool(name);
  }
  for (const auto name : {"Play", "GotHit", "QuitHit", "PlayIntro", "DominatorQuitAction"}) graph.Trigger(name);
}

void AddCutScenes(AnimatorGraph& graph) {
  AddCutScene(graph, "BatsmanExit", "BatsmanExit", "walk_off");
  AddCutScene(graph, "CatchCelebration", "PlayerCelebration", "catcher_celebrates");
  AddCutScene(graph, "JoinCelebration", "OtherPlayerCelebration", "team_mate_joins");

  // The walk-on ends when the game has put the batsman in his place.
  AnimatorState& intro = graph.State("BatsmanIntro");
  intro.Variants("Angle", Clips({"walk_on", "walk_on_shouldered", "walk_on_both_hands"}));
  const auto atTheWicket = [](const Animator& animator) {
    constexpr float kNearMetres = 20;
    return Distance(animator.Object().Position(), ground::kCentre) < kNearMetres;
  };
  // A batsman 60 m out starts the walk, and the state ends once he is less than 20 m from the
  // centre. If "PlayIntro" finds him inside that distance there is nothing to walk, and the last
  // transition takes him straight to rest.
  intro.To("Idle").If(atTheWicket);
  graph.AnyStateTo("BatsmanIntro").On("PlayIntro").If(std::not_fn(atTheWicket));
  graph.AnyStateTo("Idle").On("PlayIntro");

  graph.State("Toss").Variants("Angle", Clips({"toss_coin", "call_toss"})).To("Idle").AtExit();
  // The toss borrows the "GotHit" trigger and is told from a blow by "BodyHitID" 0. It stands
  // ahead of the plain "GotHit" transition that `AddShots` adds, so keep the two calls in this
  // order.
  graph.AnyStateTo("Toss").On("GotHit").When("BodyHitID", 0);
  graph.State("Showcase").Plays(FindClip("showcase"));
}

void AddShots(AnimatorGraph& graph) {
  // The batsman goes through shuffle, ready, backlift and shot. "PlayerState" moves him along as
  // far as the backlift; the stroke itself waits for "Play" and may start from other states too.
  graph.State("Shuffle")
      .Plays(FindClip("shuffle"))
      .To("Ready")
      .Unless("PlayerState", Value(PA_BatsmanMovement))
      .Fade(kBrisk);
  graph.AnyStateTo("Shuffle").When("PlayerState", Value(PA_BatsmanMovement)).Fade(kBrisk);
  graph.State("Ready")
      .Plays(FindClip("stance_ready"))
      .To("Backlift")
      .When("PlayerState", Value(PA_Batting))
      .Fade(kBrisk);
  graph.State("Backlift").Plays(FindClip("backlift"));

  // A "QuitHit" left over from an earlier ball would end the new stroke as it began.
  graph.State("Shot").Chooses(Shot).OnEnter([](Animator& animator) { animator.ResetTrigger("QuitHit"); });
  // "Play" also starts the bowler's run-up and the keeper's take; the second condition tells whose
  // it is.
  graph.AnyStateTo("Shot").On("Play").When("PlayerState", Value(PA_Batting)).Fade(kSnap);

  // 0 belongs to the toss, so the first entry fills its place; 1 gives the pads and 2 the body.
  graph.State("Hit").Variants("BodyHitID", Clips({"hit_on_pads", "hit_on_pads", "hit_on_body"}));
  graph.State("Hit").OnEnter([](Animator& animator) { animator.ResetTrigger("QuitHit"); });
  graph.AnyStateTo("Hit").On("GotHit").Fade(kBrisk);

  for (const auto name : {"Shot", "Hit"}) graph.State(name).To("Idle").On("QuitHit").Fade(kEasy);
  // If no "QuitHit" comes, these still end by themselves, with a long fade of 0.6 seconds.
  for (const auto name : {"Ready", "Backlift", "Shot", "Hit"})
    graph.State(name).To("Idle").AtExit(1.3f).Fade(2 * kEasy);
  graph.AnyStateTo("Idle").On("DominatorQuitAction");
}

void AddRunning(AnimatorGraph& graph) {
  // "Drag" 0 runs and 1 slides the bat in. It is read again during the run, so the slide can begin
  // without leaving the state.
  graph.State("Running").Chooses(ByParameter("Drag", {"run_with_bat", "slide_bat_in"})).Rechooses(kBrisk);
  graph.State("Running").To("Idle").Unless("Run").Fade(kEasy);
  // The bat is let through the ball before he sets off.
  graph.AnyStateTo("Running").When("Run").If(IsOutOfCutScenes).Fade(kBrisk).If([](const Animator& animator) {
    return !animator.IsInState("Shot") || animator.StateSeconds() > kFrameTimeToPlayBattingAnim;
  });

  // The 0 at the end is the fade-out: he is cut back to rest, while the way in still blends over
  // 0.14 seconds.
  AddAction(graph, "Milestone", PA_BatsmanCelebration,
            ByParameter("Angle", {"raise_bat", "raise_both_arms", "look_to_the_sky"}), 0);
}

void AddBowling(AnimatorGraph& graph) {
  // The follow-through plays on after the release has made him a fielder.
  AnimatorState& runUp = graph.State("RunUp").Chooses(Delivery);
  // Two ways out: the end of the clip, with a fade, or at once and with no fade when the bowler's
  // action goes back to idle.
  runUp.To("Idle").AtExit().Fade(kEasy);
  runUp.To("Idle").When("PlayerState", Value(PA_BowlingIdle));
  graph.AnyStateTo("RunUp").On("Play").When("PlayerState", Value(PA_Bowling)).Fade(kBrisk);

  AddAction(graph, "Taunt", PA_PlayerTaunt, [](const Animator& animator) {
    if (RoleOf(animator) == PT_Batsman) return FindClip("point_the_bat");
    return Pick(animator.GetInt("Angle"), {"stare_down", "send_off"});
  });
}

void AddFielding(AnimatorGraph& graph) {
  AnimatorState& take = graph.State("Take").Chooses(Take);
  // Both must hold: the clip has ended and the action has moved on. If the end were enough,
  // "PlayerState" could still match and the any-state transition would start the take over.
  take.To("Idle").AtExit().Unless("PlayerState", Value(PA_FieldingCatch)).Fade(kEasy);
  graph.AnyStateTo("Take").When("PlayerState", Value(PA_FieldingCatch)).If(IsOutOfCutScenes).Fade(kBrisk);

  AddAction(graph, "Chase", PA_FieldingRun, Always("sprint"), kBrisk).If(IsAvailable);
  AddAction(graph, "PullUp", PA_RunStop, Always("pull_up")).If(IsAvailable);
  AddAction(graph, "Appeal", PA_FielderAppealing, [](const Animator& animator) {
    return Pick(Habit(animator), {"appeal", "appeal_one_arm", "appeal"});
  }).If(IsAvailable);

  // A throw and a celebration are seen through as they began, though the game draws their variant again.
  AnimatorState& throwing = graph.State("Throw");
  throwing.Variants("RandomFactor", Clips({"throw_overarm", "throw_long", "throw_sidearm", "throw_quick"}));
  throwing.To("Idle").Unless("PlayerState", Value(PA_FieldingThrow)).Fade(kEasy);
  graph.AnyStateTo("Throw").When("PlayerState", Value(PA_FieldingThrow)).If(IsAvailable).Fade(kBrisk);

  AnimatorState& cheer = graph.State("Celebration");
  cheer.Variants("RandomFactor", Clips({"cheer_leap", "cheer_fist_pump", "cheer_arms_aloft", "cheer_aeroplane",
                                        "cheer_point_skyward", "cheer_roar"}));
  cheer.To("Idle").AtExit().Unless("PlayerState", Value(PA_FielderGratification)).Fade(kEasy);
  // `PA_BowlingIdle` cuts the cheer short, without a fade, where other actions wait for the clip
  // to end.
  cheer.To("Idle").When("PlayerState", Value(PA_BowlingIdle));
  graph.AnyStateTo("Celebration").When("PlayerState", Value(PA_FielderGratification)).If(IsAvailable).Fade(kBrisk);
}

void AddKeeping(AnimatorGraph& graph) {
  AnimatorState& take = graph.State("KeeperTake").Chooses([](const Animator& animator) {
    return KeeperTakeClip(animator.GetInt("Angle"), animator.GetInt("Height"));
  });
  take.To("Idle").AtExit().Fade(kEasy);
  // Goes by role, not by "PlayerState", so a keeper's "Play" means a take whatever he was doing.
  graph.AnyStateTo("KeeperTake").On("Play").When("PlayerType", Value(PT_Keeper)).Fade(kSnap);

  // Whoever has run up to the stumps to take a throw is a fielder by then; the keeper of a stumping is further back.
  AnimatorState& breaking = graph.State("BreakWicket").Chooses([](const Animator& animator) {
    return FindClip(RoleOf(animator) == PT_Keeper ? "stumping" : "break_wicket");
  });
  breaking.To("Idle").AtExit().Unless("PlayerState", Value(PA_WicketStumping)).Fade(kEasy);
  // Asks `IsOutOfCutScenes` and not `IsAvailable`, so breaking the wicket may interrupt a take
  // that is still playing.
  graph.AnyStateTo("BreakWicket").When("PlayerState", Value(PA_WicketStumping)).If(IsOutOfCutScenes).Fade(kSnap);
}

}  // namespace

AnimatorGraph CricketerGraph() {
  AnimatorGraph graph;
  AddParameters(graph);
  graph.State("Idle").Chooses(Rest).Rechooses(kEasy);
  AddCutScenes(graph);
  AddShots(graph);
  AddRunning(graph);
  AddBowling(graph);
  AddFielding(graph);
  AddKeeping(graph);
  return graph;
}

// `onEnter` is attached to the idle state and to the catches alike, so what it refers to has to
// outlive the graph.
AnimatorGraph KeeperGameGraph(float takeSeconds, const std::function<void(Animator&)>& onEnter) {
  // By the number of the catch: side (-1 his left), height (-1 high, 1 low) and whether he dives.
  struct Catch {
    int side, height;
    bool isDive;
  };
  // Numbered from 1, so "catchType" 9 reads the ninth entry, a dive to his right at middle height,
  // and 0 starts nothing.
  constexpr Catch kCatches[] = {{-1, -1, false}, {-1, 0, false}, {-1, 1, false}, {-1, 0, true}, {0, 0, false},
                                {1, -1, false},  {1, 0, false},  {1, 1, false},  {1, 0, true},  {0, -1, false}};
  constexpr float kReachMetres = 0.95f;
  AnimatorGraph graph;
  graph.Int("catchType");
  graph.State("Idle").Plays(FindClip("keeper_crouch")).OnEnter(onEnter);
  for (int number = 1; number <= static_cast<int>(std::size(kCatches)); ++number) {
    const Catch& take = kCatches[number - 1];
    const std::string name = "Catch" + std::to_string(number);
    AnimatorState& state =
        graph.State(name).Plays(KeeperCatchClip(take.side, take.height, take.isDive, takeSeconds, kReachMetres));
    state.OnEnter(onEnter);
    state.To("Idle").AtExit().Fade(kEasy);
    // This matches from any state, so "catchType" has to have moved on by the time the clip ends,
    // or the catch is entered again.
    graph.AnyStateTo(name).When("catchType", static_cast<float>(number)).Fade(kSnap);
  }
  return graph;
}

AnimatorGraph UmpireGraph() {
  constexpr int kFour = 4, kSix = 6, kOut = 10;
  AnimatorGraph graph;
  graph.Bool("Skip").Int("Extra").Bool("FreeHit").Int("Score").Trigger("ThirdUmpire");

  AnimatorState& idle = graph.State("Idle").Plays(FindClip("umpire_idle"));
  // "Extra" is looked at before "Score", so when both are set the no-ball or wide is signalled
  // first.
  idle.To("Extras").Unless("Extra", 0).Fade(kEasy);
  idle.To("Score").Unless("Score", 0).Fade(kEasy);
  graph.AnyStateTo("Idle").When("Skip").Fade(kBrisk);
  graph.AnyStateTo("ThirdUmpire").On("ThirdUmpire").Fade(kEasy);

  // An "Extra" of 0 does not lead in here, so the first entry just fills its place: 1 is a no-ball
  // and 2 a wide.
  graph.State("Extras").Variants("Extra", Clips({"signal_no_ball", "signal_no_ball", "signal_wide"}));
  // Stands ahead of the plain way to "Idle" added at the end, so that the free hit is signalled
  // before he rests.
  graph.State("Extras").To("FreeHit").AtExit().When("FreeHit").Fade(kBrisk);
  graph.State("FreeHit").Plays(FindClip("signal_free_hit"));
  graph.State("ThirdUmpire").Plays(FindClip("signal_third_umpire"));
  // The last ball's "Skip" is still set if it found him idle, and would cut this signal short.
  graph.State("ThirdUmpire").OnEnter([](Animator& animator) { animator.SetBool("Skip", false); });
  graph.State("Score").Chooses([](const Animator& animator) {
    // 4 and 6 are the boundaries and 10 is out; another number that is not 0 gives
    // "signal_not_out".
    const int score = animator.GetInt("Score");
    if (score == kFour || score == kSix) return FindClip(score == kFour ? "signal_four" : "signal_six");
    return FindClip(score == kOut ? "signal_out" : "signal_not_out");
  });
  for (const auto name : {"Extras", "FreeHit", "Score", "ThirdUmpire"})
    graph.State(name).To("Idle").AtExit().Fade(kEasy);
  return graph;
}

AnimatorGraph DancerGraph() {
  AnimatorGraph graph;
  graph.Float("random");
  // Rechoosing lets a new value of "random" change the dance under way, over 0.14 seconds.
  graph.State("Dance").Variants("random", Clips({"dance_high_kicks", "dance_sway"})).Rechooses(kBrisk);
  return graph;
}

}  // namespace taviq::content

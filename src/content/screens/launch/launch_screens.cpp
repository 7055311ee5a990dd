/*
 * Builds the screens of the start-up: permissions, logos, the tap to play, loading, and the
 * version pop-ups. Each public function returns a tree with its controlling component on the
 * outermost group, and smaller helpers supply the shared background, logo, waiting line and
 * notices. Components get their nodes in two ways, through `Bind` to a member or by a name lookup,
 * so both members and names are part of the contract.
 */
#include "content/screens/launch/launch_screens.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "framework/startup/empty_scene.h"
#include "framework/startup/version_checker_ui.h"
#include "framework/widgets/rotators.h"
#include "frontend/exhibition/display_teams.h"
#include "frontend/launch/loading_tips.h"
#include "frontend/launch/logos.h"
#include "frontend/launch/opening_screen.h"

namespace taviq::content {
namespace {

constexpr float kRevealSeconds = 1.5f;
// The logo starts at 1 - 0.08 = 0.92 of its size and grows to full size.
constexpr float kRevealZoom = 0.08f;
constexpr float kFadeInShare = 0.3f;

Node Night() { return Box("Night", palette::kInk).Radius(0).Stretch(); }

// Keeps the picture at 16:9 whatever the width: 760 gives a height of 427.5, and 440 gives 247.5.
Node GameLogo(float width) { return Picture("Logo", "art/logo", width, width * 9 / 16); }

Node Waiting(std::string name) {
  return Row(std::move(name),
             {Icon("Spinner", "spinner", 40).Tint(palette::kGold).With<RotateUI>(), Heading("Text", "LOADING")})
      .At(Anchor::Bottom, 0, 56);
}

/// Fades in and drifts towards the eye.
Node Revealed(Node logo) {
  // `t` runs from 0 to 1 over the clip. The squared term makes the growth quick at first and slow
  // at the end: the scale is 0.92 at 0, 0.98 at 0.5 and 1 at 1. The fade passes `Smooth` values
  // above 1 once `t` exceeds 0.3, so it relies on `Smooth` holding its end value there.
  const auto reveal = [](SceneObject& object, float t) {
    object.Get<ui::InputGroup>()->alpha = Smooth(t / kFadeInShare);
    object.SetLocalScale(Vec3(1 - kRevealZoom * (1 - t) * (1 - t)));
  };
  // The clip reads this group on each step, so it must be on the object. Starting it at zero keeps
  // the logo from showing at full strength before the clip's first step.
  logo.With<ui::InputGroup>([](ui::InputGroup& group) { group.alpha = 0; });
  return logo.With<Animator>([reveal](Animator& animator) {
    AnimatorGraph graph;
    graph.State("Reveal").Plays(MakeClip(kRevealSeconds, reveal));
    animator.SetGraph(graph);
  });
}

/// "BG" shows the logo above the message, or a downloaded one in place of both.
Node Notice(std::string name, const char* title, Nodes buttons) {
  return Dialog(std::move(name), title,
                {Picture("BG", "art/logo", 540, 220), Body("Message_Txt"), Row(std::move(buttons))})
      .Hidden();
}

}  // namespace

Node PermissionsLayout() {
  // Constant, so `Node(note)` below makes the copy that is then hidden and bound.
  const Node note = Dialog("NoteScreen", "BEFORE YOU PLAY",
                           {Body("Note",
                                 "Taviq Cricket will ask to use your storage, your rough location and your phone's "
                                 "state. You can play whatever you answer."),
                            PrimaryButton("okBtn", "OK")});
  return Group("Permissions", {Night(), Waiting("Loading").Hidden().Bind(&EmptyScene::loadingGo),
                               Node(note).Hidden().Bind(&EmptyScene::noteScreen)})
      .With<EmptyScene>();
}

Node LogosLayout() {
  Node studio = Group("StudioLogo", {Revealed(Picture("Logo", "art/studio_logo", 640, 360))});
  Node game = Group("GameLogo", {Backdrop(), Revealed(GameLogo(760))});
  // Both logo groups bind to the same member, the studio's before the game's, and only the
  // studio's starts visible.
  return Group("Logos", {Night(), studio.Bind(&Logos::logos), game.Hidden().Bind(&Logos::logos),
                         Waiting("LoadingScreen").Hidden()})
      .With<Logos>();
}

Node OpeningLayout() { return Group("TapToPlay", {GameLogo(760), TouchArea("Splash")}).With<OpeningScreen>(); }

Node LoadingLayout() {
  Node tip = Bubble("Tip", {Heading("TipTitle", "COACH'S TIP").Tint(palette::kGold), Body("TipsTxt")}).Hidden();
  Node progress = Row({Icon("Ball", "ball", 40).With<RotateUI>(), ProgressBar("Progress").FillWidth(),
                       Heading("Percentage", "0%").Width(64)});
  return Group("LoadingScreen", {Backdrop(), GameLogo(440).At(Anchor::Centre, 0, 220),
                                 MatchUp(110).With<DisplayTeams>().At(Anchor::Centre),
                                 Column({tip, progress}).Width(860).At(Anchor::Bottom, 0, 56)})
      .With<LoadingTips>([](LoadingTips& tips) {
        // No node here is named "Fill"; it has to come from inside `ProgressBar`.
        tips.fillImg = Named(tips, "Fill");
        tips.fillPercentage = Named(tips, "Percentage");
      });
}

// The notices are hidden singly and again by their group, so showing one needs both made visible.
// The component sits on the outer group, which is not hidden.
Node VersionPopUpsLayout() {
  Node update = Notice("UpdatePopup", "UPDATE AVAILABLE",
                       {SecondaryButton("Skip", "SKIP"), PrimaryButton("ForceUpdate", "UPDATE", "download")});
  Node comingSoon = Notice("ComingSoonPopup", "COMING SOON", {PrimaryButton("ComingSoonOk", "OK")});
  return Group("VersionPopUps", {Group("VersionChecker", {update, comingSoon}).Hidden()}).With<VersionCheckerUI>();
}

}  // namespace taviq::content

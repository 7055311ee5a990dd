#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "hud/effects/overlays.h"
#include "hud/panels/batsman_cards.h"
#include "hud/score/score_display.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kAboveStrip = 112;
constexpr float kWipeSeconds = 0.3f;
/// Keeps the leaning edges of the wipe off the screen once it is in.
constexpr float kWipeOverhang = 140;

/// A lower third: the flag and the name over a line of details.
Node PlayerCard(const char* name, Nodes figure, Nodes details) {
  Node headline = Plate("headline", {Flag("TeamFlag", "", 40), Title("BatsmenName").FillWidth().Align(Anchor::Left)},
                        kBlue.Shade(0.8f));
  return Entering(Column(name,
                         {
                             Row({headline.FillWidth().Height(68)}).Add(std::move(figure)).Gap(2),
                             Row({Plate("details", std::move(details)).FillWidth(), Space(8)}).Gap(2),
                         })
                      .Gap(2)
                      .Width(660));
}

Node IntroCard(const char* name) {
  return PlayerCard(name, {Plate("rating", {Stars("Stars", 1, 38)}, kRaised).Height(68)},
                    {Icon("", "bat", 28), Label("BattingType").FillWidth().Align(Anchor::Left)});
}

Node OutCard() {
  return PlayerCard("BatsmenOutStats", {Plate("figure", {Title("Runs").FontSize(62).Tint(kInk)}, kGold).Size(140, 68)},
                    {Icon("", "stumps", 28), Label("WicketInfo").FillWidth().Align(Anchor::Left),
                     Heading("BallsFaced").FontSize(28).Tint(kGold)});
}

Node NameLabel(const char* name) { return Entering(Plate(name, {Heading("Text"), Stars("Stars", 1, 24)})); }

Node Milestone() {
  return Entering(Row("BatsmanScore", {Plate("", {Title("Name")}, kBlue.Shade(0.8f)).Height(68).HugWidth(320),
                                       Plate("", {Title("Score").FontSize(62).Tint(kInk)}, kGold).Size(140, 68)})
                      .Gap(2));
}

/// Sweeps in from the left and stays, to cover the cut to the replay.
void Wipe(SceneObject& mask, float t) {
  const float distance = ui::CanvasSize().x + kWipeOverhang;
  mask.Child("wipe")->Get<ui::Rect>()->SetAnchoredPosition({-distance * (1 - Smooth(t)), 0});
}

Node Outcome() {
  Node word = Banner("ScorePopUp").FontSize(120).At(Anchor::Top, 0, 110).Bind(&ScoreDisplay::scorePopUpText);
  return Group("ScoreDisplay", {word}).With<ScoreDisplay>();
}

}  // namespace

Node ReplayMaskLayout() {
  Node sheet = Plate(
      "wipe", {Picture("", "art/logo", 380, 200), Box("", kGold).Size(6, 150), Banner("", "ACTION REPLAY")}, kRaised);
  // It hides the whole picture, so it takes the touches too: none may reach a button under it unseen.
  sheet.Gap(36).Stretch(-kWipeOverhang).Blocking().With<ui::Image>([](ui::Image& face) {
    face.shape.borderColor = kGold;
    face.shape.borderWidth = 18;
  });
  return Group("ReplayMask", {sheet}).With<Animator>([](Animator& animator) {
    AnimatorGraph graph;
    graph.State("Wipe").Plays(MakeClip(kWipeSeconds, Wipe));
    animator.SetGraph(std::move(graph));
  });
}

Nodes CaptionLayouts() {
  Node overComplete = Plate("OverCompleteImg", {Icon("", "ball", 44), Title("", "OVER COMPLETE")}, kBlue.Shade(0.8f));
  Node freeHit = Plate("FreeHitRibbon", {Icon("", "lightning", 34), Heading("", "FREE HIT").FontSize(38)}, kRed);
  return {
      Photo("GlassBreak", "art/match/cracked_glass").Radius(0).Hidden().With<GlassBreak>(),
      Outcome(),
      Breathing(freeHit).At(Anchor::Left, kMargin, 60).Hidden(),
      Entering(overComplete).At(Anchor::Top, 0, 150).Hidden().With<PassingCaption>(),
      Unfolding(Plate("BowlerInfo", {Heading("Text")}), "Open").At(Anchor::Right, kMargin, 40),
      // A lower third on the left: the close-ups that they caption stand their subject on the right.
      NameLabel("PlayerIntroName").At(Anchor::BottomLeft, kMargin, kAboveStrip).Hidden(),
      NameLabel("RunnerIntroName").At(Anchor::BottomLeft, kMargin, kAboveStrip).Hidden(),
      Milestone().At(Anchor::Bottom, 0, kAboveStrip + 68).Hidden(),
      IntroCard("BatsmenOutIntroStats").At(Anchor::Bottom, 0, kMargin / 2).Hidden().With<BatsmenOutIntroStats>(),
      OutCard().At(Anchor::Bottom, 0, kAboveStrip).Hidden().With<BatsmenOutStats>(),
  };
}

Node BatsmenIntroLayout() {
  // The runner stands in the middle of his picture and the striker right of it, so both go on the left.
  constexpr float kCardLift = 72;
  constexpr float kCardHeight = 114;
  Node prompt = Breathing(Heading("", Locale::kTapToContinue).Outlined());
  return Group("BatsmenIntro", {IntroCard("card").Width(540).At(Anchor::BottomLeft, kMargin, kCardLift),
                                prompt.At(Anchor::BottomLeft, kMargin, kCardLift + kCardHeight + 8)})
      .With<BatsmenIntroStats>();
}

}  // namespace taviq::content

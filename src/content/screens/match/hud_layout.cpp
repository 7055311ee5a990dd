/*
 * Assembles the HUD of a match from its parts: the captions, score strip, mode panels, play
 * controls, help, corner buttons and question windows. `HudLayout` adds them in a fixed order to
 * one group, whose later children lie over the earlier ones. Most parts start hidden and carry a
 * component of their own, so they can be shown one by one. The group itself starts with an alpha
 * of 0 instead of being hidden.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/screens/match/play_controls.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "hud/panels/help_text.h"
#include "hud/panels/loft_meter.h"
#include "hud/panels/offer_panels.h"
#include "hud/panels/tutorial_panels.h"

namespace taviq::content {
namespace {

/// Over the score strip, where the lower thirds also stand.
constexpr float kAboveStrip = 112;
// Added to `kAboveStrip` for the two prompts, so they stand 112 + 56 = 168 above the bottom edge.
constexpr float kPromptHeight = 56;

using namespace palette;

// Makes one shape of button for two offers, "SkipInnings" and "EarnChances". It starts with the
// coin as its icon, and the component is given both the coin and the video sprite, so that it has
// either at hand for "typeImage".
Node OfferButton(const char* name) {
  Node button = Plate(name, {Icon("typeImage", "coin", 30), Label("Text").FontSize(17)}, kRaised);
  return button.Height(56).Padding(16, 0).Hidden().AsButton().With<SkipInningsButton>([](SkipInningsButton& offer) {
    offer.coinsSprite = Texture::Load("art/icons/coin");
    offer.videoSprite = Texture::Load("art/icons/video");
  });
}

// As built, only "Pause" shows. The other buttons are hidden one by one, not as a row, so each can
// appear without the rest.
Node CornerButtons() {
  return Row("CornerButtons",
             {
                 IconButton("Pause", "pause"),
                 IconButton("MultiplayerQuit", "exit").Hidden(),
                 OfferButton("SkipInnings"),
                 OfferButton("EarnChances"),
                 SecondaryButton("DeclareInnings", "DECLARE", "flag").Height(56).Hidden(),
                 SecondaryButton("SKIP_TUTORIAL", "SKIP TUTORIAL", "skip").Height(56).FontSize(26).Hidden(),
             })
      .Gap(12)
      .At(Anchor::TopLeft, kCornerInset, kCornerInset);
}

// Hidden at two levels: the card and each of its lines. Showing the card alone gives an empty
// plate, so the wanted lines must be shown as well.
Node TestMatchCard() {
  const auto line = [](const char* name) { return Label(name).FontSize(18).Hidden(); };
  return Card("TestBG", {line("TargetInfoText"), line("OppInfoText"), line("leadInfo").Tint(kSky)})
      .HugWidth()
      .Gap(2)
      .Padding(14, 6)
      .Align(Anchor::Left)
      .Hidden();
}

Node LoftMeterLayout() {
  Node meter = Plate("meter", {Icon("", "loft", 26).Tint(kGold), ProgressBar("bar", "Image").Width(120),
                               Heading("Percent", "0").FontSize(26).Width(36)});
  Node explanation = Dialog(
      "Tutorial", "LOFT METER",
      {
          Icon("", "loft", 80).Tint(kGold),
          Body("",
               "A test batsman has to play himself in. Runs along the ground fill his loft meter, and from 80 he may "
               "hit the ball in the air."),
          PrimaryButton("LoftMeterDescOK", "GOT IT"),
      });
  // The explanation is hidden on its own inside a group that is hidden too. Showing the group
  // therefore brings up just the meter, and the dialog needs a second step.
  return Group("LoftMeter", {meter.At(Anchor::Left, kCornerInset, 110), explanation.Hidden()})
      .Hidden()
      .With<LoftMeter>();
}

// The box starts fully transparent, so showing the panel darkens nothing until its alpha is
// raised. The text, the swipe hint and the tap hint are hidden separately, which lets a lesson use
// one without the others.
Node TutorialDimmer() {
  Node swipe = Group("SwipeHint", {Icon("Arrow", "arrow_right", 180).Tint(kGold),
                                   Title("SwipeInfo").Outlined().Width(900).At(Anchor::Bottom, 0, 130)});
  Node tap = Group("TapTutorial", {Breathing(Icon("TapTutorialAnim", "tap", 120).Tint(kGold))});
  return Box("TutorialPanel", kInk.WithAlpha(0),
             {
                 Body("InfoTxt").FontSize(34).Width(820).Outlined().Hidden(),
                 swipe.Hidden(),
                 tap.Hidden(),
             })
      .Hidden()
      .With<TutorialPanel>();
}

/// The controls and the tutorial's dimmer are siblings, so that the dimmer can slip behind any one of them.
Node PlayControls() {
  return Group("PlayControls",
               {BattingTimingLayout().Hidden(), BowlingControlsLayout(), BattingControlsLayout(), TutorialDimmer()});
}

Node SchemeCaption(const char* name, const char* text) { return Body(name, text).FontSize(26).Width(760).Hidden(); }

}  // namespace

// The outer group is not hidden, but each of its direct children is, so the parts can be shown
// independently. "TapToContinue" holds two versions of the same prompt: "Prompt" in the middle is
// ready to show with its parent, while "PromptAside" on the left is hidden once more. Moving the
// prompt aside means swapping the two, not shifting one.
Node HelpLayout() {
  Node line = Bubble("HelpBG", {Body("Text").FontSize(19).Width(470)}).Padding(18, 8);
  const auto prompt = [](const char* name) {
    return Breathing(
        Plate(name, {Icon("", "tap", 32).Tint(kGold), Heading("", Locale::kTapToContinue)}, kInk.WithAlpha(0.8f)));
  };
  Node picture = Column({
      Picture("HelpImg", "", 640, 400),
      SchemeCaption("SwipeTextSetup", "Swipe where you want the ball to go, just as it reaches the bat."),
      SchemeCaption("AnalogTextSetup", "Aim with the wheel, then tap high to loft or low to play along the ground."),
  });
  return Group("HelpText",
               {
                   Entering(line).At(Anchor::Left, kCornerInset, kLessonLift).Hidden(),
                   // In a close-up, over the name of the one on the right of the picture.
                   Group("TapToContinue",
                         {prompt("Prompt").At(Anchor::Bottom, 0, kAboveStrip + kPromptHeight),
                          prompt("PromptAside").At(Anchor::BottomLeft, kMargin, kAboveStrip + kPromptHeight).Hidden()})
                       .Hidden(),
                   Plate("waitingText", {Heading("", Locale::kWaitingForOpp)}).At(Anchor::Top, 0, 120).Hidden(),
                   Shade("BattingHelpBG", {picture}).Hidden(),
               })
      .With<HelpText>([](HelpText& help) {
        help.swipeHelpImg = Texture::Load("art/match/help_swipe");
        help.analogHelpImg = Texture::Load("art/match/help_tap");
      });
}

/// Top right, beside the field map: under it the chat button and the fields take the edge.
Node PoorConnectionLabel() {
  constexpr float kBesideFieldCorner = 290;
  constexpr float kFromTop = 20;
  return Plate("PoorConnection", {Icon("", "wifi", 28).Tint(kRed), Label("", Locale::kPoorConnection).Tint(kRed)})
      .At(Anchor::TopRight, kBesideFieldCorner, kFromTop)
      .Hidden();
}

// The order of the `Add` calls matters: the question windows come last, so they lie over the
// controls and the captions. The replay mask comes after the buttons for the same reason.
Node HudLayout() {
  // The test card and the challenge counters share one column, so whichever of them shows takes
  // its place from the column and needs no position of its own.
  Node sideCards = Column("SideCards", {TestMatchCard(), ChallengeCountersLayout()}).Align(Anchor::TopLeft).HugWidth();
  // Seeing the praise takes two things: the object must be shown, and the animator's "Open" flag
  // must be set.
  Node praise = Unfolding(Banner("TutorialGratiffTxt").FontSize(80), "Open").At(Anchor::Centre, 0, -70);
  return Group("HUD", CaptionLayouts())
      .Add({ScoreStripLayout(), sideCards.At(Anchor::TopLeft, kCornerInset, kUnderCorner)})
      .Add(ModePanelLayouts())
      .Add({
          PlayControls(),
          HelpLayout(),
          praise.Hidden(),
          ObjectivesLayout(),
          CornerButtons(),
          SecondaryButton("Skip", "SKIP", "skip").At(Anchor::BottomRight, kMargin, 108).Hidden(),
          LoftMeterLayout(),
          PoorConnectionLabel(),
          ReplayMaskLayout().Hidden(),
      })
      .Add(QuestionLayouts())
      .With<ui::InputGroup>([](ui::InputGroup& group) { group.alpha = 0; })
      .With<HUD>();
}

}  // namespace taviq::content

/*
 * Lays out the HUD panels that belong to particular modes: the timer and dominator panels, super
 * sixes, and the counters and objectives of challenges. The two timed modes share a shell from
 * `TimedPanel` and differ in the plates of their score strip and in their component. Super sixes
 * has its own distance display, wired through `Bind` to members of its component. The panels start
 * hidden, and their moving parts wait for flags and triggers set on their animators.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "hud/modes/bot_score_card.h"
#include "hud/modes/challenge_hud.h"
#include "hud/modes/dominator_mode_hud.h"
#include "hud/modes/super_sixes_displays.h"
#include "hud/modes/timer_mode_hud.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kInset = 16;
// Both offsets are 88 but serve different directions: this one is the distance from the left edge,
// the next the distance from the top.
constexpr float kBesidePause = 88;
constexpr float kUnderPause = 88;
constexpr int kLeaderboardRows = 5;
constexpr int kHearts = 5;
/// Metres at the end of the distance bar: beyond the longest hit.
constexpr float kLongestHit = 200;

// ---- Against the clock

Node Clock() {
  // The white "Filler" ring lies exactly over a dark ring of the same size, so as it empties the
  // dark one shows through as the track.
  Node dial =
      Node("dial", {Ring("", 42, 5, kInk), Ring("Filler", 42, 5, kWhite), Icon("", "timer", 22).Tint(kGold)}).Size(42);
  return Row({
                 Punching(Plate("Timer", {dial, Title("TimerTxt").HugWidth(52)}).Height(56).Padding(18, 0), "Blink"),
                 Breathing(Badge("PowerUP", "RUNS X2", kOrange)).Hidden(),
                 Flashing(Heading("AddedTimeTxt").FontSize(40).Tint(kGreen).Outlined(), "ShowAddedTime"),
             })
      .At(Anchor::TopLeft, kBesidePause, kInset);
}

// One row is described and then repeated five times, so each copy has its own animator and
// "IsOpen" flag and can unfold by itself. At 28 high with gaps of 2, the rows take 5 * 28 + 4 * 2
// = 148, from 88 to 236 below the top.
Node Leaderboard() {
  Node row = Plate("Row", {Label("Name").FontSize(15).FillWidth().Align(Anchor::Left), Heading("Score").FontSize(24),
                           Box("strikeOff", kRed).Height(3).At(Anchor::Centre, 8).Hidden()});
  row.Size(210, 28).Padding(14, 0).With<BotScoreCardItem>([](BotScoreCardItem& item) {
    item.playerColor = kGreen.Shade(0.8f);
    item.rivalColor = kNavy.WithAlpha(0.85f);
  });
  return Column("Leaderboard", Nodes(kLeaderboardRows, Unfolding(row, "IsOpen")))
      .Gap(2)
      .At(Anchor::TopLeft, kInset, kUnderPause)
      .With<BotScoreCard>();
}

// The name goes to the heading, not to the plate around it. Plates made here fill the width, so
// they share what the fixed ones in the strip leave over.
Node Figure(const char* name, Color color = kNavy) { return Plate("", {Heading(name)}, color).FillWidth(); }

// Both timed modes get the same child names from here, such as "TimerTxt" and "ScorePopup", so a
// lookup has to start from the mode's own panel and not from the whole HUD. The count-down is
// hidden as well as animated: it must be shown before its "Animate" trigger can be seen to work.
Node TimedPanel(const char* name, Nodes plates) {
  return Group(
             name,
             {
                 Clock(),
                 Leaderboard(),
                 StripBar(std::move(plates)),
                 Unfolding(Node("ScorePopup", {Banner("Text").FontSize(150)}), "ShowScore").At(Anchor::Centre, -260, 0),
                 Punching(Banner("CountDownTimer").FontSize(190), "Animate").At(Anchor::Centre, 0, 130).Hidden(),
             })
      .Hidden();
}

Node ScorePlate() { return Plate("", {Title("YourScore").Tint(kInk)}, kGold).Width(250); }

Node TimerPanel() {
  return TimedPanel("TimerModeHUD",
                    {ScorePlate(), Figure("BestScore", kBlue.Shade(0.8f)), Figure("SixesInfo"), Figure("FoursInfo"),
                     Figure("WicketsInfo"),
                     Plate("Coins", {Icon("", "coin", 34), Heading("VCoins", "0")}, kRaised).Width(150)})
      .With<TimerModeHUD>();
}

// The text's name is derived from the plate's: "SixesCount" holds "SixesCountTxt".
// `ChallengeCountersLayout` uses the same two names, so renaming one place does not rename the
// other.
Node Goal(const std::string& name, const char* caption, Color color) {
  return Plate(name, {Heading("", caption), Title(name + "Txt"), Icon("dominatedImg", "crown", 40).Hidden()}, color)
      .Width(270);
}

Node DominatorPanel() {
  return TimedPanel("DominatorModeHUD", {ScorePlate(), Goal("SixesCount", "SIXES", kPurple),
                                         Goal("FoursCount", "FOURS", kGreen.Shade(0.8f)), Figure("WicketsInfo")})
      .With<DominatorModeHUD>();
}

// ---- Super sixes

Node Marker(Node mark) {
  // Uses a slider purely as a pointer on a scale. The mark is its handle, and stretching it over
  // the parent lets the handle travel the parent's whole length. Without the two settings it would
  // answer to touch and change its look with its state.
  return Node("marker", {mark.Bind(&ui::Slider::handle)}).Stretch().With<ui::Slider>([](ui::Slider& slider) {
    slider.transition = ui::Control::Transition::None;
    slider.SetInteractable(false);
  });
}

void ShowLanding(SceneObject& display, float t) { display.Find("Landing")->SetLocalScale(Vec3(Smooth(t))); }

// The two states have no transition between them, so the end state has to be played by name. The
// default one holds the landing figure at the start of its growth, out of sight. The end clip
// lasts 0.25 seconds and raises "PanelSlidingCompleted" at 0.25, when the figure has reached full
// size; a change of length must move the event too.
void SetUpDistanceDisplay(DistanceProgressDisplay& display) {
  display.maxDistance = kLongestHit;
  display.achievedColor = kGreen;
  display.failedColor = kRed;
  AnimatorGraph graph;
  graph.State("DistanceProgressDefault").Plays(MakeClip(1, [](SceneObject& object, float) { ShowLanding(object, 0); }));
  graph.State("DistanceProgressEnd").Plays(MakeClip(0.25f, ShowLanding, {{0.25f, "PanelSlidingCompleted"}}));
  display.Object().Add<Animator>().SetGraph(std::move(graph));
}

Node DistanceDisplay() {
  using Display = DistanceProgressDisplay;
  Node bar = Meter("Distance", kSky).Height(20).Bind(&Display::distanceSliders);
  // The target post is a child of the distance bar, so both sliders run over the same length and
  // their values can be compared by eye. At 38 high against 20, the post stands out above and
  // below the bar.
  bar.Add({Marker(Box("post", kGold).Size(5, 38)).Bind(&Display::targetSliders)});
  return Group(
             "DistanceProgress",
             {
                 StripBar({
                     Plate("", {Title("").Tint(kInk).Bind(&Display::currentDistanceText), Heading("", "M").Tint(kInk)},
                           kGold)
                         .Width(170),
                     Plate("", {bar, Disc("", 26, kGreen).Bind(&Display::distanceAchievedIndicator)}).FillWidth(),
                     Plate("", {Heading("", "TARGET"), Title("").Bind(&Display::targetDistanceText), Heading("", "M")},
                           kRed)
                         .Width(250),
                 }),
                 Banner("Landing").FontSize(150).At(Anchor::Top, 0, 110).Bind(&Display::finalDistanceCounterText),
             })
      .Hidden()
      .With<Display>(SetUpDistanceDisplay);
}

Node SuperSixesPanel() {
  // The full heart lies over an empty one, so hiding "Full" leaves a lost life visible. `Nodes`
  // repeats the pair five times, and each copy binds its own full heart to `hearts`.
  const Node heart = Icon("", "heart_off", 38).Add({Icon("Full", "heart", 38).Bind(&LivesDisplay::hearts)});
  Node advice = Bubble("RecommendedBat", {Row({Icon("", "bat", 48), Body("Text").FontSize(18).Width(220)})});
  return Group("HitSixerHUD",
               {
                   Column({Plate("Lives", Nodes(kHearts, heart)).Height(56).Gap(4).With<LivesDisplay>(),
                           Plate("ChallengeNumber", {Heading("Text").FontSize(26)}, kRaised).Height(36)})
                       .Gap(2)
                       .At(Anchor::TopRight, kMargin, kInset),
                   Entering(advice).At(Anchor::TopLeft, kInset, kUnderPause).Hidden().With<RecommendedBatPopup>(),
                   DistanceDisplay(),
               })
      .Hidden();
}

// ---- Challenges

Node Tally(const char* name, Node caption, const char* figure) {
  // The caption fills the width and so pushes the figure to the right end. More nodes can be added
  // after the figure, as the "BoundariesNeeded" plate does.
  return Plate(name, {caption.FontSize(24).FillWidth().Align(Anchor::Left), Heading(figure).FontSize(28).Tint(kGold)})
      .Size(210, 34)
      .Padding(16, 0);
}

Node StarLine(const char* name) {
  return Row(name, {Body("Text").FontSize(19).FillWidth().Align(Anchor::Left),
                    Icon("", "star_off", 32).Add({Icon("Tick", "star_on", 32).Hidden()})});
}

}  // namespace

Nodes ModePanelLayouts() { return {TimerPanel(), DominatorPanel(), SuperSixesPanel()}; }

Node ChallengeCountersLayout() {
  Node needed = Tally("BoundariesNeeded", Heading("", "BOUNDARIES"), "BoundariesScored").Gap(4);
  // Extends the tally into a fraction: with 3 scored out of 8, the plate reads "BOUNDARIES 3/8".
  needed.Add({Heading("", "/").FontSize(28), Heading("MaxBoundaries").FontSize(28)});
  Node counters = Column("BoundariesHUD", {
                                              Tally("SixesCount", Heading("", "SIXES"), "SixesCountTxt"),
                                              Tally("FoursCount", Heading("", "FOURS"), "FoursCountTxt"),
                                              Tally("BoundariesCount", Heading("", "4S AND 6S"), "BoundariesCountTxt"),
                                              Tally("PartershipScore", Heading("Title"), "targetCountTxt"),
                                          });
  // The "BoundariesNeeded" plate stands outside the column that has `DisplayBoundaries`, so the
  // two are shown and hidden independently.
  return Column({needed.Hidden(), counters.Gap(2).HugWidth().Hidden().With<DisplayBoundaries>()}).Gap(2).HugWidth();
}

// The button and the list are siblings: the list unfolds below the button through its own "IsOpen"
// flag, and the button stays in place.
Node ObjectivesLayout() {
  Node goals = Bubble("Goals", {Label("Desc").Wrapped().FillWidth().Align(Anchor::Left), StarLine("1StarDesc"),
                                StarLine("2StarDesc"), StarLine("3StarDesc")});
  return Group("ChallengeObjectives",
               {
                   SecondaryButton("Objectives", "OBJECTIVES", "target")
                       .Height(56)
                       .FontSize(28)
                       .At(Anchor::TopLeft, kBesidePause, kInset),
                   Unfolding(goals.Width(440), "IsOpen").At(Anchor::TopLeft, kInset, kUnderPause),
               })
      .Hidden()
      .With<ChallengeInfoHUD>();
}

}  // namespace taviq::content

/*
 * Builds the strip along the bottom of the screen that shows the state of the match: a bar of
 * plates for the team, score, overs, batsmen and bowler, with tabs standing on top of it.
 * `ScoreStripLayout` makes the plates and hands them to `StripBar`, which gives them a common
 * height and place. The root carries `MatchInfoBarUI`, while the current over and the fact tab
 * have components of their own.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "hud/score/current_over_info_ui.h"
#include "hud/score/match_info_bar_ui.h"
#include "hud/score/match_stats_dialouge.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kBarWidth = 1244;
constexpr float kBarHeight = 56;
constexpr float kBarLift = 10;
constexpr float kTabHeight = 28;
// The tabs start at 10 + 56 + 2 = 68 and end at 96, the height that the controls above have to
// leave free.
constexpr float kTabLift = kBarLift + kBarHeight + 2;

Node Batsmen() {
  const auto line = [](const char* name, Color ball) {
    // Two lines of 24 make 48, which fits the bar's height of 56.
    return Row({Disc("", 8, ball), Label(name).FontSize(18).FillWidth().Align(Anchor::Left)}).Gap(8).Height(24);
  };
  // The second line keeps its disc but in a clear colour, so both names start at the same place.
  Node runner = line("Batsman_2_Info_Txt", colors::kClear).Then([](SceneObject& row) {
    row.GetInChildren<ui::Text>(Inactive::Include)->color = kMuted;
  });
  return Plate("Batsmen", {Column({line("Batsman_1_Info_Txt", kGold), runner}).Gap(0)}).Width(280).Padding(20, 0);
}

Node ThisOver() {
  // A width of at least 28 with a height of 28 makes a circle; a longer text stretches it into a
  // pill.
  Node ball =
      Plate("Ball", {Label("Text").FontSize(15)}).Radius(ui::Shape::kRound).HugWidth(28).Height(28).Padding(6, 0);
  ball.With<ui::Image>([](ui::Image& face) { face.shape.slant = 0; });
  // The ball is a hidden pattern bound to `itemPrefab`, and it stays outside "LayoutParent", which
  // starts empty.
  return Row("ThisOver", {Row("LayoutParent", {}).Gap(4), ball.Hidden().Bind(&CurrentOverInfoUI::itemPrefab)})
      .With<CurrentOverInfoUI>([](CurrentOverInfoUI& over) {
        over.plainColor = kEdge;
        over.fourColor = kGreen.Shade(0.85f);
        over.sixColor = kPurple;
        over.wicketColor = kRed;
        over.extraColor = kOrange.Shade(0.85f);
      });
}

Node Bowler() {
  Node name = Label("BowlerInfo_Txt").FontSize(18).FillWidth().Align(Anchor::Left);
  return Plate("Bowler", {name, ThisOver()}).FillWidth().Padding(12, 0).Add({Space(0)});
}

}  // namespace

Node StripBar(Nodes plates) {
  // Taken by reference, since the plates themselves have to change before they are moved into the
  // row.
  for (Node& plate : plates) plate.FillHeight();
  return Row("bar", std::move(plates)).Gap(2).Size(kBarWidth, kBarHeight).At(Anchor::Bottom, 0, kBarLift);
}

Node ScoreStripLayout() {
  Node team = Plate("TeamName", {Flag("HUD_Flag", "", 34), Title("Text").FontSize(44).Width(68)}, kBlue.Shade(0.8f));
  Node score = Plate("ScoreBG", {Title("Text", "0-0").Tint(kInk)}, kGold).Width(138).Padding(14, 0);
  Node overs = Plate("OversBG", {Heading("Text").FontSize(27)}, kRaised).Width(196).Padding(14, 0);
  Node target = Plate("TargetDialog", {Heading("Text").FontSize(24)}, kRed).Height(kTabHeight).Padding(18, 0);
  Node fact = Plate("MatchStats", {Heading("Text").FontSize(24)}, kRaised).HugHeight(kTabHeight).Padding(18, 0);

  Node day = Plate("dayTxt", {Heading("Text").FontSize(24)}, kRed).Height(kTabHeight).Padding(18, 0);
  // The day and target tabs start hidden, while the fact tab is present and unfolds on its "Open"
  // flag.
  Node tabs = Row({day.Hidden(), target.Hidden(), Unfolding(fact, "Open").With<MatchStatsDialouge>()});
  // The row of tabs is 16 narrower than the bar, so it is set in by 8 at each end.
  return Group("MatchInfoBar",
               {
                   tabs.Gap(2).Width(kBarWidth - 16).Align(Anchor::BottomLeft).At(Anchor::Bottom, 0, kTabLift),
                   StripBar({team.Padding(18, 0), score, overs, Batsmen(), Bowler()}),
               })
      .With<MatchInfoBarUI>();
}

}  // namespace taviq::content

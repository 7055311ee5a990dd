/*
 * Builds the node trees that the player touches or reads while a ball is bowled: the batting
 * controls, the bowling controls and the slider that times a shot. Helpers in the unnamed
 * namespace make one piece at a time, and the three layout functions assemble them. The batting
 * and bowling roots also receive their controller components there. Many pieces start hidden, and
 * the throbbing ones wait for a flag, so showing and animating them is left to code that runs
 * during play. Pieces are placed from shared constants, so changing one constant can move several
 * neighbours.
 */
#include "content/screens/match/play_controls.h"

#include <array>
#include <cmath>

#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/stadium/ground_plan.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/controls/hud_controller_tutorial.h"
#include "delivery/controls/power_shot_ingame_ui.h"
#include "delivery/controls/swipe_batting_control.h"
#include "delivery/controls/tap_batting_control.h"
#include "delivery/field_map/fielders_setup_ui.h"
#include "delivery/field_map/preset_group_ui.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"

namespace taviq::content {
namespace {

using namespace palette;

// The tabs of the score strip end 96 units above the bottom edge, so what is placed at this height
// stands 16 units clear of them.
constexpr float kAboveScoreStrip = 112;
constexpr float kMeterWidth = 236;
constexpr float kMeterHeight = 28;
// Margin of the bar at the left, right and bottom of its card, which makes a card 236 + 2 * 16 =
// 268 wide.
constexpr float kMeterInset = 16;
// The bar fills the band from 16 to 44 above the card's bottom, which leaves 56 units over it for
// the title row.
constexpr float kMeterCardHeight = 100;
constexpr float kMeterGap = 8;
/// The meters stand side by side under the corner's buttons, where neither batsman nor the bowler ever is.
constexpr float kSpeedMeterX = kCornerInset + kMeterWidth + 2 * kMeterInset + kMeterGap;
// The tap wheel and the power shot button are both centred at this height, so the button sits in
// the middle of the ring. Move them together.
constexpr float kPowerShotY = 32;
// Side of the square that holds the field map. The preset grid and the field hint are placed 8
// units beyond it, so both follow a change here.
constexpr float kFieldCornerSize = 272;  // It is the hub of the tap scheme's wheel.
constexpr int kMapDots = 12;

/// Throbs while its animator's flag is set.
Node Throbbing(Node node, const char* flag, float swell) {
  AnimatorGraph graph;
  graph.Bool(flag);
  // Sets the scale back to 1, so that a throb cut off halfway does not leave the node swollen.
  graph.State("Still").Plays(MakeClip(0.1f, [](SceneObject& object, float) { object.SetLocalScale(Vec3(1)); }));
  // The sine is 0 at both ends of the loop and 1 in the middle, so repeats join without a jump. A
  // swell of 0.16 takes the scale from 1 to 1.16 and back.
  graph.State("Throb").Plays(MakeLoop(
      0.7f, [swell](SceneObject& object, float t) { object.SetLocalScale(Vec3(1 + swell * std::sin(kPi * t))); }));
  graph.State("Still").To("Throb").When(flag);
  graph.State("Throb").To("Still").Unless(flag);
  return Animated(std::move(node), std::move(graph));
}

/// A streak from its pivot to the right, along which an arrow keeps travelling.
Node SwipeArrow(std::string name) {
  constexpr float kLength = 240;
  AnimatorGraph graph;
  graph.State("Travel").Plays(MakeLoop(1, [](SceneObject& object, float t) {
    // The arrow starts at the streak's left end and has 240 - 70 = 170 units to travel. The factor
    // 1.4 brings the argument to 1 at about t = 0.71, before the one-second loop ends.
    object.Get<ui::Rect>()->SetAnchoredPosition({Smooth(t * 1.4f) * (kLength - 70), 0});
  }));
  const ui::Shape streak{.radius = ui::Shape::kRound, .gradient = {kGold.WithAlpha(0), kGold.WithAlpha(0.6f), true}};
  return style::Shaped(Node(std::move(name)), streak)
      .Add({Animated(Icon("head", "arrow_right", 120).Tint(kGold).At(Anchor::Left), graph)})
      .Size(kLength, 26)
      .Then([](SceneObject& object) {
        // With the pivot at the left end, placing or turning the streak acts on the point where
        // the swipe starts, not on its middle.
        object.Get<ui::Rect>()->SetPivot({0, 0.5f});
      });
}

// ---- Batting

Node SwipeScheme() {
  const auto choice = [](const char* name, const char* text, const char* icon, float x) {
    // The two choices are 140 across with centres 164 apart. Even at the peak of a throb, 140 *
    // 1.16 = 162.4, they do not touch.
    return Throbbing(RoundChoice(name, text, icon, 140), "Blink", 0.16f).At(Anchor::Centre, x, -76);
  };
  return Group("SwipeControl",
               {choice("Ground", Locale::kGround, "ground_shot", -82), choice("Loft", Locale::kLoft, "loft", 82).On()})
      .AsToggleGroup()
      .With<SwipeBattingControl>([](SwipeBattingControl& scheme) { scheme.controlType = BattingControlsType::Swipe; });
}

Node TapScheme() {
  using enum SwipeDirection;
  // The order has to match the angles: the loop starts at 0 degrees, pointing right, and adds 45
  // for each entry. `Up` is third, so it gets 90 degrees and lands at (0, 120).
  constexpr std::array kAnticlockwise = {Right, UpRight, Up, Upleft, Left, DownLeft, Down, DownRight};
  constexpr float kRadius = 120;
  // The track is 280 across and 40 thick, so its band runs from radius 100 to 140 and the aims, at
  // radius 120, ride along its middle.
  Node wheel = Group("TapControl", {Ring("track", 2 * kRadius + 40, 40, kInk.WithAlpha(0.45f))});
  wheel.Size(2 * kRadius).At(Anchor::Centre, 0, kPowerShotY);
  float degrees = 0;
  for (const SwipeDirection direction : kAnticlockwise) {
    Node toggle = Throbbing(RoundChoice("Aim" + EnumName(direction), "", "arrow_right", 78), "Blink", 0.2f);
    toggle.At(Anchor::Centre, kRadius * std::cos(degrees * kDegToRad), kRadius * std::sin(degrees * kDegToRad))
        .Then([degrees](SceneObject& object) {
          // Turns the icon alone, leaving the round button upright. The picture points right when
          // unturned, so the angle of the place is also the angle of the arrow. The angle is
          // captured by value because the loop goes on changing it.
          object.Child("Icon")->SetLocalEuler({0, 0, degrees});
        })
        .With<TapControlDirectionToggle>([direction](TapControlDirectionToggle& aim) { aim.direction = direction; });
    // `Up` is the aim that is switched on when the wheel is built.
    wheel.Add({direction == Up ? toggle.On() : toggle});
    degrees += 360.0f / kAnticlockwise.size();
  }
  return wheel.AsToggleGroup().With<TapBattingControl>(
      [](TapBattingControl& scheme) { scheme.controlType = BattingControlsType::Tap; });
}

Node PowerShotSwitch() {
  // The badge is offset by 42 both ways, about 59 units from the button's centre, which puts it on
  // the upper right rim of a button with a radius of 56.
  return Group("PowerShotPanel",
               {RoundChoice("PowerShot", "POWER", "lightning", 112).At(Anchor::Centre, 0, kPowerShotY),
                Badge("PowerShotCount", "0").FontSize(26).At(Anchor::Centre, 42, kPowerShotY + 42)})
      .With<PowerShotIngameUI>();
}

/// What the batting thumb reaches. The controller scales it down and picks its corner.
Node BattingSetup() {
  Node run = Throbbing(RoundButton("RUN", Locale::kRun, "run", kWhite, 200), "Animate", 0.08f);
  // The two schemes, the power shot and the run button overlap in one square of 320 and all start
  // hidden. Showing both schemes at once would pile their buttons on top of each other.
  return Group("Setup", {SwipeScheme().Hidden(), TapScheme().Hidden(), PowerShotSwitch().Hidden(),
                         run.At(Anchor::Centre, 0, -50).Hidden()})
      .Size(320)
      .At(Anchor::BottomLeft, 50, 100);
}

// ---- The field

Node FieldMap() {
  constexpr float kUnitsPerMetre = 1.05f;
  // Turns a radius in metres into a diameter in map units, so the pitch, with 11 metres either
  // side of the centre, is 2 * 11 * 1.05 = 23.1 long.
  const auto across = [](float radiusMetres) { return 2 * radiusMetres * kUnitsPerMetre; };
  Node dots = Group("FielderDots").Size(0).With<FieldersSetupUI>([](FieldersSetupUI& map) {
    // The search starts from the parent of the dots, so the dots and "MapBase" have to stay under
    // the same node.
    map.presetBase = Named(*map.Object().Parent(), "MapBase");
    // This is the boundary's diameter in metres, while "MapBase" is 1.05 times as wide in units. A
    // change of map scale belongs in `kUnitsPerMetre`, not here.
    map.scaleReset = 2 * ground::kBoundaryRadius;
    map.fielderColor = kWhite;
  });
  const ui::Shape dot = style::WithBorder({.radius = ui::Shape::kRound}, kInk, 1.5f);
  for (int i = 0; i < kMapDots; ++i) dots.Add({style::Shaped(Node("dot"), dot).Size(11).At(Anchor::Centre)});

  const ui::Shape turf = style::Lifted(
      style::WithBorder(
          {.radius = ui::Shape::kRound, .gradient = {Color::Hex(0x3aa655, 0.92f), Color::Hex(0x1c7038, 0.92f)}}, kWhite,
          2),
      4);
  return Group("GroundMini", {style::Shaped(Node("MapBase"), turf).Size(across(ground::kBoundaryRadius)),
                              Ring("circle", across(ground::kInnerCircleRadius), 1.5f, kWhite.WithAlpha(0.55f)),
                              Box("pitch", Color::Hex(0xe6d3a0)).Size(6, across(11)), dots});
}

/// The fields by name, two abreast under the map, on the edge of the picture, which the batsmen and the bowler keep
/// clear of whichever side he bowls from.
Node PresetGrid() {
  constexpr int kColumns = 2;
  constexpr float kChoiceWidth = 96;
  Node choice = Group("PresetSelector", {Choice("Preset", "").Padding(6, 0).FontSize(20).Stretch()})
                    .Size(kChoiceWidth, style::kTouchSize);
  // Two columns of 96 and a gap of 4 make the grid 196 wide, which stays within the width of the
  // corner above it.
  return Grid("FieldPresets", kColumns, {choice})
      .Gap(4)
      .At(Anchor::TopRight, 0, kFieldCornerSize + 8)
      .AsToggleGroup()
      .With<PresetGroupUI>();
}

Node FieldCorner() {
  Node hint = Bubble("PresetTutorial", {Body("", "Pick a field to suit your bowling.").Width(220)});
  // The presets hang below the square and the hint stands to its left, so both reach outside the
  // size given to this group.
  return Group("FieldCorner",
               {FieldMap(), PresetGrid().Hidden(), hint.At(Anchor::TopRight, kFieldCornerSize + 8, 0).Hidden()})
      .Size(kFieldCornerSize)
      .At(Anchor::TopRight, 10, 10);
}

// ---- Lessons

Node Explanation(const char* name, const char* title, const char* icon, const char* text, const char* button) {
  // `button` is the node name of the confirming button, not its caption, which is the same in each
  // explanation. Separate names let the two dialogs be told apart when they are closed.
  return Dialog(name, title, {Icon("", icon, 88), Body("", text), PrimaryButton(button, "GOT IT")}).Hidden();
}

Nodes BattingLessonAids() {
  // These are returned as a list, not wrapped in a group, so they become direct children of the
  // "HUDController" node. The tap area has no size yet and has to be given one along with its
  // place.
  return {
      Box("TapArea", kGold.WithAlpha(0.22f), {Icon("", "tap", 120).Tint(kGold)}).Size(0).At(Anchor::Top).Hidden(),
      Group("ArrowGroup", {SwipeArrow("Arrow").At(Anchor::Centre)}).Hidden(),
      Bubble("HelpBox", {Body("HelpTxt").FontSize(26).Width(530)}).At(Anchor::Top, 0, 20).Hidden(),
      Explanation("PowershotDescription", "POWER SHOT", "lightning",
                  "Switch POWER on before the ball is bowled and your next shot flies much farther. Each one can be "
                  "used once; the store has more.",
                  "PowershotDescOk"),
      Explanation("StumpingPreview", "STUMPED!", "stumps",
                  "Charge down the pitch at a spinner and miss, and the keeper will have the bails off before you are "
                  "back in your crease.",
                  "StumpingOk"),
  };
}

// ---- Bowling

/// A part of a meter's bar, from `from` to `to` of its width.
Node OnBar(Node part, float from = 0, float to = 1) {
  // Returns the part itself and adds no wrapper, which is what keeps a fill the direct child of
  // its card. The range 0.495 to 0.505 gives a strip 2.36 wide that starts 132.82 from the card's
  // left edge.
  return part.Size(kMeterWidth * (to - from), kMeterHeight)
      .At(Anchor::BottomLeft, kMeterInset + kMeterWidth * from, kMeterInset);
}

/// The bar's fill is a direct child, since the game shows a meter by showing the fill's parent.
Node MeterCard(const char* name, const char* title, const char* icon, const char* fillName, Color color) {
  constexpr float kBarRadius = 6;
  const ui::Shape card = style::Lifted(
      style::WithBorder({.radius = style::kPanelRadius, .gradient = {kRaised.WithAlpha(0.94f), kNavy.WithAlpha(0.94f)}},
                        kEdge, 2),
      4);
  // The card as a whole is hidden, not its parts, so showing it brings up the title, trough and
  // fill together.
  return style::Shaped(Node(name), card)
      .Add({Row({Icon("", icon, 30).Tint(kGold), Heading("", title)}).Gap(8).At(Anchor::TopLeft, kMeterInset, 10),
            OnBar(style::Shaped(Node("trough"), style::Trough(kBarRadius))),
            OnBar(style::Shaped(Node(fillName), {.radius = kBarRadius, .gradient = style::Sheen(color)}, color))})
      .Size(kMeterWidth + 2 * kMeterInset, kMeterCardHeight)
      .Hidden();
}

Node SwingMeter() {
  const auto zone = [](const char* name, const char* icon) {
    return Icon(name, icon, 32).With<ui::Toggle>([](ui::Toggle& toggle) {
      // Ties the icon's colour to the toggle: gold when on, faded when off.
      toggle.marks.push_back({toggle.Object().Get<ui::Graphic>(), kGold, kMuted.WithAlpha(0.35f)});
      toggle.transition = ui::Control::Transition::None;
      // The zones are lamps, not buttons: the player cannot switch them, while code still can.
      toggle.SetInteractable(false);
    });
  };
  return MeterCard("SwingMeter", "SWING", "swing", "Swinger", kSky)
      .Add({OnBar(Box("straight", kWhite), 0.495f, 0.505f),
            Row({zone("leftDr", "arrow_left"), zone("MidDir", "arrow_up"), zone("rightDr", "arrow_right")})
                .Gap(4)
                .At(Anchor::TopRight, kMeterInset, 12)})
      .At(Anchor::TopLeft, kCornerInset, kUnderCorner);
}

Node SpeedMeter() {
  // The red part runs from `kNoBallMeterValue` to the end of the bar, so the picture follows that
  // constant when it changes.
  const Node redZone = Box("noBall", kRed.WithAlpha(0.82f), {Heading("", "NO BALL").FontSize(20)}).Radius(6);
  return MeterCard("SpeedMeter", "PACE", "speed", "SpeedOverlay", kGreen)
      .Add({OnBar(redZone, kNoBallMeterValue)})
      .At(Anchor::TopLeft, kSpeedMeterX, kUnderCorner);
}

/// Over or round the wicket, read across as one line; the panel names each side for the bowler's arm. It stands in
/// front of the bowler's mark, between the places from which he runs in, and low, under the feet of the umpire and of a
/// spinner: a pace bowler's mark is little more than its width from the middle of the picture.
Node SideChoice() {
  using Panel = BowlingControls;
  constexpr float kSize = 56;
  // Just over the bar of the score strip, whose top is at 10 + 56 = 66, and so lower than
  // `kAboveScoreStrip`.
  constexpr float kOverScoreStrip = 70;
  // The headings frame the two choices, so with the left one on, as it is at the start, the row
  // reads as a sentence. Reordering the children breaks it.
  return Row("SideSelectionToggleGroup", {Heading("", "BOWL").FontSize(26).Outlined(),
                                          RoundChoice("LeftSide", Panel::kOverTheWicket, "arrow_left", kSize).On(),
                                          RoundChoice("RightSide", Panel::kRoundTheWicket, "arrow_right", kSize),
                                          Heading("", "THE WICKET").FontSize(26).Outlined()})
      .Gap(6)
      .HugWidth()
      .AsToggleGroup()
      .At(Anchor::Bottom, 0, kOverScoreStrip)
      .Hidden();
}

}  // namespace

Node BattingControlsLayout() {
  return Box("HUDController", kInk.WithAlpha(0), {FieldCorner(), BattingSetup()})
      .Add(BattingLessonAids())
      .With<HUDControllerTutorial>()
      .With<HUDController>([](HUDController& controls) {
        controls.runColor = kGreen;
        controls.cancelRunColor = kRed;
      });
}

Node BowlingControlsLayout() {
  Node speedHint = Bubble("SpeedTutorial", {Body("", "Stop the meter before it reaches the red.").Width(244)});
  // The timing label is the one child not hidden at the start. The speed hint shares the pace
  // meter's left edge and hangs 8 units below its card.
  return Group("BowlingControls",
               {
                   Box("TutBg", kInk.WithAlpha(0.6f)).Hidden(),
                   SwingMeter(),
                   SpeedMeter(),
                   SideChoice(),
                   Banner("TimingLabel").FontSize(56).Width(700).At(Anchor::Bottom, 0, kAboveScoreStrip + 24),
                   SwipeArrow("RightSwipe").At(Anchor::Centre).Hidden(),
                   speedHint.At(Anchor::TopLeft, kSpeedMeterX, kUnderCorner + kMeterCardHeight + kMeterGap).Hidden(),
                   Bubble("TutorialMessage", {Body("Text").Width(480)})
                       .At(Anchor::Left, kCornerInset, kLessonLift)
                       .Hidden(),
               })
      .With<BowlingControls>();
}

Node BattingTimingLayout() {
  Node hint = Bubble("TimingTutorial", {Body("", "Play your shot just before the bar runs out.").Width(360)});
  // The hint belongs to the slider and moves with it; at 32 from the slider's bottom it clears the
  // bar's height of 18 by 14.
  return Meter("BattingTimingSlider")
      .Add({hint.At(Anchor::Bottom, 0, 32).Hidden()})
      .Size(320, 18)
      .At(Anchor::Bottom, 0, kAboveScoreStrip);
}

}  // namespace taviq::content

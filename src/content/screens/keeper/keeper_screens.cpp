/*
 * Builds the whole interface of the wicket-keeping mini game as one tree under `MiniGameUI`. The
 * touch areas come from a table: each entry is turned into a position, then into a button, and the
 * buttons are gathered in a group bound to the HUD's `inputPanel`. The HUD adds scores, clock,
 * score card, messages and the lesson around them. The result, pause, briefing and exit question
 * are its siblings, and all five start hidden, so nothing is seen until one is opened.
 */
#include "content/screens/keeper/keeper_screens.h"

#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "hud/modes/bot_score_card.h"
#include "hud/screens/comic_panel_screen.h"
#include "minigames/keeper_hud.h"
#include "minigames/mini_game_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

// Shared distance from the screen's edges for the scores, the clock, the score card and the pause
// button, which keeps them in line.
constexpr float kInset = 16;
constexpr int kCardRows = 5;
/// A direction's touch area, in canvas units. The keeper crouches a little below the middle of the screen.
constexpr Vec2 kZoneSize{176, 132};
// Added to the zone's size to give the step between neighbours: 176 + 10 = 186 across and 132 + 10
// = 142 up. Without it, adjoining touch areas would meet edge to edge.
constexpr float kZoneGap = 10;
constexpr float kKeeperLift = -70;

struct Zone {
  const char* number;
  float column;  ///< In zones from the keeper; negative is the screen's left, which is his left.
  float row;     ///< In zones above his gloves.
  const char* icon;
  float degrees;  ///< Of the arrow, anticlockwise from pointing right.
};

/// The ten catches around him: up, middle and down on either side, a dive beyond each, and the middle and above.
constexpr Zone kZones[] = {
    {"1", -1, 1, "arrow_up", 45},         {"2", -1, 0, "arrow_left", 0},  {"3", -1, -1, "arrow_down", -45},
    {"4", -2.1f, -0.4f, "arrow_left", 0}, {"5", 0, 0, "gloves", 0},       {"6", 1, 1, "arrow_up", -45},
    {"7", 1, 0, "arrow_right", 0},        {"8", 1, -1, "arrow_down", 45}, {"9", 2.1f, -0.4f, "arrow_right", 0},
    {"10", 0, 1, "arrow_up", 0},
};

// Gives an offset from the screen's centre, with up as positive. Zone "1" at column -1, row 1
// lands at (-186, -70 + 142) = (-186, 72). Zone "4" at -2.1, -0.4 lands at about (-390.6, -126.8).
Vec2 ZoneCentre(const Zone& zone) {
  return {zone.column * (kZoneSize.x + kZoneGap), kKeeperLift + zone.row * (kZoneSize.y + kZoneGap)};
}

/// Unseen but for its outline: the lesson lights the face, the button's own image, and afterwards puts it out.
Node DirectionButton(const Zone& zone) {
  // Two shapes for two nodes: this outline goes to the "Guide" child and stays faintly visible,
  // while the face below belongs to the button and is switched by its colour alone.
  const ui::Shape outline = style::WithBorder(
      {.radius = 18, .gradient = {kWhite.WithAlpha(0.07f), kWhite.WithAlpha(0.02f)}}, kWhite.WithAlpha(0.35f), 2);
  // Lit, it is a thick gold frame with a clear middle, through which the frozen ball is seen.
  const ui::Shape face = style::WithBorder({.radius = 18, .gradient = style::kHollow}, kWhite, 8);
  // Squaring drops the sign, so one test covers both sides: 2.1 squared is 4.41 and passes, while
  // the ordinary columns give 0 or 1. A dive zone is narrower and taller, 140.8 by 211.2 against
  // 176 by 132, and gets a larger arrow.
  const bool isDive = zone.column * zone.column > 4;
  // The number is compared through a `string_view` so that the characters are compared and not the
  // pointers. Only "5", the catch in front of him, has a gold icon.
  Node guide = style::Shaped(Node("Guide"), outline)
                   .Stretch(4)
                   .Add({
                       Icon("Arrow", zone.icon, isDive ? 52 : 40)
                           .Tint(zone.number == std::string_view("5") ? kGold : kWhite.WithAlpha(0.7f))
                           .Rotated(zone.degrees),
                   });
  const Vec2 centre = ZoneCentre(zone);
  // The face is tinted gold with an alpha of zero, so it is present but unseen. Raising that alpha
  // lights the zone without touching the guide inside it.
  return style::Shaped(Node(zone.number, {guide}), face, kGold.WithAlpha(0))
      .Size(isDive ? kZoneSize.x * 0.8f : kZoneSize.x, isDive ? kZoneSize.y * 1.6f : kZoneSize.y)
      .At(Anchor::Centre, centre.x, centre.y)
      .AsButton();
}

// The buttons keep the table's order, "1" to "10", so a button's index is one less than its
// number.
Node Directions() {
  Nodes buttons;
  for (const Zone& zone : kZones) buttons.push_back(DirectionButton(zone));
  return Group("InputPanel", std::move(buttons)).Bind(&KeeperHUD::inputPanel);
}

// One row is built and configured once, then copied `kCardRows` times. The copies share their
// names and colours, so a row's parts must be looked up within that row. The red "strikeOff" bar
// starts hidden.
Node ScoreCard() {
  Node row = Plate("Row", {Label("Name").FontSize(15).FillWidth().Align(Anchor::Left), Heading("Score").FontSize(24),
                           Box("strikeOff", kRed).Height(3).At(Anchor::Centre, 8).Hidden()});
  row.Size(220, 30).Padding(14, 0).With<BotScoreCardItem>([](BotScoreCardItem& item) {
    // The two colours tell the player's own row from a rival's. They sit on the item, so every
    // copy carries the same pair.
    item.playerColor = kGreen.Shade(0.8f);
    item.rivalColor = kNavy.WithAlpha(0.85f);
  });
  return Column("BotScoreboard", {Plate("", {Caption("", "LIVE CATCHES").Tint(kGold)}, kInk).HugWidth(170).Height(28),
                                  Column(Nodes(kCardRows, Unfolding(row, "IsOpen"))).Gap(2)})
      .Gap(4)
      .At(Anchor::TopLeft, kInset, 150)
      .With<BotScoreCard>();
}

Node Scores() {
  return Column("Scores", {Plate("", {Title("ScoreTxt", "Score : 0").Tint(kInk)}, kGold).HugWidth(240),
                           Plate("", {Heading("ballsTxt", "Best : 0")}).HugWidth(200)})
      .Gap(6)
      .At(Anchor::TopLeft, kInset, kInset);
}

Node RoundClock() {
  // Two rings with the same measurements lie in the dial, ink and gold, so the ink one serves as
  // the track wherever the gold one does not cover it.
  Node dial = Node("dial", {Ring("", 44, 5, kInk), Ring("", 44, 5, kGold), Icon("", "timer", 22).Tint(kGold)}).Size(44);
  return Plate("Clock", {dial, Title("levelText", "30").HugWidth(60)})
      .Height(60)
      .Padding(18, 0)
      .At(Anchor::Top, 0, kInset);
}

// The shade starts hidden and holds the message bubble, so the two appear and go together.
Node Lesson() {
  Node info =
      Bubble("InfoPanel", {Label("Infomessage", "The ball is frozen. Tap the lit square to take it!").Wrapped()})
          .Width(560)
          .At(Anchor::Top, 0, 110);
  return Shade("TutorialPanel", {info}).Hidden();
}

// The pause button is hidden on its own account as well as through the HUD, so showing the HUD
// does not bring it up. The lesson is the same.
Node KeeperHud() {
  return Group("KeeperHUD",
               {
                   Directions(),
                   Scores(),
                   RoundClock(),
                   ScoreCard(),
                   IconButton("Pause", "pause").At(Anchor::TopRight, kInset, kInset).Hidden(),
                   Unfolding(Node("TimingMessage", {Banner("timingText").FontSize(120).Outlined()}), "ShowScore")
                       .At(Anchor::Centre, 0, 200),
                   Punching(Banner("CountDownTimer", "3").FontSize(150).Width(820).Outlined(), "Animate")
                       .At(Anchor::Centre, 0, 150),
                   Lesson(),
               })
      .With<KeeperHUD>()
      .Hidden();
}

Node PauseScreen() {
  // Takes the button by value and returns the changed copy, so "RESTART" and "QUIT" get equal
  // widths and the same font size.
  const auto wide = [](Node button) { return button.FillWidth().FontSize(29); };
  Node window = Dialog("PauseWindow", {.title = "PAUSED", .width = 560},
                       {
                           PrimaryButton("Resume", "RESUME", "play").FillWidth().Height(68),
                           Row({wide(SecondaryButton("Pause_Restart", "RESTART", "replay")),
                                wide(DangerButton("Quit", "QUIT", "exit"))}),
                       });
  return Unfolding(Group("PauseUI", {window}), "IsOpen").With<MiniGamePauseUI>().Hidden();
}

// Two texts here are both named "Text": the headline under "TitleBG" and the details under
// "InfoTextBG". They have to be reached through their parents. "Next" starts hidden, while "Menu"
// and "Retry" do not.
Node GameOverScreen() {
  return Group("GameComplete",
               {ResultStage("Result",
                            {
                                Entering(Row("TitleBG", {Banner("Text", "GAME OVER").FontSize(96).Width(1100)})),
                                Icon("", "gloves", 120),
                                Panel("InfoTextBG", {Title("Text").Wrapped()}).HugWidth(520).Padding(40, 24),
                                Row({SecondaryButton("Menu", "MENU", "home"), PrimaryButton("Retry", "RETRY", "replay"),
                                     PrimaryButton("Next", "NEXT", "next").Hidden()}),
                            })})
      .With<MiniGameOverUI>()
      .Hidden();
}

// Reuses the comic layout under another name and adds a plate for the briefing's words at the
// bottom. The plate is a child, so it is hidden and shown with the comic.
Node Briefing() {
  Node comic = ComicLayout().Name("ComicPanel").Hidden();
  comic.Add({Plate("", {Label("Briefing").FontSize(26)}).HugWidth(400).Height(60).At(Anchor::Bottom, 0, 110)});
  return comic.With<ComicPanelScreen>([](ComicPanelScreen& screen) { screen.requireAnimations = false; });
}

// The message starts empty because the same question serves more than one place; its text has to
// be set before it is shown.
Node ExitQuestion() {
  return Dialog("ExitPopUp_e", "QUIT?",
                {Body("Message_Txt"), Row({SecondaryButton("No", "NO"), DangerButton("Yes", "YES")})})
      .With<MiniExit>()
      .Hidden();
}

}  // namespace

Node KeeperScreensLayout() {
  return Group("MiniGameUI", {KeeperHud(), GameOverScreen(), PauseScreen(), Briefing(), ExitQuestion()})
      .With<MiniGameUI>();
}

}  // namespace taviq::content

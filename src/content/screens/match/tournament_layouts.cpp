/*
 * Lays out the tournament screens: the fixtures with their play-off and knock-out boards, the
 * match centre, the semi-finals, the bracket, and the results after a match. PlayOff and KnockOut
 * work out where ties and their joining lines go, and take a function that makes each tie, so the
 * fixtures screen and the bracket screen share the geometry but fill it with differently named
 * nodes. WithNext frames the screens shown before a match, and RewardLayout those that follow one
 * and offer a reward. TournamentLayouts gathers the finished screens.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/screens/menu/tournament_screens.h"
#include "content/theme/theme.h"
#include "framework/locale.h"
#include "frontend/tournament/leagues_screen.h"
#include "frontend/tournament/progress_screens.h"
#include "frontend/tournament/result_screens.h"
#include "modes/tournament/tournament_type.h"

namespace taviq::content {
namespace {

using namespace palette;

// The back button, corner and footer of the given frame are overwritten, so a caller's frame
// matters only for its other fields, such as the title.
Node WithNext(std::string name, ScreenFrame frame, Node content) {
  frame.back.clear();
  frame.corner = {CupBadge()};
  frame.footer = {PrimaryButton("Next", "NEXT", "next")};
  return Screen(std::move(name), std::move(frame), {Group("middle", {std::move(content)})});
}

// ---- Brackets. Places are the middles of ties, from the middle of the board.

constexpr float kTieWidth = 290, kSideHeight = 44;
constexpr float kRoundStep = 360;  // from one round to the next

Node Board(std::string name) { return Panel(std::move(name)).Size(1232, 516); }

Node Line(Vec2 from, Vec2 to) {
  constexpr float kThickness = 3;
  // The thickness is added to both axes, so a level line still has a height and the ends overlap
  // where two lines meet at a corner. From (0, 0) to (100, 0) the box is 103 by 3 with its middle
  // at (50, 0).
  const Vec2 size = glm::abs(to - from) + kThickness, middle = (from + to) / 2.f;
  return Box("line", kEdge).Size(size.x, size.y).At(Anchor::Centre, middle.x, middle.y);
}

/// From one tie to a later one, turning just before it gets there.
Nodes Link(Vec2 from, Vec2 to) {
  // The turn is measured from the target, not the start, so links into one tie share the same
  // upright even when they come from different columns. From (0, -80) to (390, 0) the line turns
  // at x = 210.
  const float turn = to.x - kRoundStep / 2;
  return {Line(from, {turn, from.y}), Line({turn, from.y}, {turn, to.y}), Line({turn, to.y}, to)};
}

Node Side(std::string name, std::string flag, Nodes labels) {
  Node slot = Box("slot", kInk.WithAlpha(0.6f), {Icon({}, "shield", 22).Tint(kEdge), Flag(std::move(flag), {}, 34)});
  return Row(std::move(name), {slot.Radius(4).Size(51, 34)})
      .Add(std::move(labels))
      .Gap(12)
      .Padding(6, 0)
      .Height(kSideHeight);
}

Node SideName(std::string name, std::string text = {}) {
  return Label(std::move(name), std::move(text)).FillWidth().Align(Anchor::Left);
}

Node Tie(std::string name, Vec2 place, const char* round, Node first, Node second) {
  Node card = Card(std::move(name), {std::move(first), std::move(second)}).Gap(0).Padding(4).Width(kTieWidth);
  // An empty heading adds no node. The text is read here, so it must not be null.
  if (*round) card.Add({Heading({}, round).FontSize(26).Tint(kGold).At(Anchor::TopLeft, 4, -32)});
  return card.At(Anchor::Centre, place.x, place.y);
}

/// `first` and `second` say who will take a place that is still open.
Node FlagTie(std::string name, Vec2 place, const char* round, const char* first = "", const char* second = "") {
  // The names all grow from the flag's: "Flag1" gives "Flag1Text", "Flag1Open" and "Flag1Own". The
  // team's name starts hidden and the open text is visible, which is the state of a place nobody
  // has taken.
  const auto side = [](const std::string& flag, const char* open) {
    return Side("side", flag,
                {SideName(flag + "Text").Hidden(), SideName(flag + "Open", open).Tint(kMuted.WithAlpha(0.7f)),
                 OwnMark(flag + "Own", 7)});
  };
  return Tie(std::move(name), place, round, side("Flag1", first), side("Flag2", second));
}

Node Prize(float x, float y) { return Breathing(Icon({}, "trophy", 150)).At(Anchor::Centre, x, y); }

/// A tie of the franchise leagues' play-off: the first qualifier's winner goes to the final, and its loser meets the
/// eliminator's winner in the second qualifier.
struct PlayOffTie {
  // Becomes the name of the tie's node, in both the flag and the slot version of the board.
  const char* group;
  Vec2 place;
  const char* round;
  const char* firstOpen;  ///< Who will take the first place while it is open.
  const char* secondOpen;
  // The second place is the next number up, so a tie with 8 here owns slots 8 and 9.
  int firstSlot;  ///< Of the bracket screen's places.
};

// Both first ties stand at x = -390 and the final at x = 390, which leaves the second qualifier
// midway at 0.
constexpr Vec2 kQualifier{-kRoundStep - 30, 120}, kEliminator{kQualifier.x, -150}, kSecond{0, -80};
constexpr Vec2 kFinal{-kQualifier.x, 0};
// Slots follow the numbering of SlotTie, in which semi-finals start at 8 and the final at 12. The
// play-off therefore leaves gaps, such as 4 to 7, and these must not be closed up.
constexpr PlayOffTie kPlayOffTies[] = {
    {"Left", kQualifier, "QUALIFIER 1", "", "", 0},
    {"Down", kEliminator, "ELIMINATOR", "", "", 2},
    {"mid", kSecond, "QUALIFIER 2", "Qualifier 1 loser", "Eliminator winner", 8},
    {"Finals", kFinal, "FINAL", "Qualifier 1 winner", "Qualifier 2 winner", 12},
};

/// Each tie made by `tie(playOffTie)`.
template <class MakeTie>
Node PlayOff(std::string name, MakeTie tie) {
  // Two links leave the first qualifier, one for its winner and one for its loser. They start 22
  // to either side of its middle, at y = 142 and y = 98, so that they don't run over each other.
  // The links go in before the ties because their ends reach the middles of the cards.
  Node board = Board(std::move(name))
                   .Add(Link(kQualifier + Vec2(0, kSideHeight / 2), kFinal))
                   .Add(Link(kQualifier - Vec2(0, kSideHeight / 2), kSecond))
                   .Add(Link(kEliminator, kSecond))
                   .Add(Link(kSecond, kFinal));
  for (const PlayOffTie& playOffTie : kPlayOffTies) board.Add({tie(playOffTie)});
  return board.Add({Prize(kFinal.x, 150)});
}

/// The rounds from `firstRound` (0 the quarter-finals, 1 the semi-finals) to the final, each made by
/// `tie(round, number, place, heading)`.
template <class MakeTie>
Node KnockOut(std::string name, MakeTie tie, int firstRound = 0) {
  constexpr const char* kRounds[] = {"QUARTER-FINALS", "SEMI-FINALS", "FINAL"};
  constexpr int kFinalRound = 2;
  // Centres the columns whatever round the board starts from. Starting at 0 the middle is 1 and
  // the columns stand at -396, 0 and 396; starting at 1 it is 1.5 and they stand at -198 and 198.
  const float middleRound = static_cast<float>(firstRound + kFinalRound) / 2;
  const auto placeOf = [middleRound](int round, int number) {
    constexpr float kHeight = 456, kDrop = 16;
    // The height is divided evenly among the round's ties: 114 each for four, 228 for two, 456 for
    // one. Quarter-finals land at y = 155, 41, -73 and -187 and semi-finals at 98 and -130, so
    // each later tie sits exactly between the two that feed it.
    const float share = kHeight / static_cast<float>(4 >> round);
    return Vec2(kRoundStep * 1.1f * (static_cast<float>(round) - middleRound),
                kHeight / 2 - share * (static_cast<float>(number) + 0.5f) - kDrop);
  };
  Node board = Board(std::move(name));
  for (int round = firstRound; round <= kFinalRound; ++round) {
    // The shift halves the ties each round: 4, 2, then 1.
    for (int number = 0; number < 4 >> round; ++number) {
      // Halving the number finds the next tie: 0 and 1 lead to 0, 2 and 3 lead to 1. The final has
      // nowhere to lead, so it gets no link.
      if (round < kFinalRound) board.Add(Link(placeOf(round, number), placeOf(round + 1, number / 2)));
      // Only the first tie of a round is given the heading, which then stands for the whole
      // column.
      board.Add({tie(round, number, placeOf(round, number), number == 0 ? kRounds[round] : "")});
    }
  }
  return board.Add({Prize(placeOf(kFinalRound, 0).x, 140)});
}

Node WorldT20Tie(int round, int number, Vec2 place, const char* heading) {
  constexpr const char* kNames[] = {"Quarters", "Semis", "Finals"};
  // Ties are counted from zero but named from one, so the nodes run from "Quarters1" to
  // "Quarters4", then "Semis1", "Semis2" and "Finals1".
  return FlagTie(kNames[round] + std::to_string(number + 1), place, heading, "To be decided", "To be decided");
}

Node PlayOffFlagTie(const PlayOffTie& tie) {
  return FlagTie(tie.group, tie.place, tie.round, tie.firstOpen, tie.secondOpen);
}

/// A place of the bracket screen, named "Slot" and its index; `open` says who will take it.
Node BracketPlace(int slot, const char* open) {
  // Even slots use the letter A and odd ones B, so slot 9 holds "TeamName_B" and "TeamB_Image".
  // Code that looks up these children has to apply the same rule.
  const std::string letter = slot % 2 == 0 ? "A" : "B";
  return Side("Slot" + std::to_string(slot), "Flag",
              {SideName("TeamName_" + letter).Hidden(), SideName("Open", open).Tint(kMuted.WithAlpha(0.7f)),
               Icon("Team" + letter + "_Image", {}, 28).Tint(kGreen), OwnMark("Own", 7)});
}

Node SlotTie(int round, int number, Vec2 place, const char* heading) {
  // Four quarter-finals use slots 0 to 7, two semi-finals 8 to 11, and the final 12 and 13. A
  // board that starts at the semi-finals still passes round 1, so its slots begin at 8 as well.
  constexpr int kFirstSlots[] = {0, 8, 12};
  const int first = kFirstSlots[round] + 2 * number;
  return Tie("Tie", place, heading, BracketPlace(first, "To be decided"), BracketPlace(first + 1, "To be decided"));
}

Node PlayOffSlotTie(const PlayOffTie& tie) {
  return Tie(tie.group, tie.place, tie.round, BracketPlace(tie.firstSlot, tie.firstOpen),
             BracketPlace(tie.firstSlot + 1, tie.secondOpen));
}

// ---- Fixtures

Node FixtureCard() {
  Node fee = Row("MatchFeePanel", {Heading({}, "PLAY").FontSize(38).Tint(kInk), Space(2), Icon("FeeCoin", "coin", 32),
                                   Heading("MatchFeeCoins").Tint(kInk)});
  // One box holds every state of a fixture: the tick, the lock and the fee start hidden, and only
  // the status text is visible.
  Node status = Box("Status", kWhite,
                    {Row({Icon("tick", "tick", 26).Hidden(), Icon("Locked", "lock", 26).Hidden(), Heading("statusTxt"),
                          fee.Gap(6).Hidden()})
                         .Gap(8)});
  // This card is a pattern bound to the screen's template field, and it is placed under Templates
  // rather than in the strip.
  return Card("Fixture", {Heading("MatchNumber").FontSize(26).Tint(kMuted), Flag("t1", {}, 88),
                          TeamLabel("resultTxt", 21).Size(204, 104), Flag("t2", {}, 88), Space(0),
                          status.Radius(8).Height(58), OwnMark("Own", 10)})
      .Width(236)
      .Bind(&LeaguesScreen::leaguesTemplate);
}

// Starts hidden because the fixtures screen has two of these, one for the league view and one for
// the finals. Extra buttons land after the points table.
Node Footer(std::string name, Nodes more) {
  return Row(std::move(name), {SecondaryButton("BackMainMenu", "MENU", "home"), Spacer(),
                               SecondaryButton("PointsTable", "POINTS TABLE", "list")})
      .Add(std::move(more))
      .Hidden();
}

Node FixturesLayout() {
  Node fixtures =
      Panel("LeaguesUI", {Section("YOUR FIXTURES").Add({Heading("matchCount")}), Strip("Fixtures", "Content")});
  // The three views occupy the same area and all start hidden, so the middle stays empty until one
  // of them is switched on.
  Node views =
      Group("middle", {fixtures.Gap(4).FillWidth().Height(516).Hidden(), PlayOff("FinalsUI", PlayOffFlagTie).Hidden(),
                       KnockOut("WorldT20UI", WorldT20Tie).Hidden()});
  // The dialogs are const, so each is copied when it is added below and the copy is what gets
  // hidden.
  const Node noCoins =
      Dialog("NotEnoughMatchFee", "NOT ENOUGH COINS",
             {Icon({}, "coins", 88), Body({}, "Watch a video to pay the match fee."),
              Row({SecondaryButton("BackEnoughPopup", "BACK"), RewardButton("WatchVideo", "WATCH VIDEO", "video")})});
  const Node video =
      Dialog("WatchVideoResultPopup", "MATCH FEE",
             {Body("Message_Txt"), Row({PrimaryButton("VideoOk", "OK"), PrimaryButton("VideoFailOk", "OK")})});
  return Screen("LeaguesScreen", {.titleName = "CupName", .back = {}, .corner = {CoinCounter()}},
                {views, Footer("LeaguesUI_bottom", {}),
                 Footer("FinalsUI_bottom", {PrimaryButton("Next_Final", "PLAY", "play")}), Templates({FixtureCard()})})
      .Add({Node(noCoins).Hidden(), Node(video).Hidden()})
      .With<LeaguesScreen>([](LeaguesScreen& screen) {
        screen.wonColor = kGreen;
        screen.lostColor = kRed;
        screen.playColor = kGold;
        screen.lockedColor = kNavy;
      });
}

// ---- Before a match

Node MatchCentreLayout() {
  // Both plates have children of the same names, so a team's flag or form can be told apart only
  // by going through "Team_A1" or "Team_B1".
  const auto plate = [](const char* name) {
    return Panel(name, {Flag("Flag", {}, 230), TeamLabel("TeamName", 38).Size(400, 64), Label("Form").Tint(kMuted)})
        .Padding(24, 36)
        .Width(450);
  };
  Node middle = Column({Photo("CupPicture").Size(130, 160), Banner({}, "VS"),
                        Plate({}, {Heading("MatchLength").FontSize(28)}, kRaised).HugWidth()});
  return WithNext("Tournaments_MatchCenter", {.titleName = "MatchCenter_Txt"},
                  Row({plate("Team_A1"), middle.Width(260), plate("Team_B1")}))
      .With<MatchScreenUI>();
}

Node SemiFinalsLayout() {
  const auto side = [](int number) {
    const std::string id = std::to_string(number);
    return Column({Flag("Flag_" + id, {}, 120), TeamLabel("Name_" + id, 24).Width(190)}).Width(190);
  };
  // Tie 1 holds sides 1 and 2 and tie 2 holds sides 3 and 4, so the flags run from "Flag_1" to
  // "Flag_4" across the screen.
  const auto tie = [&](int number) {
    return Panel("Tie", {Section("SEMI-FINAL " + std::to_string(number)), Space(8),
                         Row({side(2 * number - 1), Banner({}, "VS").FontSize(56).Width(70), side(2 * number)}).Gap(4)})
        .Padding(20, 28)
        .Width(510);
  };
  return WithNext("Tournaments_SemiFinal", {.title = "SEMI-FINALS"},
                  Row({tie(1), Photo("CupPicture").Size(170, 230), tie(2)}))
      .With<SemiFinalsDisplay>();
}

Node BracketLayout() {
  constexpr int kSemiFinals = 1;
  // Board names are taken from the screen's own table, indexed by the knock-out shape, so a
  // renamed board or a reordered shape stays in step with this layout.
  Node boards =
      Group({}, {KnockOut(TournamentMatchInfo::kBoards[ToInt(KnockOutShape::QuarterFinals)], SlotTie),
                 KnockOut(TournamentMatchInfo::kBoards[ToInt(KnockOutShape::SemiFinals)], SlotTie, kSemiFinals),
                 PlayOff(TournamentMatchInfo::kBoards[ToInt(KnockOutShape::PlayOff)], PlayOffSlotTie)});
  return WithNext("Tournaments_MatchesInfoCenter", {.title = "ROAD TO THE FINAL"}, boards)
      .With<TournamentMatchInfo>([](TournamentMatchInfo& screen) { screen.spriteOn = "art/icons/tick"; });
}

// ---- After it

Node Exit(Node button) { return button.Bind(&TournamentRewardScreen::exits); }

// The emblem appears only in the won window; the lost and tied ones have fixed icons. The windows
// and exits are bound to fields of TournamentRewardScreen, so the component that a caller adds to
// the result has to be of that kind.
Node RewardLayout(const char* name, Node emblem, Nodes exits) {
  const auto window = [](const char* windowName, const char* title, Node below) {
    return Column(windowName, {Banner({}, title), std::move(below)}).Gap(20).Bind(&TournamentRewardScreen::windows);
  };
  Node claim = RewardButton("Claim", "CLAIM", "coin").Add({Heading("RewardText")});
  return ResultStage(
      name,
      {window("Won", Locale::kYouWon, std::move(emblem)), window("Lost", Locale::kYouLost, Icon({}, "stumps", 150)),
       window("Tie", Locale::kTie, Icon({}, "medal", 150)), Space(4), Row({claim}).Add(std::move(exits)).Gap(20)});
}

Node MatchCompleteLayout() {
  return RewardLayout(
             "Tournament_MatchComplete", Flag("UserTeamFlag", {}, 150),
             {Exit(SecondaryButton("Menu", "MENU", "home")), Exit(PrimaryButton("Next", Locale::kNext, "next"))})
      .With<TournamentMatchComplete>();
}

// The rematch button isn't passed through Exit, so unlike the other two it is not bound to the
// screen's exits.
Node KnockOutMatchLayout() {
  return RewardLayout(
             "Tournaments_WorldCupWin", Breathing(Icon({}, "trophy", 190)),
             {Exit(SecondaryButton("MainMenu", "MENU", "home")), Exit(PrimaryButton("Next", Locale::kNext, "next")),
              PrimaryButton("ReMatch", Locale::kRematch, "replay")})
      .With<WorldCupUIScreen>();
}

// Goes straight to ResultStage, since there is one outcome to show and no reward to claim.
Node KnockedOutLayout() {
  return ResultStage("Tournament_KnockOut",
                     {Icon({}, "stumps", 170), Title("TournamentKnockOutResult", Locale::kWorldCupKOTitle).Width(1100),
                      Row({PrimaryButton("Menu", "MENU", "home")})})
      .With<TournamentKnockOutResult>();
}

}  // namespace

Nodes TournamentLayouts() {
  return {FixturesLayout(),         MatchCentreLayout(),   SemiFinalsLayout(),    BracketLayout(),
          PointsTableLayout(false), MatchCompleteLayout(), KnockOutMatchLayout(), KnockedOutLayout()};
}

}  // namespace taviq::content

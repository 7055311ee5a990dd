/*
 * Builds the screens that follow a match: two kinds of result screen and the picture to share. All
 * three stand on `ResultStage`, which puts a column of content over a shaded backdrop with a glow,
 * and they add corner buttons outside that column. The result screens hold the pieces for many
 * outcomes at once, and the component on the root has to pick those that fit. Some pieces are
 * reached through members bound here and others carry just a name, so renaming a node or dropping
 * a binding can cut it off from its component.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "hud/screens/game_complete.h"
#include "hud/screens/game_over_screen.h"
#include "hud/screens/post_screen_shot.h"

namespace taviq::content {
namespace {

using namespace palette;

Node Offer() {
  // The name, the details and the two buttons form one column beside the picture. The names here
  // carry the offer's changing parts, while the picture shown at first is a bat.
  Node item = Column(
      {Title("ItemName").Tint(kGold), Label("ItemInfo"),
       Row({RewardButton("WatchAndEquip", "TRY IT FREE", "video"), SecondaryButton("ToStore", "STORE", "store")})});
  return Panel("StorePanel", {Row({Picture("ItemImg", "art/icons/bat", 170, 170), item.HugWidth()}).Gap(32)})
      .HugWidth()
      .Padding(36, 20);
}

Node Claim() {
  Node claim = RewardButton("ClaimReward", "CLAIM", "coin").HugWidth(260).Height(68).Then([](SceneObject& button) {
    // The button's own label is renamed, so after this it is no longer found under "Text".
    button.Child("Text")->name = "RewardTXT";
  });
  // The row and the button inside it have the same name, so what a search by that name finds
  // depends on where it starts.
  return Row("ClaimReward", {claim, SecondaryButton("DoubleRewards", "DOUBLE IT", "video").Height(68)});
}

Node SpecialButtons() {
  return Row("SpecialButtons", {IconButton("BtnShare", "share"), IconButton("LeaderBoards", "chart")});
}

Node Verdict(const char* name, const char* title, Nodes more = {}) {
  // `GameOverLayout` calls this three times and each column is bound to the same member, in the
  // order won, lost, tie. Keep that order when adding a verdict.
  return Column(name, {Banner("", title)}).Add(std::move(more)).Bind(&GameOverScreen::verdictPanels);
}

}  // namespace

Node ResultStage(const char* name, Nodes column) {
  // The glow comes first in the shade and the content column after it, as wide as the glow.
  Node glow = Picture("", "art/glow", 1100, 1100).Tint(kBlue.WithAlpha(0.45f));
  return Shade(name, {glow, Column("stage", std::move(column)).Gap(20).Width(1100)});
}

/// Two sheets, one above the other, that fall by one sheet's height and begin again.
Node Confetti() {
  constexpr float kSheetWidth = 1600, kSheetHeight = 960, kFallSeconds = 9;
  const auto sheet = [](float y) {
    return Picture("", "art/match/confetti", kSheetWidth, kSheetHeight).At(Anchor::Centre, 0, y);
  };
  // The parent moves, not the sheets. At the start they sit at 0 and 960; at the end of the loop
  // the parent is at -960, so the upper sheet is where the lower one began. The pictures are the
  // same, so the restart does not show. This holds as long as the offset equals the sheet's
  // height.
  return Node("Confetti", {sheet(0), sheet(kSheetHeight)}).At(Anchor::Centre).With<Animator>([](Animator& animator) {
    AnimatorGraph graph;
    graph.State("Fall").Plays(MakeLoop(kFallSeconds, [](SceneObject& object, float t) {
      object.Get<ui::Rect>()->SetAnchoredPosition({0, -kSheetHeight * t});
    }));
    // The fall follows real time, not game time.
    animator.realTime = true;
    animator.SetGraph(std::move(graph));
  });
}

Node GameCompleteLayout() {
  Node contestPoints = Dialog("ContestPointsSummary", {.title = "CONTEST POINTS", .close = "ContestPointsBackBtn"},
                              {Body("", "Finish a contest task to earn its points for the week.")});
  // None of the pieces in this column is hidden when built, so the flag, trophy, stars, offer and
  // every button stand there together until some are switched off. The root is called "GameOver",
  // as it is in `GameOverLayout`, so the name alone does not tell the two screens apart.
  return ResultStage(
             "GameOver",
             {
                 Entering(Row("TitleBG", {Banner("Text").FontSize(112).Width(1100)})),
                 Flag("Flag", "", 130),
                 Column("TelvaneCoins",
                        {Photo("", "art/tiles/timer").Size(320, 220), Counter("", "coin", "Coins_Txt")}),
                 Breathing(Icon("WorldCupImg", "trophy", 190)),
                 Stars("Stars", 0, 110),
                 Plate("SuperSixesChallengeBG", {Heading("Text")}, kRaised).HugWidth(),
                 Plate("InfoTextBG", {Heading("Text").FontSize(42).Wrapped().Width(800)}).HugWidth().HugHeight(72),
                 Heading("Summary").FontSize(40).Tint(kSky),
                 Heading("RewardTextBG").Tint(kGold),
                 Offer(),
                 Space(4),
                 Row({SecondaryButton("Menu", "MENU", "home"), SecondaryButton("HighScores", "HIGH SCORES", "chart"),
                      SecondaryButton("Retry", "PLAY AGAIN", "replay"), PrimaryButton("ReMatch", "REMATCH", "replay"),
                      PrimaryButton("Next", "NEXT", "next"), Claim()})
                     .Gap(20),
             })
      .Add({
          Counter("CoinsHolder", "coin", "Text").At(Anchor::TopRight, kMargin, kMargin),
          Confetti(),
          SpecialButtons().At(Anchor::BottomRight, kMargin, kMargin),
          contestPoints.Hidden(),
      })
      .With<GameComplete>();
}

Node GameOverLayout() {
  // The window for ordinary matches holds all three verdicts one under another, with a single row
  // of buttons that serves whichever is shown.
  Node match =
      Column("MatchWindow",
             {
                 Verdict("Won", Locale::kYouWon, {Flag("", "", 130).Bind(&GameOverScreen::userFlag)}),
                 Verdict("Lost", Locale::kYouLost),
                 Verdict("Tie", Locale::kTie),
                 Row({RewardButton("Claim", "CLAIM", "coin").Add({Heading("RewardTXT")}),
                      SecondaryButton("GO_Quit", "MENU", "home"), PrimaryButton("GO_Restart", "PLAY AGAIN", "replay")}),
             });
  // The window for special modes shows figures in place of a verdict and has its own pair of
  // buttons, named differently from those of the match window.
  Node special =
      Panel("SpecialModeWindow",
            {
                Row({Stat(Locale::kScore, "PlayerScoreTxt"), Stat(Locale::kBest, "BestScoreScoreTxt"),
                     Stat("Coins", "RewardCoinsTxt")}),
                Row({SecondaryButton("MainMenu", "MENU", "home"), PrimaryButton("replay", "PLAY AGAIN", "replay")}),
            });
  // Both windows are in the column and neither starts hidden. The bindings give the component a
  // direct hold on each, so it can show the one that fits.
  return ResultStage("GameOver", {match.Gap(24).Bind(&GameOverScreen::matchWindow),
                                  special.Width(620).Bind(&GameOverScreen::specialModeWindow)})
      .Add({IconButton("LeaderbaordsBTN", "chart").At(Anchor::BottomRight, kMargin, kMargin)})
      .With<GameOverScreen>([](GameOverScreen& screen) {
        // Both pictures are loaded while the screen is built, so the component can swap the
        // leaderboard icon without loading anything itself.
        screen.gamesLeaderOn = Texture::Load("art/icons/chart");
        screen.gamesLeaderOff = Texture::Load("art/icons/lock");
      });
}

Node ShareLayout() {
  // The share button starts hidden while the back button does not, so the player can leave the
  // screen before sharing is offered.
  return ResultStage("PostScreenShot", {Picture("", "art/logo", 480, 220), Flag("Flag", "", 110), Banner("ScoreText")})
      .Add({IconButton("Back", "back").At(Anchor::TopLeft, kMargin, kMargin),
            PrimaryButton("SocialShare", "SHARE", "share").At(Anchor::BottomRight, kMargin, kMargin).Hidden()})
      .With<PostScreenShot>();
}

}  // namespace taviq::content

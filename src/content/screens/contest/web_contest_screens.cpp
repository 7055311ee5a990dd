/*
 * Builds the contest screens for the menu and for the match, and adds them hidden to a parent
 * scene object. The champion contest is one screen whose steps are cards stacked in a single
 * group, while the two high score screens share one table and differ in screen name and attached
 * component. The two Add functions at the end turn these descriptions into objects by calling
 * Build.
 */
#include "content/screens/contest/contest_screens.h"
#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "contests/screens/contest_high_scores_ui.h"
#include "engine/ui/text_field.h"
#include "frontend/contest/contest_mode_ui.h"
#include "frontend/contest/menu_high_scores_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

// Shared by every card made with Step, so moving from one step of the contest to another doesn't
// change the card's width.
constexpr float kCardWidth = 680;

// Puts the picture first and then moves the body in below it, in the order given. The name goes on
// the outer group, so hiding the returned node hides the whole card.
Node Step(std::string name, std::string picture, Nodes body) {
  Nodes card{Photo({}, std::move(picture)).Size(220, 220)};
  for (Node& node : body) card.push_back(std::move(node));
  return Group(std::move(name), {Panel("Card", std::move(card)).Gap(16).Padding(36, 26).Width(kCardWidth)});
}

Node Words(std::string text) { return Body({}, std::move(text)).Wrapped().FillWidth(); }

Node EmailField(std::string name, std::string placeholder) {
  // The limit belongs to the text field component rather than to the node, so it is set on the
  // scene object. An object without a TextField is left as it is.
  return TextBox(std::move(name), std::move(placeholder)).FillWidth().Then([](SceneObject& box) {
    if (auto* field = box.Get<ui::TextField>()) field->characterLimit = 80;
  });
}

// Gives each row its own name, user0 upwards, but repeats the cell names RANK, Item0 and Item1 in
// all of them, so a cell has to be looked up from its row. The widths 70 and 150 appear in both
// header and rows and must change together to keep the columns aligned.
Node ScoreTable(const std::string& title) {
  Nodes rows{TableHeader({Cell({}, "#", 70), Cell({}, "PLAYER"), Cell({}, "SCORE", 150)})};
  for (int i = 0; i < MenuHighScoresUI::kRows; ++i) {
    Node row = TableRow("user" + std::to_string(i),
                        {Cell("RANK", "", 70).Tint(kMuted), Cell("Item0", ""), Cell("Item1", "", 150)})
                   .Height(40);
    // The divider is an extra child, so a child's position isn't its row number. If kOwnRow were
    // 10, user9 would be child 10, after the header, and user10 would be child 12.
    if (i == MenuHighScoresUI::kOwnRow) rows.push_back(Divider());
    rows.push_back(std::move(row));
  }
  Node lists = Segments("Lists", {Choice("DAILY", "TODAY", "calendar").On(), Choice("AllTime", "ALL TIME", "trophy")});
  Node side =
      Panel("Side",
            {Photo({}, "art/tiles/high_scores").Height(230), Heading({}, title).Align(Anchor::Left),
             Body({}, "The best score of each player counts, once a day and for all time.").Wrapped().FillWidth(),
             Spacer(), lists.FillWidth()})
          .Width(340)
          .FillHeight();
  Node table = Panel("Table", std::move(rows)).Gap(4).Padding(20, 14).Fill();
  return Row("spread", {side, table}).FillWidth().Height(604);
}

}  // namespace

Node ContestMenuLayout() {
  Node loading =
      Group("Loading",
            {Column({Spinning(Icon({}, "spinner", 56).Tint(kGold)), Heading({}, "CHECKING THE CONTEST")}).Gap(20)});
  Node prize = Step("PrizePopP", "art/tiles/high_scores",
                    {Title({}, "PLAY FOR THE PRIZES"),
                     Words("Bat against the clock in champion mode. Each day's best ten win 2,000 coins, and the "
                           "month's best score wins a signed bat of the Kestova Stars."),
                     Caption({}, "TAP ANYWHERE TO GO ON").Tint(kGold)});
  // BtnCancel is also the name of a button in RegistrationForm, so a search for it has to start
  // from the right panel.
  Node signIn = Step("MessagePopUp", "art/tiles/contest",
                     {Title({}, "SIGN IN FIRST"),
                      Words("The contest knows you by your games-service name. Sign in, then come back here."),
                      Row({SecondaryButton("BtnCancel", "NOT NOW"), PrimaryButton("BtnSignIn", "SIGN IN", "medal")})});
  Node participate =
      Step("ParticipateForm", "art/tiles/timer",
           {Title({}, "TAKE PART"),
            Words("Every champion-mode score you make from now on is sent to the contest with your name. One entry "
                  "per e-mail address; your best score counts."),
            Row({SecondaryButton("BtnPCancel", "NOT NOW"), PrimaryButton("BtnParticipate", "TAKE PART", "tick")})});
  Node registration =
      Step("RegistrationForm", "art/tiles/rewards",
           {Title({}, "REGISTER"), Row({Caption({}, "PLAYING AS"), Heading("userNameField").Tint(kGold)}).Gap(12),
            EmailField("emailField", "Your e-mail address"), EmailField("confirmEmailField", "The same again"),
            Caption("ErrorMsg").Tint(kRed),
            Row({SecondaryButton("BtnCancel", "NOT NOW"), PrimaryButton("Btn_Confirm", "CONFIRM", "tick")})});
  Node winners =
      Step("WinnerPopup", "art/tiles/contest",
           {Title({}, "THE CONTEST"), Body("ServerMsg").Wrapped().FillWidth(), PrimaryButton("BtnWinnerOK", "OK")});
  // Only the loading card starts visible. The other five share its group and start hidden, so that
  // one step shows at a time.
  return Screen("ContestMenu", {.title = "CHAMPION CONTEST", .corner = {CoinCounter()}},
                {Group("Panels", {loading, prize.Hidden(), signIn.Hidden(), participate.Hidden(), registration.Hidden(),
                                  winners.Hidden()})
                     .Fill()})
      .With<ContestModeUI>();
}

Node MenuHighScoresLayout() {
  return Screen("ContestHighScores", {.title = "HIGH SCORES", .corner = {CoinCounter()}},
                {ScoreTable("CHAMPION CONTEST")})
      .With<MenuHighScoresUI>();
}

Node StadiumHighScoresLayout() {
  return Screen("ContestHighScoresMatch", {.title = "HIGH SCORES", .corner = {CoinCounter()}},
                {ScoreTable("CHAMPION CONTEST")})
      .With<ContestHighScoresUI>();
}

void AddContestMenuScreens(SceneObject& screens) {
  // Hides each page before building it, so none of them shows when the parent appears.
  // AddFriendsScreens takes the parent itself and doesn't go through this helper.
  const auto add = [&screens](Node page) { page.Hidden().Build(screens); };
  add(ContestMenuLayout());
  add(MenuHighScoresLayout());
  AddFriendsScreens(screens);
  add(ZorlContestLayout());
  add(TaskEndLayout());
  add(LastWeeksWinnerLayout());
  add(ZorlContestTermsLayout());
}

// TaskEndLayout is built here as well as for the menu. Each call makes a new tree, so the two
// places share no objects.
void AddContestMatchScreens(SceneObject& screens) {
  StadiumHighScoresLayout().Hidden().Build(screens);
  ChallengeFriendGameOverLayout().Hidden().Build(screens);
  TaskEndLayout().Hidden().Build(screens);
}

}  // namespace taviq::content

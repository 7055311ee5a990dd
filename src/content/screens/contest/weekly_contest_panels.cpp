/*
 * Builds the weekly contest's interface: the leaderboard body, last week's winners, the terms, the
 * rules and the pop-ups of the menu. Both boards use the same header and the same row template,
 * and both carry a ContestLeaderboardUI, each filling different fields of it. The functions passed
 * to With receive the component and fill its references by looking up names, so a name in a layout
 * and the same string in its function must change together. Lookups that leave a layout's own
 * subtree start at Root().
 */
#include "content/screens/contest/contest_screens.h"
#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "contests/contest_leaderboard_ui.h"
#include "contests/contest_panels.h"
#include "contests/sign_in.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/main_menu/main_menu.h"

namespace taviq::content {
namespace {

using namespace palette;

// Faces are numbered from 0, so the loops below ask AvatarPicture for 0 to 7.
constexpr int kDrawnFaces = 8;
constexpr float kRowHeight = 52;
// Used for the picture in a row and for the blank space above it in the header, which keeps the
// later columns in line.
constexpr float kFaceSize = 40;
/// The row's face is pale, so that the tint of the row is its colour.
constexpr ui::Gradient kRowFace{Color::Hex(0xffffff, 0.92f), Color::Hex(0xc8d0e6, 0.8f), true};
// Used both as the tint a row is built with and as the default colour given to its component, so a
// row put back to its default looks as it did when new.
constexpr Color kRowColour = Color::Hex(0x2b4c9c);
constexpr Color kOwnRowColour = Color::Hex(0x23a55a);

// The name goes to the value's heading and not to the column, so looking up "Pool" finds the text
// to fill in, not the caption with it.
Node Figure(std::string name, const char* caption, const char* value) {
  return Column({Caption({}, caption).Tint(kMuted), Heading(std::move(name), value).Tint(kGold)}).Gap(2);
}

// The tier number serves only to make the names: tier 2 gives Prize2 and Places2. Each call binds
// one picture and one text to the same two members of ContestLeaderboardUI, so a new tier adds to
// both together.
Node PrizeTier(int tier, const char* places) {
  return Row({Photo("Prize" + std::to_string(tier), "art/tiles/rewards")
                  .Size(64)
                  .Bind(&ContestLeaderboardUI::prizePictures),
              Heading("Places" + std::to_string(tier), places)
                  .Align(Anchor::Left)
                  .FillWidth()
                  .Bind(&ContestLeaderboardUI::prizePlaces)})
      .Gap(12)
      .FillWidth();
}

}  // namespace

// The template for one line of a board, with placeholder values in its cells. Rank, picture,
// points and reward have fixed widths of 52, 40, 80 and 104, and the name takes what is left.
// BoardHeader repeats these widths, the gap of 12 and the padding of 14, so a change to one has to
// be made in the other.
Node LeaderboardRow() {
  Node cells = Row("LeaderboardRow", {Label("Rank", "NA").Width(52).FontSize(26),
                                      Photo("Picture", AvatarPicture(-1)).Size(kFaceSize).Radius(ui::Shape::kRound),
                                      Label("Name").FillWidth().Align(Anchor::Left), Label("Points", "0").Width(80),
                                      Label("Reward", "Rs 0").Width(104).Tint(kGold)})
                   .Gap(12)
                   .Padding(14, 0);
  return style::Shaped(std::move(cells), {.radius = 8, .gradient = kRowFace}, kRowColour)
      .FillWidth()
      .Height(kRowHeight)
      .With<LeaderboardPlayerItem>([](LeaderboardPlayerItem& item) {
        item.rank = Named(item, "Rank");
        item.Name = Named(item, "Name");
        item.Score = Named(item, "Points");
        item.reward = Named(item, "Reward");
        item.profileImage = Named(item, "Picture");
        // The background is the image on the row's own object, not a named child, so this
        // component has to stay on the shaped node itself.
        item.background = item.Object().Get<ui::Image>();
        item.defaultColor = kRowColour;
        // Green marks the player's own row, as the contest's information text promises, so that
        // text must follow if this colour changes.
        item.highlightColor = kOwnRowColour;
        // Pictures are added in order, so the entry at index 3 is AvatarPicture(3). The
        // placeholder made with -1 isn't among them.
        for (int face = 0; face < kDrawnFaces; ++face) item.defaultPictures.push_back(AvatarPicture(face));
      });
}

// Stands above both this week's lists and last week's. The space after the rank cell has no
// caption because the pictures lie below it.
Node BoardHeader() {
  return TableHeader(
             {Cell({}, "#", 52), Space(kFaceSize), Cell({}, "PLAYER"), Cell({}, "POINTS", 80), Cell({}, "PRIZE", 104)})
      .Padding(14, 0)
      .Gap(12)
      .FillWidth();
}

// The two lists and the empty notice fill one group and lie over each other. TopBoard is the
// choice that starts on, so TopList starts visible and NearList hidden; changing the first choice
// means changing both.
Node ContestLeaderboardBody() {
  Node lists =
      Column("Boards",
             {Segments("BoardTabs", {Choice("TopBoard", "BEST OF THE WEEK").On(), Choice("NearBoard", "AROUND YOU")})
                  .FillWidth(),
              BoardHeader(),
              Group("BoardLists",
                    {List("TopList", "TopRows").Fill(), List("NearList", "NearRows").Fill().Hidden(),
                     Body("NoRows", "Nobody has scored this week yet.").Tint(kMuted).At(Anchor::Centre).Hidden()})
                  .Fill()})
          .Gap(8)
          .Fill();
  // The tiers cover 3, 7 and 10 places, twenty in all. The same ranges are written out in the
  // terms, the information panel and the week-end pop-up, so a change to the prizes touches all of
  // them.
  Node prizes =
      Column("Prizes",
             {Row({Figure("Participants", "PLAYERS", "0"), Spacer(), Figure("Pool", "PRIZE POOL", "Rs 0")}).FillWidth(),
              Divider(), Caption({}, "THIS WEEK'S PRIZES"), PrizeTier(1, "1st - 3rd"), PrizeTier(2, "4th - 10th"),
              PrizeTier(3, "11th - 20th"), Spacer(),
              SecondaryButton("LastWeeksWinners", "LAST WEEK'S WINNERS", "trophy").FillWidth()})
          .Gap(12)
          .Width(292)
          .FillHeight();
  // The whole body starts hidden, and nothing in this function shows it.
  return Group("LeaderBoardBody", {Row({lists, prizes}).Gap(20).Fill()})
      .Fill()
      .Hidden()
      .With<ContestLeaderboardUI>([](ContestLeaderboardUI& board) {
        // The reference is to the holder of the rows, TopRows, rather than to the list around it,
        // TopList.
        board.leaderboardContent = Named(board, "TopRows");
        board.nearByLeaderboardContent = Named(board, "NearRows");
        // The row template isn't part of this body, so the search starts at the root. The tree
        // this body is placed in must therefore contain a LeaderboardRow.
        board.leaderBoardPlayerItem = Named(board.Object().Root(), "LeaderboardRow");
        board.LastWeekButton = Named(board, "LastWeeksWinners");
        board.emptyNotice = Named(board, "NoRows");
        board.participantTxt = Named(board, "Participants");
        board.poolAmt = Named(board, "Pool");
      });
}

/// One step of last week's podium: the prize, the player's face, name and points, on a block of `height`.
Node PodiumPlace(int place, float height) {
  // Indexed by place - 1, so place must be 1, 2 or 3: place 1 takes block[0], gold, and place 3
  // takes block[2]. A fourth step needs a fourth colour first.
  const Color block[] = {kGold, Color::Hex(0xc9d3e6), Color::Hex(0xd98c4a)};
  return Column("Podium" + std::to_string(place),
                {Photo("Prize", "art/tiles/rewards").Size(84),
                 Photo("Picture", AvatarPicture(-1)).Size(64).Radius(ui::Shape::kRound),
                 Label("Name", "").Wrapped().Width(108).FontSize(20), Caption("Points", "0").Tint(kGold),
                 Box({}, block[place - 1], {Heading("Rank", std::to_string(place)).FontSize(48).Tint(kInk)})
                     .Size(108, height)
                     .Radius(6)})
      .Gap(6)
      .Width(112)
      .Hidden()
      .With<LeaderboardPlayerItem>([](LeaderboardPlayerItem& item) {
        // A podium step uses the same component as a board row but has no reward text, so reward,
        // background and the two row colours aren't set here. Code that works with both kinds of
        // item can't count on those fields.
        item.rank = Named(item, "Rank");
        item.Name = Named(item, "Name");
        item.Score = Named(item, "Points");
        item.profileImage = Named(item, "Picture");
        for (int face = 0; face < kDrawnFaces; ++face) item.defaultPictures.push_back(AvatarPicture(face));
      });
}

// Puts two components at different levels: ContestLeaderboardUI on the row that holds podium and
// board, and LastWeeksWinnerScreen on the screen around it. The steps are 130, 170 and 100 high,
// so the first place stands tallest in the middle.
Node LastWeeksWinnerLayout() {
  // Second, first and third from the left; the podium list is best first.
  Node podium = Row("Podium", {PodiumPlace(2, 130), PodiumPlace(1, 170), PodiumPlace(3, 100)}).Gap(8);
  Node side = Panel("Side", {Heading({}, "LAST WEEK'S CHAMPIONS"), Spacer(), podium})
                  .Gap(16)
                  .Padding(20)
                  .Width(380)
                  .FillHeight();
  // The list and the NoWinners notice share one group. The notice starts hidden, and it is handed
  // to the component as prevEmptyNotice.
  Node board = Panel("Board", {BoardHeader(), Group("Lists", {List("PrevList", "PrevRows").Fill(),
                                                              Column("NoWinners", {Icon({}, "calendar", 72).Tint(kSky),
                                                                                   Heading({}, "NO WEEK HAS ENDED YET"),
                                                                                   Body({}, "Come back next week.")})
                                                                  .Gap(12)
                                                                  .At(Anchor::Centre)
                                                                  .Hidden()})
                                                  .Fill()})
                   .Gap(8)
                   .Padding(20, 16)
                   .Fill();
  return Screen("LastWeeksWinnerScreen", {.title = "LAST WEEK'S WINNERS", .back = "Close", .corner = {CoinCounter()}},
                {Row("spread", {side, board})
                     .Gap(20)
                     .FillWidth()
                     .Height(604)
                     .With<ContestLeaderboardUI>([](ContestLeaderboardUI& winners) {
                       // Only the fields for the previous week are filled, along with the row
                       // template. The fields for the current week, such as leaderboardContent,
                       // are set in ContestLeaderboardBody instead.
                       winners.prevLeaderboardContent = Named(winners, "PrevRows");
                       winners.prevEmptyNotice = Named(winners, "NoWinners");
                       // The template is added to the screen beside this row, not inside it, so a
                       // search from the component's own object wouldn't reach it.
                       winners.leaderBoardPlayerItem = Named(winners.Object().Root(), "LeaderboardRow");
                       // The order here decides the order of prevPodium and prevPrizePictures:
                       // index 0 is the first place, although Podium2 stands leftmost on the
                       // screen. The two lists grow together, so one index means the same place in
                       // both.
                       for (const char* place : {"Podium1", "Podium2", "Podium3"}) {
                         // Every step has a child called Prize, so the search has to start from
                         // the step and not from the whole screen. The result is dereferenced two
                         // lines on, which means that all three podium names must exist.
                         const Ref<SceneObject> step = Named(winners, place);
                         winners.prevPodium.push_back(Named(winners, place));
                         winners.prevPrizePictures.push_back(Named(*step, "Prize"));
                       }
                     })})
      .Add({Templates({LeaderboardRow()})})
      .With<LastWeeksWinnerScreen>();
}

// One screen serves two purposes. The terms and the information lie in the same panel, with the
// terms visible at first and the information hidden, and the component receives both so that it
// can switch between them.
Node ZorlContestTermsLayout() {
  const auto point = [](const char* icon, const char* text) {
    return Row({Icon({}, icon, 40).Tint(kGold), Body({}, text).Wrapped().FillWidth().Align(Anchor::Left)})
        .Gap(16)
        .FillWidth();
  };
  Node terms =
      Column("TermsPanel", {Heading({}, "TERMS OF THE WEEKLY CONTEST"),
                            point("calendar", "A contest week runs from Monday 00:00 to Sunday 23:59 (UTC)."),
                            point("profile",
                                  "Only players signed in with a social or games-service account take part. "
                                  "One account per player."),
                            point("trophy",
                                  "Prizes go to the best twenty of the week's final board. Equal points rank "
                                  "by who reached them first."),
                            point("mail", "Winners are told by e-mail within seven days of the week's end."),
                            point("warning", "Points earned by cheating or by more than one account are taken away.")})
          .Gap(18)
          .FillWidth();
  // These lines state rules that are also shown elsewhere, such as the colour of the player's own
  // row and the sizes of the prize tiers.
  Node info = Column("InfoPanel",
                     {Heading({}, "HOW THE CONTEST WORKS"),
                      point("list", "Each week brings new tasks: matches, goals, quizzes, gifts and challenges."),
                      point("star", "Every task done earns its points. Share a result for its points again."),
                      point("coin", "Claim 1000 coins each day of the week from the contest screen."),
                      point("chart", "Climb the leaderboard: the player's own row shows in green."),
                      point("gift", "The best three, the next seven and the next ten each win their tier's prize.")})
                  .Gap(18)
                  .FillWidth()
                  .Hidden();
  return Screen("ZorlContestTermsAndInfo", {.title = "WEEKLY CONTEST", .back = "Close", .corner = {CoinCounter()}},
                {Row("spread", {Photo({}, "art/tiles/contest").Size(300, 360),
                                Panel("Text", {terms, info}).Padding(32, 24).Width(760)})
                     .Gap(32)})
      .With<ZorlContestTermsUI>([](ZorlContestTermsUI& screen) {
        screen.termsPanel = Named(screen, "TermsPanel");
        screen.infoPanel = Named(screen, "InfoPanel");
      });
}

Node ContestRulesPicture() {
  // Card and caption have fixed sizes, so the three steps stay equally tall however long their
  // texts are. Text longer than the caption's 200 by 72 needs both sizes raised.
  const auto step = [](const char* number, const char* picture, const char* title, const char* text) {
    return Card({}, {Badge({}, number, kBlue), Photo({}, picture).Size(120), Heading({}, title),
                     Caption({}, text).Wrapped().Size(200, 72)})
        .Gap(10)
        .Padding(16)
        .Size(240, 300);
  };
  // Returned without being hidden, unlike the pop-ups that follow, so showing it at the right time
  // is left to others.
  return Shade("MegaContestRules",
               {Panel({},
                      {Banner({}, "HOW TO WIN").FontSize(56),
                       Row({step("1", "art/tiles/contest", "DO THE TASKS", "Matches, goals and quizzes, ten at a time"),
                            step("2", "art/tiles/high_scores", "EARN POINTS",
                                 "Each task pays its points; a share pays again"),
                            step("3", "art/tiles/rewards", "WIN PRIZES", "The best twenty of the week win")})
                           .Gap(20),
                       PrimaryButton("RulesOk", "GOT IT", "tick")})
                    .Gap(20)
                    .Padding(32)
                    .At(Anchor::Centre)})
      .With<MegaContestRules>();
}

// Returns the four pop-ups as separate nodes, all hidden, for the caller to place. Three of them
// are bound to fields of MainMenu; the tester isn't.
Nodes ContestMenuPopUps() {
  Node signIn = Dialog("SignInPopUp", {.title = "SIGN IN TO PLAY", .close = "Close"},
                       {Photo({}, "art/tiles/contest").Size(160),
                        Body({}, "The weekly contest keeps your points under your account. Sign in with one of them.")
                            .Wrapped()
                            .Width(520),
                        Row({SecondaryButton("GamesService", "GAMES SERVICE", "medal"),
                             PrimaryButton("Social", "SOCIAL NETWORK", "profile")})
                            .Gap(24)})
                    .Hidden()
                    .Bind(&MainMenu::signInPopUp)
                    .With<SignIn>([](SignIn& signIn) {
                      // Inside this function signIn is the component, which hides the node of the
                      // same name outside. The Close looked up below gets its name from the
                      // dialog's options.
                      signIn.GamesService = Named(signIn, "GamesService");
                      signIn.Social = Named(signIn, "Social");
                      signIn.Close = Named(signIn, "Close");
                    });
  Node loading =
      Shade("ZorlLoginLoadingPanel",
            {Column({Spinning(Icon({}, "spinner", 64).Tint(kGold)), Heading({}, "SIGNING IN TO THE CONTEST")})
                 .Gap(20)
                 .At(Anchor::Centre)})
          .Hidden()
          .Bind(&MainMenu::zorlLoginLoadingPanel);
  // The name goes to the body text, which starts without words and is filled with the winners of
  // that tier. The places to its left are fixed.
  const auto tier = [](const char* places, const char* name) {
    return Row({Caption({}, places).Tint(kGold).Width(140).Align(Anchor::Left),
                Body(name).Wrapped().FillWidth().Align(Anchor::Left)})
        .Gap(12)
        .FillWidth();
  };
  Nodes prizes;
  // These names count from 0, LastPrize0 to LastPrize2, whereas the leaderboard's prizes count
  // from 1. All three pictures are bound to the one member rewardImages.
  for (int i = 0; i < 3; ++i)
    prizes.push_back(Photo("LastPrize" + std::to_string(i), "art/tiles/rewards")
                         .Size(110)
                         .Bind(&ZorlContestWeekEndScreen::rewardImages));
  Node weekEnd =
      Dialog("ZorlContestWeekEndPopUp", {.title = "A NEW CONTEST WEEK", .close = "WeekEndClose", .width = 720},
             {Body({}, "Last week's contest is over: well played, and well done to the winners!").Wrapped().Width(620),
              Row(std::move(prizes)).Gap(24),
              Column("Tiers",
                     {tier("1ST - 3RD", "TierOne"), tier("4TH - 10TH", "TierTwo"), tier("11TH - 20TH", "TierThree")})
                  .Gap(8)
                  .FillWidth()
                  .Hidden(),
              Body({}, "This week's tasks are waiting, and every player starts again from nothing.")
                  .Tint(kMuted)
                  .Wrapped()
                  .Width(620),
              Row({SecondaryButton("ZorlContestLastWeekWinner", "LAST WEEK'S WINNERS", "trophy"),
                   PrimaryButton("EnterThisWeek", "ENTER THIS WEEK'S CONTEST", "play")})
                  .Gap(20)})
          .Hidden()
          .Bind(&MainMenu::zorlContestWeekEndPopUp)
          .With<ZorlContestWeekEndScreen>([](ZorlContestWeekEndScreen& popUp) {
            popUp.tierOneWinners = Named(popUp, "TierOne");
            popUp.tierTwoWinners = Named(popUp, "TierTwo");
            popUp.tierThreeWinners = Named(popUp, "TierThree");
            // The three tier lines sit in this one column, which starts hidden, so they can be
            // shown together by showing it.
            popUp.tiersPanel = Named(popUp, "Tiers");
            popUp.closeButton = Named(popUp, "WeekEndClose");
            popUp.enterButton = Named(popUp, "EnterThisWeek");
            popUp.winnersButton = Named(popUp, "ZorlContestLastWeekWinner");
            // The sign-in dialog is a sibling in the returned list, not a child of this one, so it
            // is searched for from the root. Both pop-ups have to be placed in the same tree for
            // it to be found.
            popUp.signInPopUp = Named(popUp.Object().Root(), "SignInPopUp");
          });
  // Kept with the menu for whoever tries the social network by hand: the game itself never opens it.
  Nodes tries;
  // The first entry spells out std::pair because the others, written in plain braces, take their
  // type from it. If it is removed, the next one has to name the type.
  for (const auto& [name, label] : {std::pair{"SOCIAL_INIT", "START"},
                                    {"SOCIAL_LOGIN", "SIGN IN TO READ"},
                                    {"SOCIAL_LOGIN_PUBLISH", "SIGN IN TO POST"},
                                    {"SOCIAL_LOGOUT", "SIGN OUT"},
                                    {"SOCIAL_REQUESTS", "REQUESTS"},
                                    {"SOCIAL_APP_REQUEST", "APP REQUEST"}})
    tries.push_back(SecondaryButton(name, label).FillWidth());
  Node tester = Dialog("SocialCommunicatorTest", "SOCIAL NETWORK", {Column(std::move(tries)).Gap(10).Width(420)})
                    .Hidden()
                    .With<SocialCommunicatorTest>();
  // The sign-in dialog comes before the week-end pop-up and the loading shade after it. A caller
  // that depends on the order of children gets them this way, not in the order they are made
  // above.
  return {std::move(signIn), std::move(weekEnd), std::move(loading), std::move(tester)};
}

}  // namespace taviq::content

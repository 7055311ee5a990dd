/*
 * Lays out the online pages of the menu: the lobby, the sign-in gate, the line-up, the invitations
 * and the challenges. Each page's function returns a tree of named nodes with the page's component
 * attached, and AddOnlineMenuScreens builds the five pages under one parent. The layouts set only
 * the starting state: where panels take turns, they lie in one group with one shown and the rest
 * hidden. Components get at nodes through Bind, through Named or by name, so treat the names as
 * part of the interface.
 */
#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "frontend/pages/mail_box_ui.h"
#include "multiplayer/mp_requests_ui.h"
#include "multiplayer/multiplayer_screen.h"
#include "multiplayer/multiplayer_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

// Also the size of the clipped window in Versus, so exactly one portrait fits in it.
constexpr float kPortrait = 168;
constexpr int kCarouselPictures = 4;

Node Busy(std::string name = {}) { return Spinning(Icon(std::move(name), "spinner", 56).Tint(kGold)); }

/// A whole panel of the lobby, one of which shows at a time.
Node Middle(std::string name, Nodes card) {
  // The group carries the name, so hiding it by that name takes the card and its contents along.
  return Group(std::move(name), {Panel("Card", std::move(card)).Width(620)});
}

Node StatsRow(std::string name) {
  // The five value names are the same in each row made here. What tells the player's figures from
  // the opponent's is the name of the row, UserInfo or opponentInfo, so start a search for a value
  // from its row.
  return Row(std::move(name), {Stat("WINS", "Wins_Text"), Stat("RUNS", "RunsScoredTxt"), Stat("FOURS", "FoursTxt"),
                               Stat("SIXES", "SixesTxt"), Stat("WICKETS", "WicketsTxt")})
      .Gap(18);
}

Node Portrait(std::string name) { return Photo(std::move(name), AvatarPicture(-1)).Size(kPortrait); }

/// The player beside the opponent that the search brings.
Node Versus() {
  Nodes placeholders;
  // Steps of three give portraits 0, 3, 6 and 9. With four skins going round, these get skins 0,
  // 3, 2 and 1, so no two placeholders look alike.
  for (int i = 0; i < kCarouselPictures; ++i)
    placeholders.push_back(Photo("Searching" + std::to_string(i), AvatarPicture(i * 3)).Size(kPortrait));
  // The placeholders and the opponent found share one window. selectedUser starts hidden, so the
  // placeholders show first, and the clip cuts off whatever lies outside the 168 by 168 square.
  Node window = Group("window", {Group("randomUserHolder", std::move(placeholders)).Size(kPortrait),
                                 Portrait("selectedUser").Hidden()})
                    .Size(kPortrait)
                    .With<ui::Clip>();
  Node me =
      Card("Me", {Heading({}, "YOU").Tint(kMuted), Portrait("UserImage"), Title("userText"), StatsRow("UserInfo")})
          .Gap(12)
          .Padding(20)
          .Fill();
  Node them = Card("Them", {Heading({}, "OPPONENT").Tint(kMuted), window, Title("oppText"), StatsRow("opponentInfo")})
                  .Gap(12)
                  .Padding(20)
                  .Fill();
  return Row("GlobalView", {me, Banner({}, "VS").Width(110), them}).Fill();
}

Node UserRow() {
  // The node's name does not follow its text: it is called Rejected and starts out reading
  // WAITING.
  Node note = Badge("Rejected", "WAITING", kEdge);
  // One row serves for inviting and for answering. It starts ready to invite, with SendBtn shown
  // and the two answer buttons hidden. The row in MailBoxLayout uses the same child names but
  // starts the other way round.
  return TableRow("UserRow",
                  {Photo("ProfilePic", AvatarPicture(-1)).Size(56), Label("Name").FillWidth().Align(Anchor::Left), note,
                   RewardButton("Accept", "ACCEPT", "tick").Hidden(),
                   DangerButton("Reject", "REJECT", "close").Hidden(), PrimaryButton("SendBtn", "INVITE", "mail")})
      .Radius(10)
      .Gap(16)
      .Padding(16, 0)
      .FillWidth()
      .Height(76)
      .Bind(&MultiplayerUI::userTemplate);
}

Node InviteScreen() {
  // Friends is the choice that starts on, and it has to agree with the views below, where
  // FriendsView is shown and GlobalView hidden. Change the two together.
  Node modes =
      Segments("InviteOptions", {Choice("Friends", "FRIENDS", "team").On(), Choice("Global", "EVERYONE", "globe")});
  Node side =
      Panel("Side", {Photo("Picture", "art/tiles/multiplayer").Height(200), Label("myId").Align(Anchor::Left),
                     modes.FillWidth(), Spacer(), SecondaryButton("refreshBtn", "REFRESH", "replay").FillWidth(),
                     SecondaryButton("SocialInvite", "INVITE A FRIEND", "mail").FillWidth(),
                     Caption("ipAddress").Align(Anchor::Left)})
          .Width(340)
          .FillHeight();
  // Shares the list's area rather than following it in the column, so the text can take the place
  // of an empty list without moving anything.
  Node none = Body("NoFriends", "None of your friends is online. Play EVERYONE, or invite a friend to the game.")
                  .Wrapped()
                  .Width(520)
                  .Hidden();
  Node friends =
      Column("FriendsView", {Section("FRIENDS ONLINE"), Group("list", {List("Users", "UsersContent"), none}).Fill()})
          .Fill();
  Node views = Panel("Views", {Group("views", {friends, Versus().Hidden()}).Fill()}).Padding(20, 14).Fill();
  return Group("InvitesScreen", {Row({side, views}).FillWidth().Height(604)});
}

}  // namespace

Node MultiplayerLayout() {
  // The panel that shows first; the other four in the "panels" group are hidden when the page is
  // built.
  Node loading = Group("LoadingBar", {Column({Busy(), Heading({}, "CONNECTING TO THE GAME SERVER")}).Gap(20)});
  Node login = Middle("LoginScreen",
                      {Icon({}, "globe", 72).Tint(kSky), Title({}, "PLAY ONLINE"),
                       Body({}, "Sign in to play one against one with your friends, or with anybody who is online."),
                       PrimaryButton("socialSignIn", "SIGN IN", "profile").FillWidth(),
                       SecondaryButton("gamesServiceSignIn", "GAMES SERVICE", "medal").FillWidth(),
                       SecondaryButton("loginBack", "NOT NOW").FillWidth()});
  Node error = Middle(
      "errorScreen", {Icon({}, "wifi", 72).Tint(kRed), Title({}, "CONNECTION LOST"),
                      Body({}, "The game server cannot be reached. The game tries again by itself, or now with RETRY."),
                      Row({SecondaryButton("noBtn", "BACK"), PrimaryButton("okBtn", "RETRY", "replay")})});
  // readyMsg has no text here, and its wrapped width of 760 leaves room for a long message.
  Node ready = Group("ReadyScreen", {Column({Busy("readyBusy"), Heading("readyMsg").Wrapped().Width(760),
                                             SecondaryButton("quitBtn", "CANCEL", "close")})
                                         .Gap(24)});
  // This bubble and the dialog below are added to the screen itself, outside the "panels" group,
  // so they can show together with whichever panel is up.
  Node searching = Bubble("requestPanel", {Row({Busy(), Label({}, "SEARCHING FOR PLAYERS")}).Gap(12)})
                       .At(Anchor::Bottom, 0, 24)
                       .Hidden();
  Node info = Dialog("AcceptInfo", "PLEASE WAIT",
                     {Body("acceptMsg", "WAITING FOR SERVER RESPONSE?"), Row({PrimaryButton("AccptFailedbtn", "OK")})})
                  .Hidden();
  // UserRow goes under Templates and not into the list: the page starts with no players, and
  // MultiplayerUI holds the row through userTemplate.
  return Screen("MultiplayerUI", {.title = "PLAY ONLINE", .back = "back", .corner = {CoinCounter()}},
                {Group("panels", {loading, InviteScreen().Hidden(), login.Hidden(), error.Hidden(), ready.Hidden()})
                     .Fill(),
                 Templates({UserRow()})})
      .Add({searching, info})
      .With<MultiplayerUI>([](MultiplayerUI& lobby) { lobby.defaultProfilePic = Texture::Load(AvatarPicture(-1)); });
}

Node GateLayout() {
  // Sign-in panel and tile list lie in the same "middle" group. The panel is shown at first and
  // the list hidden, as for a player who has not signed in.
  Node login = Panel("LoginCheckPanel",
                     {Icon({}, "globe", 72).Tint(kSky), Title({}, "PLAY ONLINE"),
                      Body({},
                           "Sign in to play your friends and players everywhere, to answer their invitations and "
                           "to take up their challenges."),
                      PrimaryButton("SocialLogin", "SIGN IN", "profile").FillWidth(),
                      SecondaryButton("GamesServiceLogin", "GAMES SERVICE", "medal").FillWidth()})
                   .Gap(18)
                   .Padding(36, 28)
                   .Width(620);
  // Four tiles of 268 with three gaps of 24 make a row 1144 wide; count again before adding a
  // fifth.
  const auto tile = [](const char* button, const char* picture, const char* caption) {
    return Tile(button, std::string("art/tiles/") + picture, caption).Size(268, 320).AsButton();
  };
  Node invitations = tile("mailbutton", "rewards", "INVITATIONS")
                         .Add({Badge("recvBadge", "0").At(Anchor::TopRight, -8, -12).Then([](SceneObject& badge) {
                           // Badge names its label "Text". The label gets a name of its own once
                           // the badge is built, so that the count can be found directly. Look it
                           // up as recvCount from then on, since "Text" no longer finds it.
                           badge.Child("Text")->name = "recvCount";
                         })});
  Node list =
      Column("PlayersListPanel", {Row({tile("spBtnMultiplayer", "multiplayer", "PLAY ONLINE"),
                                       tile("MultiplayerMode", "team", "PICK YOUR ELEVEN"), invitations,
                                       tile("ChallengeRequests", "challenges", "CHALLENGES")})
                                      .Gap(24),
                                  Row({Caption("SignedInAs"), SecondaryButton("SignOut", "SIGN OUT", "exit")}).Gap(18)})
          .Gap(24)
          .With<MultiplayerPlayersListUI>();
  // Three components share the page: MultiplayerPlayersListUI on the tile list, Multi_DisplayLogin
  // on the group that holds panel and list, and MultiplayerScreen on the whole screen. Moving a
  // node out of its group takes it away from the component above it.
  return Screen("MultiplayerScreen", {.title = "ONLINE", .corner = {CoinCounter()}},
                {Group("middle", {login, list.Hidden()}).With<Multi_DisplayLogin>()})
      .With<MultiplayerScreen>();
}

Node LineUpLayout() {
  const auto side = [](const char* name, const char* heading) {
    // A side is twelve labels named by number: "0" is the gold title and "1" to "11" are the
    // players, with dots until names are set. Both sides use the same numbers, so go through
    // myTeam or opponentTeam to reach a label.
    Nodes labels{Title("0").Tint(kGold)};
    // Eleven lines of 34 and the eleven gaps of 2 take 396 of the panel's 560, and the headings
    // have to fit in the rest.
    for (int i = 1; i <= 11; ++i) labels.push_back(Label(std::to_string(i), "...").Align(Anchor::Left).Height(34));
    return Panel(name, {Section(heading), Column(std::move(labels)).Gap(2)}).Padding(24, 14).Fill();
  };
  Node popUp =
      Dialog("upErrorPopUp", "OPPONENT LEFT",
             {Body("upErrorMsg", "Your opponent is no longer connected."), Row({PrimaryButton("okBtn", "OK")})})
          .Hidden();
  return Screen(
             "OnlinePlayersUI",
             {.title = "LINE-UP", .back = "CBack", .footer = {Spacer(), PrimaryButton("playButton", "PLAY", "play")}},
             {Row({side("myTeam", "YOUR ELEVEN"), Banner({}, "VS").Width(110), side("opponentTeam", "THEIR ELEVEN")})
                  .FillWidth()
                  .Height(560)})
      .Add({popUp})
      .With<OnlinePlayersUI>();
}

Node MailBoxLayout() {
  // An invitation waits for an answer, so Accept and Reject are shown from the start and SendBtn
  // is hidden. SendBtn is still in the row, so code that looks for it by name finds it.
  Node row =
      TableRow("Invitation", {Photo({}, AvatarPicture(-1)).Size(56), Label("Name").FillWidth().Align(Anchor::Left),
                              Badge("Rejected", "ONLINE", kGreen), RewardButton("Accept", "ACCEPT", "tick"),
                              DangerButton("Reject", "REJECT", "close"), PrimaryButton("SendBtn", "INVITE").Hidden()})
          .Radius(10)
          .Gap(16)
          .Padding(16, 0)
          .FillWidth()
          .Height(76)
          .Bind(&MailBoxUI::playerTemplate);
  Node side =
      Panel("Side",
            {Photo("Picture", "art/tiles/rewards").Height(260), Label("myId").Align(Anchor::Left),
             Body({}, "Players who want a match with you. Accept one to meet in the lobby.").Wrapped().FillWidth(),
             Spacer(), PrimaryButton("onlineBtn", "PLAY ONLINE", "globe").FillWidth()})
          .Width(340)
          .FillHeight();
  // The text for an empty inbox lies over the list's area and starts hidden.
  Node list =
      Panel("Inbox", {Section("INVITATIONS"), Group("listArea", {List("Invitations", "Content"),
                                                                 Body("NoInvitations", "No invitations yet.").Hidden()})
                                                  .Fill()})
          .Padding(20, 14)
          .Fill();
  return Screen("MailBoxUI", {.title = "INVITATIONS", .corner = {CoinCounter()}},
                {Group("spread", {Row({side, list}).FillWidth().Height(604)}), Templates({row})})
      .With<MailBoxUI>();
}

Node RequestRowLayout() {
  Node words =
      Column({Label("InviteeName").Align(Anchor::Left), Caption("InviteDescription").Align(Anchor::Left)}).Gap(0);
  // The buttons' names and captions differ: ACCEPT reads THANK. Find them by name, not by what the
  // player sees. All three start visible, so whoever fills the row hides those that do not apply.
  return TableRow("Request",
                  {Icon({}, "target", 44).Tint(kSky), words.FillWidth(), SecondaryButton("ACCEPT", "THANK", "tick"),
                   DangerButton("REJECT", "REJECT", "close"), PrimaryButton("PLAY", "PLAY", "play")})
      .Radius(10)
      .Gap(16)
      .Padding(16, 0)
      .FillWidth()
      .Height(84);
}

Node ChallengeRequestsLayout() {
  // Two choices in one segment control, with neither switched on here. They are bound one by one,
  // which gives MPRequestsUI a handle on each toggle.
  Node sides = Segments("Sides", {Choice("Batting", "BAT", "bat").Bind(&MPRequestsUI::BattingTogglePrefab),
                                  Choice("Bowling", "BOWL", "ball").Bind(&MPRequestsUI::BowlingTogglePrefab)});
  Node setter = Panel("MultiplayerMode",
                      {Photo("Picture", "art/tiles/challenges").Height(220),
                       Body({}, "Bat or bowl one over, then send your score to friends to beat.").Wrapped().FillWidth(),
                       sides.FillWidth(), Spacer(), PrimaryButton("Play", "PLAY", "play").FillWidth()})
                    .Width(340)
                    .FillHeight()
                    .Bind(&MPRequestsUI::MultiplayerMode);
  // Made before the list so that it can be placed inside the list's area, where it turns over the
  // requests while they load.
  Node busy = Group("LoginAnimationObject", {Busy()}).Hidden().Bind(&MPRequestsUI::LoginAnimationObject);
  // The whole panel is bound, so hiding ShowRequests also hides the list, its messages and the row
  // of buttons under it.
  Node list =
      Panel("ShowRequests",
            {Section("FROM YOUR FRIENDS"),
             Group("listArea", {List("Requests", "RequestsContent"),
                                Body("ChallengeRequestText", "No challenges yet. Ask a friend to send one!")
                                    .Hidden()
                                    .Bind(&MPRequestsUI::ChallengeRequestText),
                                busy})
                 .Fill(),
             Row({SecondaryButton("REFRESH", "REFRESH", "replay"), SecondaryButton("Clear", "CLEAR ALL", "close"),
                  Spacer(), SecondaryButton("LogOut", "SIGN OUT", "exit").Bind(&MPRequestsUI::Logout)})})
          .Padding(20, 14)
          .Fill()
          .Bind(&MPRequestsUI::ShowRequests);
  // Lies in the "right" group together with the request list, and starts hidden while the list is
  // shown. The field SocialLoginIcon holds this whole card, although the button inside it has that
  // name too.
  Node signIn =
      Panel("SignInCard", {Icon({}, "profile", 64).Tint(kSky), Body({}, "Sign in to see your friends' challenges."),
                           PrimaryButton("SocialLoginIcon", "SIGN IN", "profile").FillWidth()})
          .Gap(18)
          .Padding(28)
          .Width(460)
          .Bind(&MPRequestsUI::SocialLoginIcon);
  // List makes its content node from a name and hands back no node for it, so that holder cannot
  // be bound like the others. It is looked up by name instead, and "RequestsContent" must stay the
  // same in both places.
  return Screen(
             "MPRequestsUI", {.title = "CHALLENGES", .corner = {CoinCounter()}},
             {Group("spread", {Row({setter, Group("right", {list, signIn.Hidden()}).Fill()}).FillWidth().Height(604)}),
              Group("LoginMultiplayer").Hidden().Bind(&MPRequestsUI::LoginMultiplayer)})
      .With<MPRequestsUI>(
          [](MPRequestsUI& screen) { screen.pendingRequestContentHolder = Named(screen, "RequestsContent"); });
}

void AddOnlineMenuScreens(SceneObject& screens) {
  // Hidden is set before Build, so a page does not come into the scene visible.
  const auto add = [&screens](Node page) { page.Hidden().Build(screens); };
  add(MultiplayerLayout());
  add(GateLayout());
  add(LineUpLayout());
  add(MailBoxLayout());
  add(ChallengeRequestsLayout());
}

// Hands over the function and not a finished node, so a row can be laid out afresh whenever one is
// asked for.
void RegisterOnlineTemplates() { RegisterTemplate(MPRequestsUI::kRowTemplate, RequestRowLayout); }

}  // namespace taviq::content

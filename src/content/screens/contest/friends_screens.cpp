/*
 * Lays out the screens on which friends trade gifts and challenges, along with the league
 * challenges. Small builders describe rows, panels and dialogs, and the layouts join them into a
 * screen that carries the component which runs it. A node is a description until Build makes
 * objects of it. Lists start without rows: a row is bound as a template to a field of the
 * component on a node around it. Panels that share a place are stacked in one group with one of
 * them hidden, so the running code switches between them.
 */
#include "content/screens/contest/contest_screens.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/picker.h"
#include "content/theme/theme.h"
#include "contests/invite_friends_manager.h"
#include "contests/screens/friend_challenges.h"
#include "contests/screens/gift_manager.h"
#include "contests/screens/zorl_challenge_screen.h"
#include "contests/sign_in.h"
#include "engine/ui/text_field.h"

namespace taviq::content {
namespace {

using namespace palette;

// One shape serves both gift lists: a received gift has the CLAIM button, a sent one has nothing
// to press. The description fills the width, which pushes the button to the right-hand end.
Node GiftRow(const char* name, bool canClaim) {
  Nodes cells{Photo({}, "art/tiles/gifts").Size(56), Label("description").Wrapped().FillWidth().Align(Anchor::Left)};
  if (canClaim) cells.push_back(RewardButton("Claim", "CLAIM", "tick"));
  return TableRow(name, std::move(cells)).Radius(10).Gap(16).Padding(16, 0).FillWidth().Height(76);
}

Node FriendRow() {
  // The 500 is plain text here, and again on the entry tile, in the gift screen's side panel and
  // in its pop-up, so a new amount means changing all four.
  return TableRow("FriendRow",
                  {Photo("playerImage", AvatarPicture(-1)).Size(56),
                   Label("playerName").FillWidth().Align(Anchor::Left), PrimaryButton("Send", "SEND 500", "gifts")})
      .Radius(10)
      .Gap(16)
      .Padding(16, 0)
      .FillWidth()
      .Height(76);
}

Node LeagueRow() {
  // The three marks start hidden and share one 48-unit square, so showing one or another does not
  // shift the words or the button beside them.
  Node marks =
      Group("Marks", {Icon("Tick", "tick", 40).Tint(kGreen).Hidden(), Icon("lock", "lock", 36).Tint(kMuted).Hidden(),
                      Badge("Notification", "!", kRed).Hidden()})
          .Size(48);
  Node words = Column({Heading("Title").Align(Anchor::Left), Body("Desc").Wrapped().FillWidth(),
                       Row({Caption("Reward").Tint(kGold), Spacer(), Caption("Time").Tint(kSky)}).FillWidth()})
                   .Gap(4)
                   .FillWidth();
  return TableRow("LeagueChallenge", {Photo({}, "art/tiles/league_challenges").Size(84), words, marks,
                                      PrimaryButton("Button", "PLAY", "play")})
      .Radius(10)
      .Gap(18)
      .Padding(16, 8)
      .FillWidth()
      .Height(132);
}

Node Tab3(const char* a, const char* b, const char* c, const char* ta, const char* tb, const char* tc) {
  // The first choice starts selected, so pass first the tab that the panel opens with: Received in
  // the inbox, Global in the friend picker.
  return Segments("Tabs", {Choice(a, ta).On(), Choice(b, tb), Choice(c, tc)}).FillWidth();
}

Node ChallengeRow() {
  const auto figure = [](const char* name, const char* caption) {
    return Row({Caption({}, caption).Tint(kMuted), Label(name)}).Gap(6).HugWidth();
  };
  Node texts = Row("ChallengeTexts", {figure("Bet", "BET"), figure("Target", "TARGET"), figure("Overs", "OVERS")})
                   .Gap(20)
                   .HugWidth();
  // The status shares the name's line, so that the figures keep their size beside both answers of a received challenge.
  Node top = Row({Label("PlayerName").Align(Anchor::Left), Spacer(), Label("Status")}).Gap(12).FillWidth();
  Node words =
      Column({top, Row({texts, Spacer()}).FillWidth(), Body("Description").Wrapped().FillWidth()}).Gap(2).FillWidth();
  // One template covers challenges in different states, so it carries four buttons and hides none
  // of them; the code that fills a row has to leave visible just those that suit its state.
  return TableRow("ChallengeRow",
                  {Photo("playerImage", AvatarPicture(-1)).Size(56), words, RewardButton("Accept", "ACCEPT", "tick"),
                   DangerButton("Reject", "REJECT", "close"), SecondaryButton("Resend", "RESEND", "replay"),
                   RewardButton("Claim", "CLAIM", "tick")})
      .Radius(10)
      .Gap(12)
      .Padding(14, 4)
      .FillWidth()
      .Height(92);
}

Node PlayerRow() {
  // A fixed width keeps the numbers of different rows in straight columns, whatever their digits.
  const auto figure = [](const char* name, const char* caption) {
    return Column({Label(name), Caption({}, caption).Tint(kMuted)}).Gap(0).Width(120);
  };
  return TableRow("PlayerRow", {Photo("playerImage", AvatarPicture(-1)).Size(56),
                                Label("playerName").FillWidth().Align(Anchor::Left), figure("coinsEarned", "COINS WON"),
                                figure("gamesWon", "WINS"), PrimaryButton("sendChallenge", "CHALLENGE", "play")})
      .Radius(10)
      .Gap(14)
      .Padding(14, 0)
      .FillWidth()
      .Height(76);
}

Node NotEnoughCoinsDialog() {
  // The inbox and the bet window each build their own copy, so the names NotEnoughCoins and
  // ClosePopUp occur twice on the friend challenges screen. A lookup by name has to start from the
  // panel that owns the copy.
  return Dialog("NotEnoughCoins", "NOT ENOUGH COINS",
                {Body({}, "You do not have the coins for that bet."), Row({PrimaryButton("ClosePopUp", "OK")})})
      .Hidden();
}

Node InboxPanel() {
  // The warning lies over the list in the same area, so it takes no room from the rows.
  Node list = Group("listArea", {List("InboxList", "InboxContent"), Body("WarningText").Wrapped().Width(560)}).Fill();
  return Panel("Inbox", {Tab3("Received", "Sent", "Friend", "RECEIVED", "SENT", "FRIEND REQUESTS"), list,
                         Row({Spacer(), PrimaryButton("CreateChallenge", "NEW CHALLENGE", "play")}).FillWidth(),
                         NotEnoughCoinsDialog(), Templates({ChallengeRow().Bind(&ChallengeInbox::rowTemplate)})})
      .Gap(12)
      .Padding(20, 14)
      .Fill()
      .With<ChallengeInbox>();
}

Node SelectFriendPanel() {
  // Starts in view, matching the Global tab; the invitation form below shares its place and starts
  // hidden.
  Node list =
      Group("friendScrollViewPanel", {List("FriendsList", "FriendsContent"), Body("warningText").Wrapped().Width(560)})
          .Fill();
  Node invite = Column("inviteFriendsPanel",
                       {Heading({}, "ADD A FRIEND"),
                        Body({}, "Send a friend request to the address that a player signed in with."),
                        TextBox("EmailField", "Your friend's e-mail address").Width(560).Then([](SceneObject& box) {
                          // The limit belongs to the text field of the finished box, so it is set
                          // in Then, once the box has been built.
                          if (auto* field = box.Get<ui::TextField>()) field->characterLimit = 80;
                        }),
                        Row({PrimaryButton("EmailInvite", "SEND REQUEST", "tick"),
                             SecondaryButton("SocialInvite", "INVITE", "globe"),
                             SecondaryButton("CopyInvite", "COPY INVITE").With<InviteFriendsManager>()})})
                    .Gap(16)
                    .Hidden();
  // Hidden as a whole, because the inbox fills the same group on the screen and is the one to open
  // with.
  return Panel("SelectFriend", {Tab3("Global", "Friends", "Invite", "ANYBODY", "FRIENDS", "INVITE"),
                                Group("lists", {list, invite}).Fill(),
                                Templates({PlayerRow().Bind(&FriendSelectionManager::rowTemplate)})})
      .Gap(12)
      .Padding(20, 14)
      .Fill()
      .Hidden()
      .With<FriendSelectionManager>();
}

Node ConfirmPanel() {
  return Dialog("ConfirmChallenge", "NOT YOUR FRIEND YET",
                {Body({}, "Challenge this player now, or send a friend request first?").Wrapped().Width(520),
                 Row({SecondaryButton("ConfirmClose", "CANCEL"), SecondaryButton("SendFriendRequest", "FRIEND REQUEST"),
                      PrimaryButton("SendChallenge", "CHALLENGE", "play")})})
      .Hidden();
}

Node OverSelectionPanel() {
  // The pattern for one side, with no flag or name filled in yet. UserTeamPanel has no items of
  // its own here; they are to be made from this template.
  Node side = PickerItem("Side", 230, 200, {Flag("Flag", {}, 120), Heading("Text").FontSize(26).Tint(kMuted)})
                  .Bind(&OverScriptUI::sideTemplate);
  // The choice opens on 3 overs. The object names carry the number as well, so a new length needs
  // both a name and a caption.
  Node overs = Segments("OversChoice", {Choice("Overs3", "3").On(), Choice("Overs10", "10"), Choice("Overs20", "20"),
                                        Choice("Overs50", "50")});
  // Seven characters allow a bet of up to 9999999. The opening 300, the placeholder and the
  // caption beside the box are separate texts and have to change together.
  Node bet = Row({Caption({}, "YOUR BET").Tint(kGold), TextBox("BetField", "300").Width(200).Then([](SceneObject& box) {
                    if (auto* field = box.Get<ui::TextField>()) {
                      field->characterLimit = 7;
                      field->SetText("300");
                    }
                  }),
                  Caption({}, "at least 300 coins")})
                 .Gap(14);
  Node panel =
      Panel("Choice", {Section("YOUR SIDE"), WithArrows("UserTeam", Picker("UserTeamPanel")).Height(220),
                       Row({Section("OVERS"), overs}).Gap(18), bet,
                       Row({SecondaryButton("OverClose", "CANCEL"), SecondaryButton("WatchVideo", "+300", "play"),
                            Spacer(), PrimaryButton("Play", "PLAY", "play")})
                           .FillWidth()})
          .Gap(14)
          .Padding(28, 20)
          .Width(900);
  // The dialog comes after the panel, so it lies over it. The component sits on the shade, which
  // surrounds the panel, the dialog and the template bound to it.
  return Shade("OverSelection", {panel, NotEnoughCoinsDialog(), Templates({side})}).Hidden().With<OverScriptUI>();
}

}  // namespace

/// In front of the friends' screens for a player who has not signed in to the social network: sign in, or skip.
Node SocialLaunchPanel() {
  return Dialog("SocialLaunch", "PLAY WITH FRIENDS",
                {Body({}, "Sign in to the social network to find your friends in the game.").Wrapped().Width(520),
                 Row({SecondaryButton("SkipBtn", "SKIP"), PrimaryButton("Social", "SIGN IN", "profile")}).Gap(24)})
      .Hidden()
      .With<SocialLaunchScreen>();
}

Node ChallengeFriendEntryLayout() {
  // The whole tile is the button and takes the first argument as its name. The picture is given
  // without its folder: "friends" becomes art/tiles/friends.
  const auto tile = [](const char* button, const char* picture, const char* caption, const char* blurb) {
    return Tile(button, std::string("art/tiles/") + picture, caption)
        .Add({Caption({}, blurb).Height(50)})
        .Size(300, 340)
        .AsButton();
  };
  // Starts hidden and is added to the screen after the tiles, so it covers them when it is shown.
  Node signIn =
      Dialog("SignInPopUp", "SIGN IN FIRST",
             {Body({}, "Friends, gifts and challenges need your social account.").Wrapped().Width(520),
              Row({SecondaryButton("SignInClose", "NOT NOW"), PrimaryButton("SignInSocial", "SIGN IN", "profile")})})
          .Hidden();
  return Screen("ChallengeFriendUI", {.title = "FRIENDS", .corner = {CoinCounter()}},
                {Row({tile("ChallengeFriends", "friends", "CHALLENGES", "Bet coins on your batting"),
                      tile("GiftScreen", "gifts", "GIFTS", "500 coins to each friend")})
                     .Gap(40)})
      .Add({signIn, SocialLaunchPanel()})
      .With<ChallengeFriendUI>();
}

Node ChallengeFriendsLayout() {
  // The side keeps 340 units and the panels take the rest of the width. The gift and league
  // screens use the same split and the same height of 604, so a change here belongs there too.
  Node side = Panel("Side", {Photo("Picture", "art/tiles/friends").Height(260),
                             Heading({}, "FRIEND CHALLENGES").Align(Anchor::Left),
                             Body({},
                                  "Set a target in an innings of your own and bet coins on it. Whoever wins takes "
                                  "the bet.")
                                 .Wrapped()
                                 .FillWidth(),
                             Spacer()})
                  .Width(340)
                  .FillHeight();
  // The inbox and the friend picker lie in one group, "panels", with the picker hidden. The two
  // windows are added to the screen last, so they lie over whichever panel is open.
  return Screen(
             "ChallengeFriendUIScreen", {.title = "FRIEND CHALLENGES", .corner = {CoinCounter()}},
             {Group(
                 "spread",
                 {Row({side, Group("panels", {InboxPanel(), SelectFriendPanel()}).Fill()}).FillWidth().Height(604)})})
      .Add({ConfirmPanel(), OverSelectionPanel()})
      .With<ChallengeFriendUIScreen>();
}

Node ChallengeFriendGameOverLayout() {
  Node card = Panel("Card", {Photo({}, "art/tiles/friends").Size(200), Title("StatusText").Wrapped().Width(560),
                             Heading("BetText").Tint(kGold), Group("Coins", {CoinCounter()}),
                             PrimaryButton("MainMenuBtn", "MENU", "home")})
                  .Gap(18)
                  .Padding(40, 28)
                  .Width(680);
  // With `back` emptied, MainMenuBtn is the button that leads away from the result.
  return Screen("ChallengeFriendGameOver", {.title = "FRIEND CHALLENGE", .back = {}}, {card})
      .With<ChallengeFriendGameOver>();
}

Node ZorlChallengeLayout() {
  // By this text one challenge closes as the next opens, since two days are 48 hours; changing one
  // figure alone would promise a gap or an overlap.
  Node side = Panel("Side", {Photo("Picture", "art/tiles/league_challenges").Height(260),
                             Heading({}, "LEAGUE CHALLENGES").Align(Anchor::Left),
                             Body({},
                                  "A new challenge of the league season opens every two days. Each stays open "
                                  "for 48 hours.")
                                 .Wrapped()
                                 .FillWidth(),
                             Spacer()})
                  .Width(340)
                  .FillHeight();
  // The list starts empty: its row waits under Templates, outside TasksHolder.
  Node list = Panel("Challenges", {List("ChallengeList", "TasksHolder")}).Padding(20, 14).Fill();
  return Screen("ZorlChallengeScreen", {.title = "LEAGUE CHALLENGES", .corner = {CoinCounter()}},
                {Group("spread", {Row({side, list}).FillWidth().Height(604)}),
                 Templates({LeagueRow().Bind(&ZorlChallengeScreen::rowTemplate)})})
      .With<ZorlChallengeScreen>();
}

Node GiftLayout() {
  // No choice is turned on here, unlike in Tab3, so the opening tab is left to the running code.
  Node tabs = Segments("Tabs", {Choice("ReceivedToggle", "RECEIVED", "tick"), Choice("SentToggle", "SENT"),
                                Choice("SendToggle", "SEND A GIFT"), Choice("InviteFriends", "INVITE", "globe")});
  Node side = Panel("Side", {Photo("Picture", "art/tiles/gifts").Height(260), Heading({}, "GIFTS").Align(Anchor::Left),
                             Body({},
                                  "Send your friends 500 coins each, free. A gift you get waits here until you "
                                  "claim it.")
                                 .Wrapped()
                                 .FillWidth(),
                             Spacer()})
                  .Width(340)
                  .FillHeight();
  // CopyInvite brings its own InviteFriendsManager, while SocialInvite is given no component here.
  // The column starts hidden, since it shares its area with the gift rows.
  Node invite =
      Group(
          "inviteFriendsPanel",
          {Column({Photo({}, "art/tiles/friends").Size(200), Heading({}, "PLAY WITH YOUR FRIENDS"),
                   Body({}, "Invite your friends to the game and send them gifts once they join.").Wrapped().Width(520),
                   Row({PrimaryButton("SocialInvite", "INVITE", "globe"),
                        SecondaryButton("CopyInvite", "COPY INVITE").With<InviteFriendsManager>()})
                       .Gap(18)})
               .Gap(18)})
          .Hidden();
  // Rows, warning and invitation lie on top of each other in one area, so the four tabs can share
  // it without the panel changing size.
  Node list = Panel("Inbox", {tabs.FillWidth(), Group("listArea", {List("GiftScrollView", "GiftScrollViewContent"),
                                                                   Body("warningText").Wrapped().Width(560), invite})
                                                    .Fill()})
                  .Gap(12)
                  .Padding(20, 14)
                  .Fill();
  Node popUp = Dialog("SendGiftsPopup", "SEND GIFTS",
                      {Body({}, "Send each of your friends 500 coins?"),
                       Row({SecondaryButton("Close", "NOT NOW"), PrimaryButton("SendGift", "SEND", "gifts")})})
                   .Hidden();
  // Three templates serve the one list. Received and sent rows both carry GiftScreenItem though a
  // sent row has no Claim button, so that component must cope without one.
  return Screen(
             "GiftScreen", {.title = "GIFTS", .corner = {CoinCounter()}},
             {Group("spread", {Row({side, list}).FillWidth().Height(604)}),
              Templates({GiftRow("ReceivedGift", true).With<GiftScreenItem>().Bind(&GiftManager::receivedRowTemplate),
                         GiftRow("SentGift", false).With<GiftScreenItem>().Bind(&GiftManager::sentRowTemplate),
                         FriendRow().With<FriendListItem>().Bind(&GiftManager::friendRowTemplate)})})
      .Add({popUp})
      .With<GiftManager>();
}

// The screens are built hidden under the given object, to be shown on request. The result of a
// friend challenge is left out, as it belongs in a stadium and not among these menu pages.
void AddFriendsScreens(SceneObject& screens) {
  GiftLayout().Hidden().Build(screens);
  ZorlChallengeLayout().Hidden().Build(screens);
  ChallengeFriendEntryLayout().Hidden().Build(screens);
  ChallengeFriendsLayout().Hidden().Build(screens);
  LiveChallengesLayout().Hidden().Build(screens);
}

}  // namespace taviq::content

#include "content/screens/contest/contest_screens.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/theme.h"
#include "contests/screens/gift_manager.h"
#include "contests/screens/zorl_challenge_screen.h"

namespace taviq::content {
namespace {

using namespace palette;

Node GiftRow(const char* name, bool canClaim) {
  Nodes cells{Photo({}, "art/tiles/gifts").Size(56), Label("description").Wrapped().FillWidth().Align(Anchor::Left)};
  if (canClaim) cells.push_back(RewardButton("Claim", "CLAIM", "tick"));
  return TableRow(name, std::move(cells)).Radius(10).Gap(16).Padding(16, 0).FillWidth().Height(76);
}

Node FriendRow() {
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

}  // namespace

Node ZorlChallengeLayout() {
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
  Node list = Panel("Challenges", {List("ChallengeList", "TasksHolder")}).Padding(20, 14).Fill();
  return Screen("ZorlChallengeScreen", {.title = "LEAGUE CHALLENGES", .corner = {CoinCounter()}},
                {Group("spread", {Row({side, list}).FillWidth().Height(604)}),
                 Templates({LeagueRow().Bind(&ZorlChallengeScreen::rowTemplate)})})
      .With<ZorlChallengeScreen>();
}

Node GiftLayout() {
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
  Node invite =
      Group(
          "inviteFriendsPanel",
          {Column({Photo({}, "art/tiles/friends").Size(200), Heading({}, "PLAY WITH YOUR FRIENDS"),
                   Body({}, "Invite your friends to the game and send them gifts once they join.").Wrapped().Width(520),
                   PrimaryButton("SocialInvite", "INVITE", "globe")})
               .Gap(18)})
          .Hidden();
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
  return Screen(
             "GiftScreen", {.title = "GIFTS", .corner = {CoinCounter()}},
             {Group("spread", {Row({side, list}).FillWidth().Height(604)}),
              Templates({GiftRow("ReceivedGift", true).With<GiftScreenItem>().Bind(&GiftManager::receivedRowTemplate),
                         GiftRow("SentGift", false).With<GiftScreenItem>().Bind(&GiftManager::sentRowTemplate),
                         FriendRow().With<FriendListItem>().Bind(&GiftManager::friendRowTemplate)})})
      .Add({popUp})
      .With<GiftManager>();
}

void AddFriendsScreens(SceneObject& screens) {
  GiftLayout().Hidden().Build(screens);
  ZorlChallengeLayout().Hidden().Build(screens);
}

}  // namespace taviq::content

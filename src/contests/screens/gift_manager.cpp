/*
 * Shows the gifts a player has received or sent, claims received ones and sends coins to friends.
 * Choosing a tab records it in currentTabType and asks the contest manager for its data; the reply
 * stores the lists and rebuilds the rows from templates if the tab is still current. A row
 * component holds its own gift or friend, so a tapped button finds its data by climbing to the row
 * above it. While the send-gift contest task is being played, a successful send and backing out
 * both lead to the task's end screen.
 */
#include "contests/screens/gift_manager.h"

#include "contests/ombrel_social.h"
#include "contests/screens/player_picture.h"
#include "data/store_manager.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/onlined_connectivity.h"

namespace taviq {

namespace {

ZorlContestManager& Contest() { return *ZorlContestManager::Instance(); }

bool PlayingGiftTask() { return Contest().IsPlaying(ContestTaskType::SendGift); }

}  // namespace

// ---- Rows

std::string GiftScreenItem::CreateGiftItemText(const ZorlContestManager::GiftData& gift, int32_t ownUserId) {
  const std::string item = EnumName(static_cast<GiftItemType>(gift.itemId));
  const std::string amount = std::to_string(gift.itemQuantity) + " " + item;
  // A gift that is not addressed to this user is taken as one they sent, so friendName is the
  // other party in both texts.
  if (gift.receiverId == ownUserId) return gift.friendName + " has sent you " + amount;
  return "You have sent " + amount + " to " + gift.friendName;
}

void GiftScreenItem::UpdateData(const ZorlContestManager::GiftData& gift) {
  data = gift;
  WriteText(this, "description", CreateGiftItemText(gift, Contest().userData.userId));
}

void GiftScreenItem::ClaimGift() {
  // isClaiming stops a second tap while the request runs, and isClaimed stops one after the gift
  // has been credited but before the row is gone.
  if (isClaiming || isClaimed) return;
  isClaiming = true;
  SetPressable(Child(this, "Claim"), false);
  // The reply goes through a Ref because the list may be rebuilt, and this row destroyed, before
  // the server answers.
  Contest().AcceptGift(data.senderId, [self = Ref(this)](bool success) {
    if (self) self->OnGiftAccepted(success);
  });
}

void GiftScreenItem::OnGiftAccepted(bool success) {
  isClaiming = false;
  // A refused claim leaves isClaimed false and gives the button back, so the player can try again.
  if (!success) {
    SetPressable(Child(this, "Claim"), true);
    return;
  }
  isClaimed = true;
  if (data.itemId == ToInt(GiftItemType::Coins)) StoreManager::Instance()->AddCoins(data.itemQuantity, false);
  Object().SetActive(false);
  Object().Destroy();
}

void FriendListItem::UpdateData(const std::string& name, int32_t id, const std::string& url) {
  WriteText(this, "playerName", name);
  playerId = id;
  imageUrl = url;
  StartRoutine(ShowPlayerPicture(Object(), url, id));
}

// ---- The screen

void GiftManager::OnCreate() {
  MenuPage::OnCreate();
  receivedGiftList.clear();
  sentGiftList.clear();
  UpdateScrollViewContent();
}

void GiftManager::OnEnable() {
  onEscape = [this] { OnEscape(); };
  // The contest task opens straight on the friends to send to; any other visit starts with the
  // received gifts.
  SelectTab(PlayingGiftTask() ? "SendToggle" : "ReceivedToggle");
  TogglePanels();
}

void GiftManager::OnDisable() {
  for (const char* name : {"ReceivedToggle", "SentToggle", "SendToggle", "InviteFriends"})
    if (auto* toggle = Find<ui::Toggle>(name)) toggle->SetOn(false);
  ShowChild(this, "inviteFriendsPanel", false);
  ShowChild(this, "GiftScrollView", true);
  // The handler captures this page, so it is dropped while the page is disabled.
  onEscape = {};
}

void GiftManager::SelectTab(const char* name) {
  if (auto* toggle = Find<ui::Toggle>(name)) {
    if (toggle->IsOn()) OnValueChange(*toggle, true);  // already on: load the tab again
    toggle->SetOn(true);
  }
}

void GiftManager::OnValueChange(ui::Toggle& toggle, bool value) {
  MenuPage::OnValueChange(toggle, value);
  const std::string& name = toggle.Object().name;
  if (name == "SentToggle") {
    // The tab must be set before the request: PopulateGifts captures currentTabType, and the reply
    // is compared with that captured value.
    currentTabType = InboxType::Sent;
    PopulateGifts();
  } else if (name == "ReceivedToggle") {
    currentTabType = InboxType::Received;
    PopulateGifts();
  } else if (name == "SendToggle") {
    currentTabType = InboxType::Send;
    PopulateFriendList();
  } else if (name == "InviteFriends") {
    currentTabType = InboxType::InviteFriend;
  } else {
    // A toggle that is not one of the four tabs leaves the current tab and its panels as they are.
    return;
  }
  TogglePanels();
}

void GiftManager::TogglePanels() {
  const bool invite = currentTabType == InboxType::InviteFriend;
  // This is provisional for the list tabs: once a reply is drawn, the text stays visible only if
  // there are no rows to show.
  ShowChild(this, "warningText", !invite);
  ShowChild(this, "inviteFriendsPanel", invite);
  ShowChild(this, "GiftScrollView", !invite);
}

void GiftManager::PopulateGifts() {
  Contest().GetPendingGifts([self = Ref(this), tab = currentTabType](const auto& sent, const auto& received) {
    if (self) self->OnPendingGiftsDataReceived(tab, sent, received);
  });
}

void GiftManager::PopulateFriendList() {
  Contest().GetGiftableFriends([self = Ref(this)](const auto& friends) {
    if (self) self->OnFriendsListReceived(friends);
  });
}

void GiftManager::OnPendingGiftsDataReceived(InboxType tab, const std::vector<ZorlContestManager::GiftData>& sent,
                                             const std::vector<ZorlContestManager::GiftData>& received) {
  // Both lists are kept even from a late reply, since each reply carries both. For example, a
  // request made on Received that returns after a switch to Sent refreshes both lists but draws no
  // rows.
  sentGiftList = sent;
  receivedGiftList = received;
  if (tab != currentTabType) return;  // a late reply: the tab now shown has asked for its own
  UpdateScrollViewContent();
}

void GiftManager::OnFriendsListReceived(const std::vector<ZorlContestManager::UserData>& friends) {
  friendsList = friends;
  // No tab travels with this request, unlike the one for gifts, because the Send tab alone asks
  // for friends.
  if (currentTabType != InboxType::Send) return;
  UpdateFriendContent();
}

void GiftManager::ClearScrollViewContent() {
  WriteText(this, "warningText", "");
  if (SceneObject* content = Content()) ClearRows(*content);
}

void GiftManager::UpdateScrollViewContent() {
  // Old rows go first, as each rebuild adds the whole list again. OnCreate also comes through here
  // with both lists empty, so the page starts with the "received" message until a reply arrives.
  ClearScrollViewContent();
  const bool isSent = currentTabType == InboxType::Sent;
  WriteText(this, "warningText",
            isSent ? "You haven't sent any gifts recently." : "You haven't received any gifts recently.");
  const std::vector<ZorlContestManager::GiftData>& gifts = isSent ? sentGiftList : receivedGiftList;
  const SceneObject* prefab = (isSent ? sentRowTemplate : receivedRowTemplate).Get();
  ShowChild(this, "warningText", gifts.empty());
  SceneObject* content = Content();
  // The message is settled before this exit, so an empty tab still explains itself when the
  // content object or the template is absent.
  if (!content || !prefab) return;
  for (const ZorlContestManager::GiftData& gift : gifts) {
    SceneObject& row = AddRow(*prefab, *content, "Gift" + std::to_string(gift.senderId));
    if (auto* item = row.Get<GiftScreenItem>()) item->UpdateData(gift);
  }
}

void GiftManager::UpdateFriendContent() {
  ClearScrollViewContent();
  ShowChild(this, "warningText", false);
  SceneObject* content = Content();
  // A missing content object or row template is handled like an empty friend list, with the
  // message shown in place of rows.
  if (friendsList.empty() || !content || !friendRowTemplate) {
    WriteText(this, "warningText", "No friends to send gifts.");
    ShowChild(this, "warningText", true);
    return;
  }
  for (const ZorlContestManager::UserData& user : friendsList) {
    SceneObject& row = AddRow(*friendRowTemplate, *content, "Friend" + std::to_string(user.userId));
    if (auto* item = row.Get<FriendListItem>()) item->UpdateData(user.name, user.userId, user.imageUrl);
  }
}

void GiftManager::FriendSendButton(ui::Button& button) {
  if (!OnlinedConnectivity::IsNetReachable(true)) return;
  const FriendListItem* item = nullptr;
  // Climbs from the button through its parents until one has a FriendListItem; the loop condition
  // ends the climb at that row or at the root. A button outside any friend row sends nothing.
  for (SceneObject* at = &button.Object(); at && !item; at = at->Parent()) item = at->Get<FriendListItem>();
  if (!item) return;
  const ZorlContestManager::UserData& own = Contest().userData;
  const ZorlContestManager::GiftData gift(own.userId, item->playerId, ToInt(GiftItemType::Coins), kGiftCoins, own.name,
                                          own.imageUrl);
  // The friend's id is copied into the callback, since the row it came from may be gone when the
  // reply arrives.
  Contest().SendGift(gift, [self = Ref(this), id = item->playerId](bool success) {
    if (self) self->OnGiftSent(success, id);
  });
}

void GiftManager::OnGiftSent(bool success, int32_t friendId) {
  // After a failed send the row stays in the list, so the friend can be tried again.
  if (!success) return;
  if (SceneObject* content = Content())
    for (SceneObject* row : content->Children())
      if (const auto* item = row->Get<FriendListItem>(); item && item->playerId == friendId) {
        row->SetActive(false);
        row->Destroy();
      }
  if (PlayingGiftTask()) EndSendGiftTask(true);
}

void GiftManager::EndSendGiftTask(bool sent) {
  // The result is stored before the screen changes, so it is already in place when the task's end
  // screen opens.
  Contest().contestGiftSent = sent;
  OpenScreen(UIScreenID::TaskEndScreen);
}

void GiftManager::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Close") {
    OnEscape();
  } else if (name == "SendGift") {
    ShowChild(this, "SendGiftsPopup", false);
    Contest().contestGiftSent = true;
    if (PlayingGiftTask()) OpenScreen(UIScreenID::TaskEndScreen);
  } else if (name == "SocialInvite") {
    OmbrelSocial::Instance()->SocialInvite([](bool) {});
  } else if (name == "Claim") {
    // The nearest parent with a GiftScreenItem is the tapped row; the return ends the climb there.
    for (SceneObject* at = &button.Object(); at; at = at->Parent())
      if (auto* item = at->Get<GiftScreenItem>()) return item->ClaimGift();
  } else if (name == "Send") {
    FriendSendButton(button);
  }
}

void GiftManager::OnEscape() {
  // Closes one layer at a time: an open popup first, then the contest task, which counts as not
  // sent, and otherwise the page itself.
  if (IsChildShown(this, "SendGiftsPopup")) {
    ShowChild(this, "SendGiftsPopup", false);
  } else if (PlayingGiftTask()) {
    EndSendGiftTask(false);
  } else {
    UIScreenManager::Instance()->GoBack();
  }
}

}  // namespace taviq

#pragma once

#include <string>
#include <vector>

#include "contests/zorl_contest_manager.h"
#include "engine/core/enum.h"
#include "engine/scene/routine.h"
#include "frontend/menu_page.h"

namespace taviq {

/// The tabs of the gift screen.
TAVIQ_ENUM(GiftInboxType, None, Sent, Received, Send, InviteFriend);
/// What a gift holds; its name is shown in the row texts.
TAVIQ_ENUM(GiftItemType, Coins, Bat, Ball);

class GiftManager;

/// One gift row. A received one is claimed from its "Claim" button: one claim is in flight at a time, and the coins
/// are credited once, on the server's yes.
class GiftScreenItem : public Component {
 public:
  void UpdateData(const ZorlContestManager::GiftData& gift);
  /// "<name> has sent you 500 Coins" for a gift to this user, else "You have sent 500 Coins to <name>".
  static std::string CreateGiftItemText(const ZorlContestManager::GiftData& gift, int32_t ownUserId);
  void ClaimGift();
  void OnGiftAccepted(bool success);

  ZorlContestManager::GiftData data;
  bool isClaiming = false;  ///< A claim is waiting for its reply.
  bool isClaimed = false;
};

/// A friend to whom a gift can go, with the friend's picture.
class FriendListItem : public Component {
 public:
  void UpdateData(const std::string& name, int32_t id, const std::string& imageUrl);

  int32_t playerId = 0;
  std::string imageUrl;
};

/// The gift screen: gifts received and sent, the friends who can receive one, and a social invite.
class GiftManager : public MenuPage {
 public:
  using InboxType = GiftInboxType;
  static constexpr int kGiftCoins = 500;

  GiftManager() : MenuPage(UIScreenID::GiftScreen) {}

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;
  void OnEscape();
  void ShowSentInbox() { SelectTab("SentToggle"); }
  void ShowReceivedInbox() { SelectTab("ReceivedToggle"); }
  void ShowSendInbox() { SelectTab("SendToggle"); }
  void ShowInviteFriend() { SelectTab("InviteFriends"); }

  /// Each reply builds rows only for the tab that asked for it, and only while that tab is still shown.
  void OnPendingGiftsDataReceived(InboxType tab, const std::vector<ZorlContestManager::GiftData>& sent,
                                  const std::vector<ZorlContestManager::GiftData>& received);
  void OnFriendsListReceived(const std::vector<ZorlContestManager::UserData>& friends);
  void FriendSendButton(ui::Button& button);
  void OnGiftSent(bool success, int32_t friendId);

  std::vector<ZorlContestManager::GiftData> receivedGiftList;
  std::vector<ZorlContestManager::GiftData> sentGiftList;
  std::vector<ZorlContestManager::UserData> friendsList;
  Ref<SceneObject> receivedRowTemplate;
  Ref<SceneObject> sentRowTemplate;
  Ref<SceneObject> friendRowTemplate;
  InboxType currentTabType = InboxType::Received;

 protected:
  void StepBack() override { OnEscape(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SelectTab(const char* toggle);
  void PopulateGifts();
  void PopulateFriendList();
  void UpdateScrollViewContent();
  void UpdateFriendContent();
  void ClearScrollViewContent();
  void TogglePanels();
  void EndSendGiftTask(bool sent);
  SceneObject* Content() const { return Find("GiftScrollViewContent"); }
};

}  // namespace taviq

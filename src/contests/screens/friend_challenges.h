#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contests/challenge_friends_manager.h"
#include "contests/zorl_contest_manager.h"
#include "frontend/menu_page.h"
#include "modes/challenges/challenge.h"

namespace taviq {

class CircularScroll;

/// The way in to friend challenges and gifts: it makes sure that the player is online, signed in and logged into the
/// contest first.
class ChallengeFriendUI : public MenuPage {
 public:
  ChallengeFriendUI() : MenuPage(UIScreenID::ChallengeFriendScreen) {}

  void OnClick(ui::Button& button) override;
  void OnLoginToZorlContest(bool success, UIScreenID screen);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LogInAndOpen(UIScreenID screen);
  UIScreenID signInTarget = UIScreenID::NONE;
};

/// The friend-challenge screen: the inbox, the choice of a friend, the confirmation and the choice of overs.
class ChallengeFriendUIScreen : public MenuPage {
 public:
  ChallengeFriendUIScreen() : MenuPage(UIScreenID::ChallengeFriends) {}

  void OnClick(ui::Button& button) override;
  void OnBackButton();
  void ShowPanel(const char* panel, bool isShown);

 protected:
  void StepBack() override { OnBackButton(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The inbox of challenges sent and received and of friend requests.
class ChallengeInbox : public ChallengeInboxManager {
 public:
  using ChallengeData = ChallengeInboxManager::ChallengeData;

  void ShowSentInbox();
  void ShowReceivedInbox();
  void ShowFriendInbox();
  void OnValueChanged(ui::Toggle& toggle, bool isOn);
  /// Each reply builds rows only for the tab that asked for it, and only while that tab is shown.
  void OnChallengesListReceived(FriendInboxType tab, const std::vector<ChallengeData>& sent,
                                const std::vector<ChallengeData>& received);
  void OnFriendRequestsReceived(FriendInboxType tab, const std::vector<ZorlContestManager::UserData>& sent,
                                const std::vector<ZorlContestManager::UserData>& received);
  void ShowNotEnoughCoins(bool isShown);

  std::vector<ChallengeData> sentDataList;
  std::vector<ChallengeData> receivedDataList;
  FriendInboxType currentTabType = FriendInboxType::Received;
  Ref<SceneObject> rowTemplate;
  /// Challenges whose bet came back on this device, so that a rebuilt list offers no second claim.
  std::set<int32_t> claimedChallenges;
  /// Challenges whose outcome, paid out here before the server heard it, went to the server again.
  std::set<int32_t> resentVerdicts;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SwitchTab(FriendInboxType tab);
  void PopulateChallengeData();
  void PopulateFriendsRequests();
  SceneObject* Content() const { return Object().Find("InboxContent"); }
  void SetWarning(const std::string& text, bool isShown);
};

/// One row of the inbox: a challenge, or a friend request.
class ChallengeInboxItem : public Component {
 public:
  void UpdateData(const ChallengeInboxManager::ChallengeData& data, FriendInboxType tab, bool rewardClaimed);
  void UpdateData(const ZorlContestManager::UserData& user, bool isSent);
  void OnAcceptButtonClicked();
  void OnRejectButtonClicked();
  void OnResendButtonClicked();
  void OnClaimButtonClicked();
  void OnChallengeClaimed(bool success);
  /// The opponent's match of this challenge.
  Challenge getCurrentChallenge() const;

  FriendInboxType type = FriendInboxType::None;
  bool isFriendRequest = false;
  bool isClaiming = false;
  ChallengeInboxManager::ChallengeData currentData;
  ZorlContestManager::UserData friendData;
  Ref<ChallengeInbox> inbox;

 private:
  void ShowButtons(bool accept, bool reject, bool resend, bool claim);
};

/// The choice of an opponent: random players, friends or an invitation, and friend requests by id or e-mail.
class FriendSelectionManager : public Component {
 public:
  TAVIQ_MEMBER_ENUM(FriendSelectionPanel, Global, Friends, Invite);

  void OnClick(ui::Button& button);
  void OnValueChanged(ui::Toggle& toggle, bool isOn);
  void OnFriendRequestSent(bool success);
  void OnFriendsDataReceived(const std::vector<ZorlContestManager::UserData>& friends);
  void OnRandomPlayersDataReceived(const std::vector<ZorlContestManager::UserData>& players);

  int32_t selectedPlayerId = 0;
  std::vector<ZorlContestManager::UserData> globalList;
  std::vector<ZorlContestManager::UserData> myFriendsList;
  FriendSelectionPanel currentPanel = FriendSelectionPanel::Global;
  Ref<SceneObject> rowTemplate;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void FetchLists();
  void TogglePanels();
  void UpdateScrollViewContent();
  SceneObject* Content() const { return Object().Find("FriendsContent"); }
};

/// One player on the friend selection: name, coins earned and games won.
class FriendsScrollViewItem : public Component {
 public:
  void UpdateData(int32_t id, const std::string& name, int32_t coinsEarned, int32_t gamesWon);

  int32_t playerId = 0;
};

/// The choice of side, overs and bet of a new challenge; "Play" pays the bet and starts the challenger's match.
class OverScriptUI : public Component {
 public:
  static constexpr int kMinBetValue = 300;
  static constexpr int kVideoCoins = 300;

  void OnValueChanged(ui::Toggle& toggle, bool isOn);
  void OnClick(ui::Button& button);
  void EarnCoins(bool watched);
  void StartGame();
  static Challenge getCurrentChallenge(int overs);

  Ref<SceneObject> sideTemplate;
  Nation selectedTeam = Nation::None;
  int targetOvers = 3;
  bool checkTeamObject = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  CircularScroll* Carousel() const;
  std::vector<Nation> sides;
};

/// After a friend-challenge match: sends a new challenge, or settles a received one.
class ChallengeFriendGameOver : public UIScreen {
 public:
  ChallengeFriendGameOver() : UIScreen(UIScreenID::ChallengeFriendGameOver) {}

  void OnClick(ui::Button& button) override;
  void OnChallengeSent(bool success);

 private:
  void OnEnable() override;
  void SetTexts(const std::string& status, const std::string& bet);
};

}  // namespace taviq

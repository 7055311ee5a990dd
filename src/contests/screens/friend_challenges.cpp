/*
 * Runs friend challenges played for coins, from the sign-in gate through inbox, opponent and bet
 * to the result. ChallengeFriendsManager holds opponentId and currentChallenge, which carry the
 * choice from the panels into the match and on to the result screen. There the status Sending
 * means a new challenge still to be sent, and other values an answer to a received one. Server
 * replies that touch a screen or row test a Ref first, since their target may be gone. For
 * received challenges, challenge_stakes keeps by id whether the bet is paid and how the match
 * ended, so that a retry neither charges nor pays again.
 */
#include "contests/screens/friend_challenges.h"

#include <charconv>

#include "contests/challenge_stakes.h"
#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "contests/screens/player_picture.h"
#include "data/data_manager.h"
#include "data/store_manager.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/circular_scroll.h"
#include "frontend/exhibition/exhibition_mode_ui.h"
#include "modes/series/series_mode_manager.h"
#include "multiplayer/onlined_connectivity.h"
#include "services/ad_manager.h"
#include "services/ombrel_games.h"

namespace taviq {

namespace {

using Status = FriendChallengeStatus;
using Inbox = FriendInboxType;
using ChallengeData = ChallengeInboxManager::ChallengeData;
using challenge_stakes::Stake;

constexpr const char* kMatchState = "TS-0, PS-0, RS-0, W-0, O-0";

ZorlContestManager& Contest() { return *ZorlContestManager::Instance(); }
ChallengeFriendsManager& Holder() { return *ChallengeFriendsManager::Instance(); }

// Starts with the object itself and climbs through its parents, so the nearest match wins; null
// when the root is passed. This is how a pressed button finds its row, and a row or panel its
// screen.
template <class T>
T* Enclosing(const SceneObject& from) {
  for (const SceneObject* at = &from; at; at = at->Parent())
    if (T* found = at->Get<T>()) return found;
  return nullptr;
}

// The number must take up the whole text: "250" gives 250 and "-5" gives -5, while "12a", " 12",
// "+5", an empty text and a number too large for int give nothing. Negative values pass, so the
// caller has to check the range.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The part that sent and received challenges share. The caller adds the texts and, for a received
// one, the target score.
Challenge FriendChallenge(ChallengeType type, const ChallengeData& data) {
  Challenge challenge(ChallengeKind::Series);
  challenge.challengeType = type;
  challenge.storyTitle = "Friend Challenge";
  challenge.playerNation = GameManager::ConvertToStoryNationEnums(data.teamA);
  challenge.opponentNation = GameManager::ConvertToStoryNationEnums(data.teamB);
  challenge.primaryConditions.oversLimit = data.targetOvers;
  challenge.matchData = Challenge::MatchData{
      .teamScore = 0, .wicketsFallen = 0, .taviqScore = 0, .runnerScore = 0, .oversBowled = 0, .mileStone = -1};
  (void)kMatchState;
  return challenge;
}

// Callers may refill the list within the same frame, so the old rows have to be out of sight
// before the new ones are added.
void ClearList(SceneObject& list) {
  for (SceneObject* row : list.Children()) row->SetActive(false);  // they are destroyed only as the frame ends
  list.DestroyChildren();
}

/// Plays `challenge` as the only friend challenge of the series mode.
void StartFriendMatch(Challenge challenge, int overs) {
  // Overs, game mode and challenge are all in place before StartSeriesMode, the last call, sets
  // the match going.
  GameManager& game = *GameManager::Instance();
  game.numberOfOvers = overs;
  game.gameMode = GameMode::Series;
  SeriesModeManager& series = *SeriesModeManager::Instance();
  series.AddChallenge(SeriesName::ChallengeFriend, std::move(challenge));
  series.SetSeriesMode(SeriesName::ChallengeFriend);
  series.StartSeriesMode(false);
}

}  // namespace

// ---- The way in

void ChallengeFriendUI::OnEnable() {
  onEscape = [this] {
    if (IsChildShown(this, "SignInPopUp"))
      ShowChild(this, "SignInPopUp", false);
    else
      StepBack();
  };
  // Friends are found through the social network: a player not signed in there is offered it first.
  ShowChild(this, "SocialLaunch", !OmbrelSocial::Instance()->IsLoggedIn());
}

// The escape handler captures a bare this, so it is dropped as soon as the screen is no longer
// shown.
void ChallengeFriendUI::OnDisable() { onEscape = {}; }

void ChallengeFriendUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "SignInClose") return ShowChild(this, "SignInPopUp", false);
  if (name == "SignInSocial") {
    ShowChild(this, "SignInPopUp", false);
    // The target is copied when the button is pressed, so a later change of signInTarget does not
    // redirect a login already under way.
    OmbrelSocial::Instance()->CallSocialLogin([self = Ref(this), target = signInTarget](bool success) {
      if (self && success) self->LogInAndOpen(target);
    });
    return;
  }
  const UIScreenID target = name == "ChallengeFriends" ? UIScreenID::ChallengeFriends
                            : name == "GiftScreen"     ? UIScreenID::GiftScreen
                                                       : UIScreenID::NONE;
  // Buttons that open neither screen end here, and so does a press without a network connection.
  if (target == UIScreenID::NONE || !OnlinedConnectivity::IsNetReachable(true)) return;
  const NetworkManager& network = *NetworkManager::Instance();
  // A guest login is not enough for friend challenges: a guest goes on to the checks below. A
  // social or games sign-in leads straight to the contest login, and without either the pop-up is
  // offered.
  if (network.IsLoggedIn() && !network.isGuest) return OpenScreen(target);
  const OmbrelGames* games = OmbrelGames::Instance();
  if (OmbrelSocial::Instance()->IsLoggedIn() || (games && games->IsLoggedIn())) return LogInAndOpen(target);
  // Kept for the pop-up's SignInSocial button, which has no other way to know which screen was
  // asked for.
  signInTarget = target;
  ShowChild(this, "SignInPopUp", true);
}

void ChallengeFriendUI::LogInAndOpen(UIScreenID screen) {
  Contest().Login(
      [self = Ref(this), screen](bool success, const ZorlContestManager::UserData&) {
        if (self) self->OnLoginToZorlContest(success, screen);
      },
      false);
}

void ChallengeFriendUI::OnLoginToZorlContest(bool success, UIScreenID screen) {
  if (success) OpenScreen(screen);
}

// ---- The friend-challenge screen

void ChallengeFriendUIScreen::OnEnable() {
  onEscape = [this] { OnBackButton(); };
  // A contest task is about sending a challenge, so it opens on the friend selection; otherwise
  // the inbox comes first.
  const bool forTask = Contest().isPlayingContestTask;
  ShowPanel("ConfirmChallenge", false);
  ShowPanel("OverSelection", false);
  ShowPanel("SelectFriend", forTask);
  ShowPanel("Inbox", !forTask);
}

void ChallengeFriendUIScreen::OnDisable() { onEscape = {}; }

void ChallengeFriendUIScreen::ShowPanel(const char* panel, bool isShown) { ShowChild(this, panel, isShown); }

void ChallengeFriendUIScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  // Row buttons are looked at first, because their names mean something only together with the row
  // they sit in. A press in a row with none of these names falls through to the checks below.
  if (auto* row = Enclosing<ChallengeInboxItem>(button.Object())) {
    if (name == "Accept") return row->OnAcceptButtonClicked();
    if (name == "Reject") return row->OnRejectButtonClicked();
    if (name == "Resend") return row->OnResendButtonClicked();
    if (name == "Claim") return row->OnClaimButtonClicked();
  }
  // A name containing "Close" counts as one step back. ClosePopUp is left out because the bet
  // panel uses it to close its own coin warning; taken as a step back, it would close the whole
  // panel as well.
  if (name.find("Close") != std::string::npos && name != "ClosePopUp") return OnBackButton();
  if (name == "SendChallenge") {
    ShowPanel("ConfirmChallenge", false);
    ShowPanel("OverSelection", true);
  } else if (name == "SendFriendRequest") {
    // The confirmation's request button belongs to the friend selection, which knows whom it names.
    if (auto* selection = Object().GetInChildren<FriendSelectionManager>(Inactive::Include)) selection->OnClick(button);
    ShowPanel("ConfirmChallenge", false);
  } else if (name == "CreateChallenge") {
    ShowPanel("SelectFriend", true);
    ShowPanel("Inbox", false);
  } else if (name == "SocialInvite") {
    OmbrelSocial::Instance()->SocialInvite([](bool) {});
  }
}

// Undoes one layer at a time, the topmost first. With OverSelection open over SelectFriend, the
// first press closes the overs, the second returns to the inbox and the third leaves the screen.
// During a contest task the second press leaves at once, since the inbox was not the starting
// point.
void ChallengeFriendUIScreen::OnBackButton() {
  if (IsChildShown(this, "OverSelection")) return ShowPanel("OverSelection", false);
  if (IsChildShown(this, "ConfirmChallenge")) return ShowPanel("ConfirmChallenge", false);
  if (IsChildShown(this, "SelectFriend")) {
    if (Contest().isPlayingContestTask) return UIScreenManager::Instance()->GoBack();
    ShowPanel("SelectFriend", false);
    ShowPanel("Inbox", true);
    return;
  }
  UIScreenManager::Instance()->GoBack();
}

// ---- The inbox

void ChallengeInbox::OnCreate() {
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include))
    toggle->changed.Connect(this, [this, toggle = Ref<ui::Toggle>(toggle)](bool isOn) {
      if (toggle) OnValueChanged(*toggle, isOn);
    });
  // Whichever button of the warning is pressed, it only closes the warning.
  if (SceneObject* popUp = Object().Find("NotEnoughCoins"))
    for (ui::Button* button : popUp->GetAllInChildren<ui::Button>(Inactive::Include))
      button->clicked.Connect(this, [this] { ShowNotEnoughCoins(false); });
}

void ChallengeInbox::OnEnable() {
  ShowNotEnoughCoins(false);
  // Verdicts that failed to reach the server during an earlier showing may be tried again in this
  // one.
  resentVerdicts.clear();
  // If Received is already on there is nothing to switch and no change to react to, so the tab is
  // loaded directly in the other branch.
  if (auto* received = GlobalHelper::FindChild<ui::Toggle>(Object(), "Received"); received && !received->IsOn())
    received->SetOn(true);  // which loads the tab
  else
    ShowReceivedInbox();
}

void ChallengeInbox::ShowNotEnoughCoins(bool isShown) { ShowChild(this, "NotEnoughCoins", isShown); }

void ChallengeInbox::OnValueChanged(ui::Toggle& toggle, bool isOn) {
  if (!isOn) return;
  const std::string& name = toggle.Object().name;
  if (name == "Sent") ShowSentInbox();
  if (name == "Received") ShowReceivedInbox();
  if (name == "Friend") ShowFriendInbox();
}

void ChallengeInbox::ShowSentInbox() {
  SwitchTab(Inbox::Sent);
  PopulateChallengeData();
}

void ChallengeInbox::ShowReceivedInbox() {
  SwitchTab(Inbox::Received);
  PopulateChallengeData();
}

void ChallengeInbox::ShowFriendInbox() {
  SwitchTab(Inbox::Friends);
  PopulateFriendsRequests();
}

void ChallengeInbox::SwitchTab(FriendInboxType tab) {
  currentTabType = tab;
  // The rows of the tab left behind go at once: until its own list comes, a press must find nothing to accept.
  if (SceneObject* content = Content()) ClearList(*content);
  SetWarning("", false);
}

// The tab is captured as the request goes out, so that the reply can be matched with the tab shown
// when it arrives. If Sent is asked for and Received is pressed before the reply, that reply still
// updates the stored lists but draws no rows.
void ChallengeInbox::PopulateChallengeData() {
  Contest().GetChallengeList([self = Ref(this), tab = currentTabType](const auto& sent, const auto& received) {
    if (self) self->OnChallengesListReceived(tab, sent, received);
  });
}

void ChallengeInbox::PopulateFriendsRequests() {
  Contest().GetPendingFriends([self = Ref(this), tab = currentTabType](const auto& sent, const auto& received) {
    if (self) self->OnFriendRequestsReceived(tab, sent, received);
  });
}

void ChallengeInbox::SetWarning(const std::string& text, bool isShown) {
  WriteText(this, "WarningText", text);
  ShowChild(this, "WarningText", isShown);
}

// Does two jobs. It first settles the stakes recorded here against the received list, whichever
// tab is shown, and only then draws the rows of the tab that asked. The early returns for a
// changed tab or a missing template must stay below the settling.
void ChallengeInbox::OnChallengesListReceived(FriendInboxType tab, const std::vector<ChallengeData>& sent,
                                              const std::vector<ChallengeData>& received) {
  sentDataList = sent;
  receivedDataList = received;
  for (const ChallengeData& data : received) {
    // None means that no bet is recorded for this challenge. Paid means that the match was started
    // but has no result yet, so there is no verdict to report.
    const Stake stake = challenge_stakes::Of(data.challengeId);
    if (stake == Stake::None) continue;
    if (data.status != Status::Pending) {
      challenge_stakes::Forget(data.challengeId);  // over on the server too
    } else if (stake != Stake::Paid && !resentVerdicts.contains(data.challengeId)) {
      // Played and paid out here, but the server never heard: it hears now, once a showing of the inbox.
      resentVerdicts.insert(data.challengeId);
      Contest().SetChallengeWinner(data.challengeId, stake == Stake::Won, [id = data.challengeId](bool success) {
        // A failed report keeps the record, so the next showing of the inbox can try again.
        if (success) challenge_stakes::Forget(id);
      });
    }
  }
  if (tab != currentTabType) return;  // the tab now shown has asked for its own rows
  SceneObject* content = Content();
  if (!content || !rowTemplate) return;
  ClearList(*content);
  const bool isSent = tab == Inbox::Sent;
  const std::vector<ChallengeData>& list = isSent ? sentDataList : receivedDataList;
  SetWarning(isSent ? "You haven't sent any challenges recently." : "You haven't received any challenges recently.",
             list.empty());
  auto* screen = Enclosing<MenuPage>(Object());
  for (const ChallengeData& data : list) {
    SceneObject& row = rowTemplate->Clone(content);
    row.name = "Challenge" + std::to_string(data.challengeId);
    row.SetActive(true);
    // These rows are cloned long after the screen was set up, so their buttons are hooked here. A
    // press then reaches the screen's OnClick, which finds the row again through Enclosing.
    if (screen)
      for (ui::Button* button : row.GetAllInChildren<ui::Button>(Inactive::Include)) screen->Hook(*button);
    auto& item = row.GetOrAdd<ChallengeInboxItem>();
    item.inbox = Ref(this);
    // The list may have been made before a claim went through, so the claims settled in this inbox
    // count as well as the server's own flag. Without them a redrawn row would offer Claim again.
    item.UpdateData(data, tab, data.rewardClaimed || claimedChallenges.contains(data.challengeId));
    item.StartRoutine(ShowPlayerPicture(row, data.opponentImageUrl, data.opponentId));
  }
}

void ChallengeInbox::OnFriendRequestsReceived(FriendInboxType tab,
                                              const std::vector<ZorlContestManager::UserData>& sent,
                                              const std::vector<ZorlContestManager::UserData>& received) {
  // Unlike the challenge lists, a late reply is dropped whole, as nothing in it has to be settled.
  if (tab != currentTabType) return;
  SceneObject* content = Content();
  if (!content || !rowTemplate) return;
  ClearList(*content);
  SetWarning("You have no friend requests pending.", sent.empty() && received.empty());
  auto* screen = Enclosing<MenuPage>(Object());
  const auto add = [&](const ZorlContestManager::UserData& user, bool isSent) {
    SceneObject& row = rowTemplate->Clone(content);
    row.name = "Request" + std::to_string(user.userId);
    row.SetActive(true);
    if (screen)
      for (ui::Button* button : row.GetAllInChildren<ui::Button>(Inactive::Include)) screen->Hook(*button);
    auto& item = row.GetOrAdd<ChallengeInboxItem>();
    item.inbox = Ref(this);
    item.UpdateData(user, isSent);
    item.StartRoutine(ShowPlayerPicture(row, user.imageUrl, user.userId));
  };
  for (const auto& user : sent) add(user, true);
  for (const auto& user : received) add(user, false);
}

// ---- Inbox rows

void ChallengeInboxItem::ShowButtons(bool accept, bool reject, bool resend, bool claim) {
  ShowChild(this, "Accept", accept);
  ShowChild(this, "Reject", reject);
  ShowChild(this, "Resend", resend);
  ShowChild(this, "Claim", claim);
}

// The buttons follow from tab, status and stake. A received pending challenge can be accepted or
// rejected, a sent one that was won or rejected can be claimed once, and a lost one offers a new
// challenge to the same opponent.
void ChallengeInboxItem::UpdateData(const ChallengeData& data, FriendInboxType tab, bool rewardClaimed) {
  isFriendRequest = false;
  currentData = data;
  type = tab;
  WriteText(this, "PlayerName", data.opponentName);
  WriteText(this, "Bet", std::to_string(data.betValue));
  WriteText(this, "Target", std::to_string(data.targetScore));
  WriteText(this, "Overs", std::to_string(data.targetOvers));
  WriteText(this, "Status", EnumName(data.status));
  if (auto* status = ChildWith<ui::Text>(this, "Status"))
    status->color = data.status == Status::Lost  ? Color{0.94f, 0.3f, 0.3f, 1}
                    : data.status == Status::Won ? Color{0.3f, 0.85f, 0.45f, 1}
                                                 : Color{1, 1, 1, 1};
  ShowChild(this, "ChallengeTexts", true);
  WriteText(this, "Description", "");
  const bool isLost = data.status == Status::Lost;
  const bool canClaim =
      tab == Inbox::Sent && (data.status == Status::Rejected || data.status == Status::Won) && !rewardClaimed;
  // A stake of Paid still allows an answer, so that an unfinished match can be taken up again or
  // refused. Won or Lost means that the match has been played here and only the report is open, so
  // the buttons stay hidden.
  const Stake stake = challenge_stakes::Of(data.challengeId);
  const bool canAnswer =
      tab == Inbox::Received && data.status == Status::Pending && stake != Stake::Won && stake != Stake::Lost;
  ShowButtons(canAnswer, canAnswer, isLost && tab != Inbox::Friends, canClaim);
}

void ChallengeInboxItem::UpdateData(const ZorlContestManager::UserData& user, bool isSent) {
  // The same row type serves challenges and friend requests; this flag decides what Accept and
  // Reject do when pressed.
  isFriendRequest = true;
  friendData = user;
  WriteText(this, "PlayerName", user.name);
  ShowChild(this, "ChallengeTexts", false);
  WriteText(this, "Description",
            isSent ? "You have sent friend request to " + user.name : user.name + " has sent you friend request");
  // Only the receiver can answer a request, so one the player sent himself has no buttons.
  ShowButtons(!isSent, !isSent, false, false);
}

// A target of 45 in 3 overs reads "Score 45 in 3 Overs". The reward names the bet, not the payout:
// with a bet of 100, accepting takes 100 and winning pays 200, which leaves a gain of 100.
Challenge ChallengeInboxItem::getCurrentChallenge() const {
  const ChallengeData& data = currentData;
  Challenge challenge = FriendChallenge(ChallengeType::ScoreRuns, data);
  challenge.primaryConditions.targetScore = data.targetScore;
  const std::string overs = std::to_string(data.targetOvers);
  challenge.description = "Score " + std::to_string(data.targetScore) + " in " + overs + " Overs";
  challenge.storyGameplay = challenge.description;
  challenge.story = "Challenge Sent By " + data.opponentName + "\nTarget Score: " + std::to_string(data.targetScore) +
                    "\nOvers: " + overs + "\nReward: " + std::to_string(data.betValue) + " Coins";
  return challenge;
}

void ChallengeInboxItem::OnAcceptButtonClicked() {
  if (isFriendRequest) {
    Contest().RespondToFriendRequest(friendData.userId, true);
    // The buttons go without waiting for the server, so the request is not answered twice from
    // this row.
    return ShowButtons(false, false, false, false);
  }
  const int32_t id = currentData.challengeId;
  const Stake stake = challenge_stakes::Of(id);
  if (stake == Stake::Won || stake == Stake::Lost) {
    // Played to its end here already: only the server is still to hear how it went.
    Contest().SetChallengeWinner(id, stake == Stake::Won, [id](bool success) {
      if (success) challenge_stakes::Forget(id);
    });
    return ShowButtons(false, false, false, false);
  }
  // Only a challenge without a record is charged. With Paid the bet was taken at an earlier start,
  // so the match begins again at no cost.
  if (stake == Stake::None) {
    StoreManager& store = *StoreManager::Instance();
    // A balance equal to the bet is enough: 100 coins cover a bet of 100 and leave 0.
    if (store.GetCoins() < currentData.betValue) {
      if (inbox) inbox->ShowNotEnoughCoins(true);
      return;
    }
    // Both in one frame, so that the disk has both or neither: a match killed half-way is taken up again unpaid.
    store.AddCoins(-currentData.betValue, false);
    challenge_stakes::Record(id, Stake::Paid);
  }
  ChallengeData accepted = currentData;
  // The result screen sends a challenge whose status is Sending, so an answer must carry another
  // status. The id and bet that it settles are also read from this copy in the holder.
  accepted.status = Status::Pending;
  Holder().currentChallenge = accepted;
  StartFriendMatch(getCurrentChallenge(), accepted.targetOvers);
}

void ChallengeInboxItem::OnRejectButtonClicked() {
  if (isFriendRequest) {
    Contest().RespondToFriendRequest(friendData.userId, false);
    return ShowButtons(false, false, false, false);
  }
  Contest().RejectChallenge(currentData.challengeId);
  // A bet staked on a match that was never finished comes back with the refusal.
  if (challenge_stakes::Of(currentData.challengeId) == Stake::Paid) {
    StoreManager::Instance()->AddCoins(currentData.betValue, false);
    // Forgotten right after the refund, so that a second refusal finds no paid stake and returns
    // nothing more.
    challenge_stakes::Forget(currentData.challengeId);
  }
  currentData.status = Status::Rejected;
  ShowButtons(false, false, false, false);
  WriteText(this, "Status", "Rejected");
}

// The lost challenge itself is not sent again. Its opponent is kept and the overs panel opens,
// where side, overs and bet are chosen anew.
void ChallengeInboxItem::OnResendButtonClicked() {
  ShowChild(this, "Resend", false);
  Holder().opponentId = currentData.opponentId;
  if (auto* screen = Enclosing<ChallengeFriendUIScreen>(Object())) screen->ShowPanel("OverSelection", true);
}

void ChallengeInboxItem::OnClaimButtonClicked() {
  // One claim at a time for each row: a second press before the reply could otherwise lead to a
  // second payment.
  if (isClaiming) return;
  isClaiming = true;
  SetPressable(Child(this, "Claim"), false);
  Contest().ClaimChallengeReward(currentData.challengeId, [self = Ref(this)](int32_t claimed, bool success) {
    // One reply serves every claim in flight: only the one that names this challenge settles it.
    if (!self) return;
    if (claimed == self->currentData.challengeId) return self->OnChallengeClaimed(success);
    // A reply about another challenge settles nothing here; it only frees the row, so that the
    // player can press Claim again.
    self->isClaiming = false;
    SetPressable(Child(self.Get(), "Claim"), true);
  });
}

// With a bet of 50, a won challenge adds 100 coins and a rejected one 50.
void ChallengeInboxItem::OnChallengeClaimed(bool success) {
  isClaiming = false;
  // The winner of a bet takes both stakes; a refused challenge gives its sender his own back. A claim that the server
  // refuses is owed nothing (paid already, from here or another device): its button goes all the same.
  if (success)
    StoreManager::Instance()->AddCoins(
        currentData.status == Status::Won ? 2 * currentData.betValue : currentData.betValue, false);
  if (inbox) inbox->claimedChallenges.insert(currentData.challengeId);
  ShowChild(this, "Claim", false);
}

// ---- Choosing an opponent

void FriendSelectionManager::OnCreate() {
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>())
    toggle->changed.Connect(this, [this, toggle = Ref<ui::Toggle>(toggle)](bool isOn) {
      if (toggle) OnValueChanged(*toggle, isOn);
    });
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>())
    button->clicked.Connect(this, [this, button = Ref<ui::Button>(button)] {
      if (button) OnClick(*button);
    });
}

void FriendSelectionManager::OnEnable() {
  // New lists are asked for on each showing, while the lists already in hand are drawn at once so
  // that the panel need not wait for the replies.
  FetchLists();
  UpdateScrollViewContent();
  TogglePanels();
}

void FriendSelectionManager::FetchLists() {
  Contest().GetRandomPlayerList([self = Ref(this)](const auto& players) {
    if (self) self->OnRandomPlayersDataReceived(players);
  });
  Contest().GetFriendList([self = Ref(this)](const auto& friends) {
    if (self) self->OnFriendsDataReceived(friends);
  });
}

// Global and Friends share one scroll view and differ only in the list that fills it; Invite has a
// panel of its own.
void FriendSelectionManager::TogglePanels() {
  const bool invite = currentPanel == FriendSelectionPanel::Invite;
  ShowChild(this, "inviteFriendsPanel", invite);
  ShowChild(this, "friendScrollViewPanel", !invite);
}

void FriendSelectionManager::OnValueChanged(ui::Toggle& toggle, bool isOn) {
  // Changing tabs also turns the old toggle off, and that change must not count as a choice.
  if (!isOn) return;
  const std::string& name = toggle.Object().name;
  if (name == "Global") currentPanel = FriendSelectionPanel::Global;
  if (name == "Friends") currentPanel = FriendSelectionPanel::Friends;
  if (name == "Invite") currentPanel = FriendSelectionPanel::Invite;
  TogglePanels();
  UpdateScrollViewContent();
}

// The list is stored even when another panel is shown, so that turning to Friends later can draw
// it without a new request. The random players are handled the same way.
void FriendSelectionManager::OnFriendsDataReceived(const std::vector<ZorlContestManager::UserData>& friends) {
  myFriendsList = friends;
  if (currentPanel == FriendSelectionPanel::Friends) UpdateScrollViewContent();
}

void FriendSelectionManager::OnRandomPlayersDataReceived(const std::vector<ZorlContestManager::UserData>& players) {
  globalList = players;
  if (currentPanel == FriendSelectionPanel::Global) UpdateScrollViewContent();
}

void FriendSelectionManager::UpdateScrollViewContent() {
  if (currentPanel == FriendSelectionPanel::Invite) return;
  SceneObject* content = Content();
  if (!content || !rowTemplate) return;
  ClearList(*content);
  const bool isGlobal = currentPanel == FriendSelectionPanel::Global;
  const auto& users = isGlobal ? globalList : myFriendsList;
  WriteText(this, "warningText",
            isGlobal ? "No players found. try again later." : "You have no friends to send a challenge.");
  ShowChild(this, "warningText", users.empty());
  auto* screen = Enclosing<MenuPage>(Object());
  for (const ZorlContestManager::UserData& user : users) {
    SceneObject& row = rowTemplate->Clone(content);
    row.name = "Player" + std::to_string(user.userId);
    row.SetActive(true);
    auto& item = row.GetOrAdd<FriendsScrollViewItem>();
    item.UpdateData(user.userId, user.name, user.coinsEarned, user.challengesWon);
    item.StartRoutine(ShowPlayerPicture(row, user.imageUrl, user.userId));
    if (auto* button = row.GetInChildren<ui::Button>(Inactive::Include)) {
      // The buttons connected in OnCreate were those that existed then, so a new row's button is
      // connected here. The Ref is tested because a redraw destroys the rows.
      button->clicked.Connect(this, [this, button = Ref<ui::Button>(button)] {
        if (button) OnClick(*button);
      });
      if (screen) screen->Hook(*button);
    }
  }
}

// A friend goes straight to the overs and bet. A player from the global list first gets the
// confirmation, which offers a choice between a challenge and a friend request.
void FriendSelectionManager::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  auto* screen = Enclosing<ChallengeFriendUIScreen>(Object());
  if (name == "sendChallenge") {
    const auto* item = Enclosing<FriendsScrollViewItem>(button.Object());
    if (!item) return;
    // The choice is stored twice for two uses: selectedPlayerId names the receiver of a friend
    // request, and the holder's opponentId the receiver of a challenge.
    selectedPlayerId = item->playerId;
    Holder().opponentId = item->playerId;
    if (!screen) return;
    if (currentPanel == FriendSelectionPanel::Global)
      screen->ShowPanel("ConfirmChallenge", true);
    else
      screen->ShowPanel("OverSelection", true);
  } else if (name == "EmailInvite") {
    const auto* field = Object().GetInChildren<ui::TextField>(Inactive::Include);
    Contest().SendFriendRequest(std::nullopt, field ? field->GetText() : std::string());
  } else if (name == "SendFriendRequest") {
    // A request names its receiver either by player id, as here, or by the text typed into the
    // invite field; the other argument stays empty.
    Contest().SendFriendRequest(selectedPlayerId, std::nullopt, [self = Ref(this)](bool success) {
      if (self) self->OnFriendRequestSent(success);
    });
  }
}

void FriendSelectionManager::OnFriendRequestSent(bool success) {
  if (auto* screen = Enclosing<ChallengeFriendUIScreen>(Object())) screen->ShowPanel("ConfirmChallenge", false);
  // One who had asked first, or answers at once, is a friend now: the lists must say so without leaving the panel.
  if (success) FetchLists();
}

void FriendsScrollViewItem::UpdateData(int32_t id, const std::string& name, int32_t coinsEarned, int32_t gamesWon) {
  playerId = id;
  WriteText(this, "playerName", name);
  WriteText(this, "coinsEarned", std::to_string(coinsEarned));
  WriteText(this, "gamesWon", std::to_string(gamesWon));
}

// ---- Side, overs and bet

CircularScroll* OverScriptUI::Carousel() const {
  SceneObject* panel = Object().Find("UserTeamPanel");
  return panel ? panel->GetInChildren<CircularScroll>(Inactive::Include) : nullptr;
}

void OverScriptUI::OnCreate() {
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include))
    toggle->changed.Connect(this, [this, toggle = Ref<ui::Toggle>(toggle)](bool isOn) {
      if (toggle) OnValueChanged(*toggle, isOn);
    });
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, [this, button = Ref<ui::Button>(button)] {
      if (button) OnClick(*button);
    });
  // The carousel gets one copy of the template for each entry in sides. OnFrame relies on that
  // equal count and order when it gives the items their sides.
  for (Nation side : DataManager::Instance()->GetAvailableTeams(false))
    if (side != Nation::None) sides.push_back(side);
  if (CircularScroll* carousel = Carousel(); carousel && sideTemplate) {
    carousel->ClearAll();
    carousel->itemPrefabs.assign(sides.size(), sideTemplate.Get());
    carousel->CheckItemAdded();
  }
}

void OverScriptUI::OnEnable() { ShowChild(this, "NotEnoughCoins", false); }

// The carousel may not have its items yet when this panel is created, so the frames are watched
// until they appear. The set-up then runs once: item 0 gets sides[0], item 1 gets sides[1], and so
// on up to the shorter of the two lists.
void OverScriptUI::OnFrame() {
  if (checkTeamObject) return;
  CircularScroll* carousel = Carousel();
  if (!carousel || carousel->IntialOrder().empty()) return;
  checkTeamObject = true;
  const auto& items = carousel->IntialOrder();
  for (size_t i = 0; i < items.size() && i < sides.size(); ++i) {
    if (!items[i]) continue;
    SceneObject& item = items[i]->Object();
    auto& side = item.GetOrAdd<ExiTeamObj>();
    side.team = sides[i];
    side.isPlayer = true;
    item.name = "Player_" + EnumName(sides[i]);
    WriteText(&item, "Text", GameManager::Instance()->GetTeamDisplayName(sides[i]));
    ShowFlag(Child(&item, "Flag"), sides[i]);
  }
  if (!items.empty() && items.front()) carousel->CentreOn(*items.front());
}

void OverScriptUI::OnValueChanged(ui::Toggle& toggle, bool /*isOn*/) {
  const std::string& name = toggle.Object().name;
  targetOvers = name == "Overs10" ? 10 : name == "Overs20" ? 20 : name == "Overs50" ? 50 : 3;
}

void OverScriptUI::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "ClosePopUp") return ShowChild(this, "NotEnoughCoins", false);
  if (name == "WatchVideo") {
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsVideoAdAvailable())
      ads->ShowVideoAd(nullptr, [self = Ref(this)](bool watched) {
        if (self) self->EarnCoins(watched);
      });
    return;
  }
  if (name != "Play") return;
  const auto* field = Object().GetInChildren<ui::TextField>(Inactive::Include);
  const std::optional<int> bet = field ? WholeNumber(field->GetText()) : std::nullopt;
  // Without a field or a whole number in it, Play does nothing.
  if (!bet) return;
  StoreManager& store = *StoreManager::Instance();
  if (*bet >= kMinBetValue && store.GetCoins() >= *bet) {
    // The bet is put into the holder before the match starts, because the result screen sends it
    // with the challenge and returns that amount if sending fails.
    Holder().currentChallenge.betValue = *bet;
    store.AddCoins(-*bet, false);
    StartGame();
  } else if (store.GetCoins() < *bet) {
    // With 80 coins and a bet of 100 the warning appears, nothing is charged and no match starts.
    ShowChild(this, "NotEnoughCoins", true);
  }
}

void OverScriptUI::EarnCoins(bool watched) {
  if (watched) StoreManager::Instance()->AddCoins(kVideoCoins, false);
}

// No target score is set, since this match is the one that sets it for the opponent. Nations and
// overs come from the holder, so StartGame has to fill those in before calling this.
Challenge OverScriptUI::getCurrentChallenge(int overs) {
  Challenge challenge = FriendChallenge(ChallengeType::CompleteOvers, Holder().currentChallenge);
  challenge.description = "Score as many runs as you can in " + std::to_string(overs) + " Overs";
  challenge.storyGameplay = challenge.description;
  challenge.story = challenge.description;
  return challenge;
}

void OverScriptUI::StartGame() {
  // The side in the middle of the carousel is the chosen one, read from the ExiTeamObj that
  // OnFrame attached. If none can be read and no side was chosen before, the first available side
  // is used.
  if (CircularScroll* carousel = Carousel())
    if (SceneObject* centred = carousel->GetHighlightedItem())
      if (const auto* side = centred->Get<ExiTeamObj>()) selectedTeam = side->team;
  if (selectedTeam == Nation::None && !sides.empty()) selectedTeam = sides.front();
  ChallengeData& challenge = Holder().currentChallenge;
  challenge.teamA = selectedTeam;
  challenge.teamB = GameManager::Instance()->GetRandomTeamExcept(selectedTeam);
  challenge.targetOvers = targetOvers;
  challenge.opponentId = Holder().opponentId;
  challenge.isSentChallenge = true;
  StartFriendMatch(getCurrentChallenge(targetOvers), targetOvers);
  // Tells the result screen that the match just played has yet to be sent to the opponent.
  challenge.status = Status::Sending;
}

// ---- The result

void ChallengeFriendGameOver::SetTexts(const std::string& status, const std::string& bet) {
  WriteText(this, "StatusText", status);
  WriteText(this, "BetText", bet);
}

// Ends both kinds of match. A challenge marked Sending goes out to the opponent, while a received
// one is decided, paid if won, recorded and reported.
void ChallengeFriendGameOver::OnEnable() {
  ShowChild(this, "Coins", true);
  ChallengeData& challenge = Holder().currentChallenge;
  const int bet = challenge.betValue;
  if (challenge.status == Status::Sending) {
    // The status leaves Sending before the request goes out, so that enabling the screen again
    // does not send the challenge a second time.
    challenge.status = Status::Pending;
    SetTexts("Sending the challenge...", "");
    Contest().SendChallenge(Holder().opponentId, challenge, [self = Ref(this)](bool success) {
      if (self) self->OnChallengeSent(success);
    });
    return;
  }
  const int32_t id = challenge.challengeId;
  const Stake stake = challenge_stakes::Of(id);
  bool hasWon = stake == Stake::Won;
  // A result already recorded is only shown and reported again. Otherwise the played series
  // challenge decides, and a missing or uncompleted one counts as lost. A win with a bet of 100
  // adds 200 coins, the player's stake and the opponent's; a loss takes nothing more, because the
  // bet was paid on accepting.
  if (stake != Stake::Won && stake != Stake::Lost) {
    const Challenge* played = SeriesModeManager::Instance()->currentSeriesChallenges;
    hasWon = played && played->challengeStatus == ChallengeStatus::Completed;
    // Paid out and recorded in one frame: the same challenge never pays twice, whenever the game is killed.
    if (hasWon) StoreManager::Instance()->AddCoins(2 * bet, false);
    challenge_stakes::Record(id, hasWon ? Stake::Won : Stake::Lost);
  }
  if (hasWon) {
    SetTexts("You Won the Challenge", "Bet Won " + std::to_string(bet));
  } else {
    SetTexts("You Lost the Challenge", "Bet Lost " + std::to_string(bet));
  }
  // The record is forgotten only once the server has the verdict. If the report fails, the inbox
  // finds the record and sends the verdict again.
  Contest().SetChallengeWinner(id, hasWon, [id](bool success) {
    if (success) challenge_stakes::Forget(id);
  });
}

void ChallengeFriendGameOver::OnChallengeSent(bool success) {
  if (success) {
    // A challenge task is done once its challenge is out: the opponent's reply may take days.
    if (Contest().IsPlaying(ContestTaskType::ChallengeFriend)) Contest().OnTaskComplete(true);
    return SetTexts("Challenge Successfully sent", "");
  }
  // Nothing went out, or the server refused it: the stake comes back.
  const int bet = Holder().currentChallenge.betValue;
  // This is the amount taken when Play was pressed, so 500 coins with a bet of 100 went down to
  // 400 and are 500 again.
  StoreManager::Instance()->AddCoins(bet, false);
  Holder().currentChallenge.status = Status::None;
  SetTexts("The challenge could not be sent", "Bet returned " + std::to_string(bet));
}

void ChallengeFriendGameOver::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name.find("Menu") != std::string::npos) GameManager::Instance()->LoadLevel(Scenes::MainMenu);
}

}  // namespace taviq

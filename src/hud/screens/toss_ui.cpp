/*
 * Runs the coin toss before an innings as a small state machine with one panel for each stage.
 * Offline the player's call starts the TossCoin routine, which draws the winner and leads to the
 * user's choice or to the computer's decision, and both end in StartInnings. Online the host draws
 * the result and shares it through NetworkEventManager, whose current event is polled each frame
 * to move the screen on. Bowling starts an innings at once, while batting passes through
 * PrepareToBat, which may stop first to ask for a control scheme. Challenges and the second
 * innings bypass the coin.
 */
#include "hud/screens/toss_ui.h"

#include "data/save_manager.h"
#include "data/store_manager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/text_utils.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/screens/default_ui.h"
#include "hud/screens/match_exits.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"
#include "services/ombrel_analytics.h"

namespace taviq {
namespace {

// ShowPanel walks this list to switch panels, so a panel whose name is missing here would not be
// shown or hidden.
constexpr std::string_view kPanels[] = {"ChooseCoinSide", "SelectMode", "SelectBattingCotrolType", "TossCoin",
                                        "UserLost"};

bool IsStagedToss() { return Edition() == GameType::Pendro; }
bool IsHost() { return NetworkEventManager::Instance()->isServer == 1; }

/// The toss that is acted out on the pitch waits, with time stopped, for each choice on this screen.
void ResumeStagedToss() {
  if (IsStagedToss()) time::SetScale(1);
}

void StartInnings(bool isBatting) { InGameManager::Instance()->OnTossSelected(isBatting, true); }

void AnnounceDecision(bool winnerBats) {
  CommentVariant(winnerBats ? CommentType::ChooseBatting_1 : CommentType::ChooseBowling_1, 3);
}

}  // namespace

TossUI::TossUI() : MatchScreen(UIScreenID::Toss) { onEscape = nullptr; }

void TossUI::OnEnable() {
  // Online the other player may never choose: the back key offers the way out that every other match screen offers.
  onEscape = IsOnlineMatch() ? std::function<void()>(&DefaultUI::ToggleExitPopUp) : nullptr;
  const GameManager& game = *GameManager::Instance();
  const SessionManager* session = SessionManager::Instance();
  ShowFlag(Find("FlagA"), game.teamA);
  ShowFlag(Find("FlagB"), game.teamB);
  WriteText(this, "TeamA", game.GetTeamDisplayName(game.teamA));
  WriteText(this, "TeamB", game.GetTeamDisplayName(game.teamB));

  if (game.gameMode == GameMode::Challenge || game.gameMode == GameMode::DailyChallenge) {
    const Challenge* challenge = CurrentChallenge();
    if (challenge && challenge->IsBattingChallenge()) return PrepareToBat();
    // Put off until this screen has finished opening, for the reason given in PrepareToBat.
    if (challenge) Invoke([] { StartInnings(false); }, 0);
  } else if (session && session->IsSecondSession()) {
    // The sides have not been swapped yet: the team still listed as bowling is the one that bats
    // next.
    if (session->GetCurrentBowlingTeam() == game.teamA) PrepareToBat();
  } else {
    SetStateTo(TossState::ChooseSide);
    if (!IsOnlineMatch()) return;
    // Both players start with Heads and Tails locked under a wait text, and the TOSS event clears
    // it in FollowProtocol.
    NetworkEventManager::Instance()->SetEventState(IsHost() ? NetEvent::SCENELOADED : NetEvent::WAITTOSS);
    SetWaitText(IsHost() ? "PLEASE WAIT YOUR OPPONENT STILL LOADING" : "PLEASE WAIT YOUR OPPONENT IS CHOOSING TOSS");
  }
}

void TossUI::OnFrame() {
  UIScreen::OnFrame();
  if (IsOnlineMatch() && IsOpen()) FollowProtocol();
}

// Polls the shared event instead of being told of a change, so the same event is met again on
// later frames. SetStateTo absorbs the repeats of TOSSSELCTED.
void TossUI::FollowProtocol() {
  const NetworkEventManager& network = *NetworkEventManager::Instance();
  const NetEvent state = network.curentEvent;
  if (state == NetEvent::TOSSSELCTED && !IsHost()) {
    SetStateTo(TossState::Tossing);
  } else if (state == NetEvent::TAPTOCONTINUE || state == NetEvent::WAIT_FOR_TURN) {
    // The side comes from the network and not from a choice made here, so a player who had nothing
    // to decide starts too.
    StartInnings(network.isBatting);
    ResumeStagedToss();
  } else if (state == NetEvent::TOSS) {
    SetWaitText("");
  }
}

void TossUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Heads" || name == "Tails") {
    Call(name == "Heads" ? TossSide::Heads : TossSide::Tails);
  } else if (name == "Batting") {
    ChooseBatting();
  } else if (name == "Bowling") {
    ChooseBowling();
  } else if (name == "Continue") {
    AcceptLoss();
  } else if (name == "ChangeDecission") {
    // The loss turns into a win only when the callback reports the ad as watched. Otherwise the
    // loss panel stays as it was.
    AdManager::Instance()->ShowVideoAd(this, [this](bool watched) {
      if (watched) SetStateTo(TossState::userWon);
    });
    OmbrelAnalytics::Log("change decsion choosen");
  } else if (name == "ChangeDecissionWithCoins") {
    ChangeDecisionWithCoins();
  } else if (name == "Swipe" || name == "Tap") {
    // With this key set, PrepareToBat goes straight to the stored scheme the next time instead of
    // showing the panel.
    SaveManager::SetInt(kControlsChosenKey, 1);
    PickControls(name == "Tap" ? BattingControlsType::Tap : BattingControlsType::Swipe);
  }
}

// ---- What it shows

void TossUI::SetStateTo(TossState state) {
  // The exchange stores the new state and yields the old one. Asking for the present state
  // therefore ends here, which keeps a second TossCoin routine from starting while the first still
  // runs.
  if (std::exchange(currentState, state) == state) return;
  switch (state) {
    case TossState::ChooseSide:
      return ShowPanel("ChooseCoinSide", "Take your pick!");
    case TossState::Tossing:
      ShowPanel("TossCoin", "Please wait!");
      StartRoutine(TossCoin());
      return;
    case TossState::UserLost:
      return ShowLoss();
    case TossState::userWon:
      return ShowPanel("SelectMode", Locale::kTossWon);
    case TossState::None:
      return;
  }
}

// Shows one entry of kPanels and hides the rest. The resting coin gives way to the spinning one
// during the toss, and "Sides" makes room for the choice of controls.
void TossUI::ShowPanel(std::string_view panel, std::string_view message) {
  WriteText(this, "TossResult", message);
  for (std::string_view name : kPanels) ShowChild(this, name, name == panel);
  ShowChild(this, "Sides", panel != "SelectBattingCotrolType");
  ShowChild(this, "CoinAtRest", panel != "TossCoin");
  OmbrelAnalytics::Log("Pellicor", {{"Toss:" + std::string(panel), ""}});
}

// An empty text doubles as the unlock: it hides the line and frees both coin buttons, while any
// other text locks them.
void TossUI::SetWaitText(std::string_view text) {
  SetPressable(Find("Heads"), text.empty());
  SetPressable(Find("Tails"), text.empty());
  WriteText(this, "OppText", text);
  ShowChild(this, "OppText", !text.empty());
}

// Reads computerBats, so that must be drawn before the state changes to UserLost. Online the
// winner is the opponent, so Continue is locked and the innings starts through FollowProtocol.
void TossUI::ShowLoss() {
  const bool isOffline = !IsOnlineMatch();
  const std::string decision = TextUtils::Get(Locale::kAiTossDecision, EnumName(GameManager::Instance()->teamB),
                                              computerBats ? Locale::kAiTossDecisionBat : Locale::kAiTossDecisionBowl);
  ShowPanel("UserLost", isOffline ? TextUtils::Get(Locale::kTossLost, decision) : Locale::kTossLostMp);
  SetPressable(Find("Continue"), isOffline);
  ShowChild(this, "ChangeDecission", isOffline && AdManager::Instance()->IsVideoAdAvailable());
  ShowChild(this, "ChangeDecissionWithCoins",
            isOffline && StoreManager::Instance()->HasEnoughCoins(kChangeDecisionCoins));
}

// ---- The toss

void TossUI::Call(TossSide side) {
  if (IsOnlineMatch()) NetworkEventManager::Instance()->SetTossSelected();
  // Set before the state changes, because the routine started there works out the coin's face from
  // it.
  calledSide = side;
  AudioManager::Instance()->PlayOneShot(Sound::Load("sounds/coin_toss"));
  SetStateTo(TossState::Tossing);
  ResumeStagedToss();
}

// One side alone decides online: the host draws and publishes, while the other player waits for
// the event to move on and then replaces its own draw with the shared result.
Routine TossUI::TossCoin() {
  NetworkEventManager& network = *NetworkEventManager::Instance();
  // The adjustable ratio counts offline only; between two players the odds are even.
  bool userWon = random::Float() < (IsOnlineMatch() ? 0.5f : userWinningRatio);
  if (IsOnlineMatch() && !IsHost()) {
    while (network.curentEvent == NetEvent::TOSSSELCTED) co_await NextFrame();
    userWon = network.isTossVariable;
  } else {
    co_await Seconds(spinDuration);
    if (IsOnlineMatch()) {
      // The result goes in before the event changes, since the other side reads it as soon as
      // TOSSSELCTED is over.
      network.isTossVariable = userWon;
      network.SetEventState(NetEvent::BATBALLWAIT);
    }
  }

  // The face follows from the call and the outcome. Calling Tails and losing gives false == false,
  // so heads and sprite 0; calling Tails and winning gives sprite 1.
  const bool isHeads = userWon == (calledSide == TossSide::Heads);
  if (auto* coin = Find<ui::Image>("CoinAtRest")) coin->texture = coinSprites[isHeads ? 0 : 1];
  // With the default of 0.2, a draw of 0.1 makes the computer bowl and a draw of 0.2 or more makes
  // it bat.
  if (!userWon) computerBats = random::Float() >= chanceOfAIChoosingBowling;
  SetStateTo(userWon ? TossState::userWon : TossState::UserLost);
}

void TossUI::ChangeDecisionWithCoins() {
  // The coins are taken first, and a payment that fails leaves the loss standing.
  if (!StoreManager::Instance()->Spend(kChangeDecisionCoins)) return;
  SetStateTo(TossState::userWon);
}

// ---- The decision

void TossUI::ChooseBatting() {
  if (IsOnlineMatch()) NetworkEventManager::Instance()->SetBattingDecision(true);
  ResumeStagedToss();
  PrepareToBat();
  OmbrelAnalytics::Log("Selected batting");
  AnnounceDecision(true);
}

void TossUI::ChooseBowling() {
  if (IsOnlineMatch()) NetworkEventManager::Instance()->SetBattingDecision(false);
  ResumeStagedToss();
  StartInnings(false);
  OmbrelAnalytics::Log("Selected bowling");
  AnnounceDecision(false);
}

void TossUI::AcceptLoss() {
  ResumeStagedToss();
  // The user gets the opposite of the computer's decision.
  computerBats ? StartInnings(false) : PrepareToBat();
  AnnounceDecision(computerBats);
}

// Offline, a player who has not yet picked a control scheme is sent to that panel, and the innings
// then starts from the Swipe or Tap button instead of here. Online and in the staged toss the
// question is skipped. A stored value other than Tap counts as Swipe.
void TossUI::PrepareToBat() {
  if (!IsOnlineMatch() && !IsStagedToss() && SaveManager::GetInt(kControlsChosenKey) == 0) {
    return ShowPanel("SelectBattingCotrolType", "Choose control type");
  }
  const bool isTap = SaveManager::GetInt(Prefs::kInputControl) == ToInt(BattingControlsType::Tap);
  const BattingControlsType stored = isTap ? BattingControlsType::Tap : BattingControlsType::Swipe;
  if (IsOpen()) return PickControls(stored);
  // The screen manager is still opening this screen, and cannot be asked for the next one before it has finished.
  Invoke([this, stored] { PickControls(stored); }, 0);
}

void TossUI::PickControls(BattingControlsType type) {
  GameManager::Instance()->SetBattingControlType(type);
  StartInnings(true);
}

}  // namespace taviq

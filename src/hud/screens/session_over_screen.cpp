/*
 * Shows the break between two innings, or between two days of a test match, and leads on from it.
 * Offline, the continue button starts the innings in this scene, loads the scene anew for a test
 * innings, or goes on with the next day. Online, it only marks this side as ready, and a check in
 * each frame starts the innings once both sides are. Opening the screen reads the scores first and
 * clears session data afterwards.
 */
#include "hud/screens/session_over_screen.h"

#include <fmt/format.h>

#include "data/save_manager.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/text_utils.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/widgets/list_item.h"
#include "hud/screens/match_exits.h"
#include "hud/screens/toss_ui.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "multiplayer/multiplayer_manager.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

constexpr float kFollowOnDelaySeconds = 1;
constexpr float kSecondLineSeconds = 2.5f;

bool IsTestMatch() { return IsMode(GameMode::TestMatch); }

/// False when only the day of a test match is over.
bool HasInningsEnded() {
  const SessionManager& session = *SessionManager::Instance();
  return session.IsBattingSessionDone() || session.IsBowlingSessionDone();
}

// Reading the line uses up the flag, so a second call names the current day. The counter has
// already moved on when a day is over: at value 2 the line names day value 1 as completed, and
// value 0 stays at 0.
std::string TakeDayLine() {
  const DayType day = TestMatchData::Instance()->day;
  if (!std::exchange(InGameManager::Instance()->isJustDayCompleted, false)) return EnumName(day);
  return EnumName(static_cast<DayType>(std::max(ToInt(day) - 1, 0))) + " " + Locale::kCompleted;
}

void StartNextInnings() {
  InGameManager& match = *InGameManager::Instance();
  const bool userBatsNext = !SessionManager::Instance()->IsUserSideBatting();
  // While the stored value is 0, a player about to bat is sent through the toss screen; otherwise
  // the innings starts directly.
  if (userBatsNext && SaveManager::GetInt(TossUI::kControlsChosenKey) == 0) {
    match.AddScreenToShow(UIScreenID::Toss, true);
    match.ShowNextInGameScreen();
  } else {
    match.OnTossSelected(userBatsNext, true);
  }
}

/// Every innings of a test match has a scene of its own.
void LoadNextTestInnings() {
  // Must be set before the restart, which leaves this scene.
  GameManager::Instance()->isTestMatchContinue = true;
  RestartMatch();
}

}  // namespace

void SessionOverScreen::OnEnable() {
  const GameManager& game = *GameManager::Instance();
  SessionManager& session = *SessionManager::Instance();
  const Nation side = session.GetCurrentBattingTeam();
  const int score = session.GetCurrentBattingTeamScore();

  ShowScorecards();
  ShowFlag(Find("Flag"), side);
  WriteText(
      this, "WinTxt",
      TextUtils::Get(Locale::kTeamRunsScoredInfo, game.GetTeamDisplayName(side), score, session.GetNumberOfOvers()));
  // The side batting next needs one run more than was scored: after 150 the target is 151. A test
  // match shows its day instead.
  WriteText(this, "TargetScoreTxt",
            IsTestMatch() ? TakeDayLine() : fmt::format(" {} : {}", Locale::kTarget, score + 1));
  // Has to follow the texts and scorecards above, which are filled from the session. When only the
  // day is over the innings goes on, so its session is kept.
  if (IsTestMatch() && HasInningsEnded()) SessionManager::ClearLastSession();

  const bool isFriendChallenge = game.gameMode == GameMode::MultiPlayerChallenge;
  ShowChild(this, "CHALLENGE_FRND", isFriendChallenge);
  ShowChild(this, "GO_Continue", !isFriendChallenge);
  // Undoes the lock that the last click on this button left behind.
  SetPressable(Find("GO_Continue"), true);
  // Hidden until `CheckForFollowOn` decides, one second later.
  ShowChild(this, "GO_FollowOn", false);
  Invoke(&SessionOverScreen::CheckForFollowOn, kFollowOnDelaySeconds);

  if (game.gameMode == GameMode::Tournament || game.gameMode == GameMode::Exibition ||
      game.gameMode == GameMode::QuickPlay) {
    StartRoutine(PlayIngEndAudio());
  }
  // Arms the one change of network state that `AgreeOnNextInnings` makes in each break.
  waitForTurnState = IsOnlineMatch();
  if (!IsOnlineMatch()) ShowBreakAdvert();
  session.ResetCurrentOverData();
}

void SessionOverScreen::ShowScorecards() {
  // Both lists are needed; if either is missing, neither card is filled.
  if (!batsmanList || !bowlersList) return;
  InGameManager::Instance()->UpdateSessionBatsmanScreen(*batsmanList);
  InGameManager::Instance()->UpdateSessionBowlerScreen(*bowlersList);
  for (ui::ScrollView* card : Object().GetAllInChildren<ui::ScrollView>()) card->ScrollToStart();
}

void SessionOverScreen::CheckForFollowOn() {
  ShowChild(
      this, "GO_FollowOn",
      IsTestMatch() && SessionManager::Instance()->IsBattingSessionDone() && TestMatchData::Instance()->isFollowON);
}

Routine SessionOverScreen::PlayIngEndAudio() {
  Comment(CommentType::Ing_1, true);
  co_await Seconds(kSecondLineSeconds);
  Comment(CommentType::Ing_2, true);
}

void SessionOverScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "GO_Continue") {
    // Locked at once, so that a second click cannot start another innings. Online,
    // `AgreeOnNextInnings` sets the state again in each frame.
    button.SetInteractable(false);
    Continue();
  } else if (name == "GO_FollowOn") {
    button.SetInteractable(false);
    TestMatchData::Instance()->SetFollowOn();
    LoadNextTestInnings();
  } else if (name == "MAIN_MENU") {
    QuitToMainMenu();
  } else if (name == "CHALLENGE_FRND") {
    const SessionManager& session = *SessionManager::Instance();
    MultiplayerManager::Instance()->ChallengeFriend(GameManager::Instance()->multiPlayerChallengeType,
                                                    session.GetCurrentBattingTeamScore(),
                                                    session.GetNumberOfBallsBowled() / kBallsPerOver);
  }
}

void SessionOverScreen::Continue() {
  if (IsOnlineMatch()) {
    NetworkEventManager& network = *NetworkEventManager::Instance();
    // Only the side that bowled answers by button, and only after the other side has reported. The
    // innings itself starts from the check in `OnFrame`.
    if (network.curentEvent == NetEvent::WAIT_FOR_MY_SESSION_END && network.isOtherSessionOver) {
      network.isMySessionOver = true;
    }
  } else if (!IsTestMatch()) {
    StartNextInnings();
  } else if (HasInningsEnded()) {
    LoadNextTestInnings();
  } else {
    // The day ended in the middle of an innings, so play goes on in the same scene.
    const TestMatchData& test = *TestMatchData::Instance();
    test.PlayTestMatchCommentry(test.day, true);
    InGameManager::Instance()->ShowNextInGameScreen();
  }
}

void SessionOverScreen::OnFrame() {
  UIScreen::OnFrame();
  if (IsOnlineMatch() && IsOpen()) AgreeOnNextInnings();
}

// The side that batted is ready at once. The side that bowled says so with the button, once it has heard that.
void SessionOverScreen::AgreeOnNextInnings() {
  NetworkEventManager& network = *NetworkEventManager::Instance();
  // The flag lets this happen once a break, so a later `WAIT_FOR_TURN` does not send the side back
  // to waiting.
  if (waitForTurnState && network.curentEvent == NetEvent::WAIT_FOR_TURN) {
    network.SetEventState(network.isBatting ? NetEvent::WAIT_FOR_OTHER_SESSION_END : NetEvent::WAIT_FOR_MY_SESSION_END);
    waitForTurnState = false;
  }
  const bool hasBowled = network.curentEvent == NetEvent::WAIT_FOR_MY_SESSION_END;
  const bool hasBatted = network.curentEvent == NetEvent::WAIT_FOR_OTHER_SESSION_END;
  // The button opens for the side that bowled when the other has reported, and closes again once
  // its own answer is given.
  const bool isMyMove = hasBowled && network.isOtherSessionOver && !network.isMySessionOver;
  SetPressable(Find("GO_Continue"), isMyMove || network.curentEvent == NetEvent::TAPTOCONTINUE);
  // Both sides must have reported, whichever of the two roles this one had.
  if (!(hasBowled || hasBatted) || !network.isMySessionOver || !network.isOtherSessionOver) return;

  if (hasBatted) WriteText(this, "GO_Continue", Locale::kWaitingForOpp);
  // The roles swap: a side with `isBatting` set bowls next.
  network.SetBattingDecision(!network.isBatting);
  // If the state stayed as it is, the test above would pass again in the next frame and start the
  // innings twice.
  network.Reset();
  StartNextInnings();
}

}  // namespace taviq

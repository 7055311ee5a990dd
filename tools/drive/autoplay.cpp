/*
 * Plays the user's side of a match by turns: PlayUntil calls Act for the next touch or frame, then
 * Report for the balls that ended meanwhile. In a cricket match WatchBall follows the ball in and
 * out of play, and a listener queues each counted ball for Report. The wicket-keeping game takes
 * its own path through Keep, where ReportCatch polls the ball counter instead. Both paths renew
 * lastProgress, which PlayUntil uses to tell a slow match from a stuck one.
 */
#include "drive/autoplay.h"

#include <array>
#include <nlohmann/json.hpp>

#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/ui_screen_manager.h"
#include "match/in_game_manager.h"
#include "match/records/team_session.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "minigames/keeper_launcher.h"
#include "minigames/keeper_mechanics.h"
#include "minigames/mini_game_ui.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "players/my_player.h"

namespace taviq {
namespace {

// Real time allowed without progress, which is a ball entering or leaving play, or a new count in
// the keeping game.
constexpr float kStuckSeconds = 120;
// Balls that may enter play since the last counted one; the next one, the 61st, fails the run.
constexpr int kMostLessonBalls = 60;
// Least real time between two searches of the screen, since play runs through Act far more often
// than prompts change.
constexpr float kLookSeconds = 0.7f;

/// An online match that cannot go on ends on its exit screen.
constexpr std::array kResultScreens = {UIScreenID::GameOver, UIScreenID::ChallengeComplete,
                                       UIScreenID::ChallengeFriendGameOver, UIScreenID::TaskEndScreen,
                                       UIScreenID::MultiplayerExit};

/// The answers that carry a match on and spend nothing.
constexpr std::array<std::string_view, 12> kAnswers = {
    "AdClose",         "VideoAdFailedClose", "cancelRevive",    "DominatorcancelRevive",
    "PowershotDescOk", "StumpingOk",         "LoftMeterDescOK", "Heads",
    "Continue",        "BatsmanNext",        "BowlerNext",      "GO_Continue"};

/// A briefing's way on is known by one of these words in its name.
bool LeadsOn(const ui::ControlInfo& control) {
  // Any part of the name will do, in either case: "GO_Continue" passes by "continue".
  const std::string name = ToLower(control.name);
  const auto isInName = [&](const char* word) { return Contains(name, word); };
  return dynamic_cast<ui::Button*>(control.control) &&
         std::ranges::any_of(std::array{"play", "start", "next", "continue", "ok", "skip"}, isInName);
}

// Both objects must exist, so callers that have asked may use either without a null check.
bool IsKeeping() { return Launcher::Instance() && MiniGameUI::Instance(); }

/// How long before the grab an expert's take lands, in seconds: a tap takes two frames.
constexpr float kTakeLeadSeconds = 0.08f;

}  // namespace

std::string CatchReport::ToJson() const {
  return nlohmann::ordered_json{{"ball", ball}, {"pressed", pressed}, {"caught", isCaught}, {"catches", catches}}
      .dump();
}

std::string DeliveryReport::ToJson() const {
  // A ball without score details is written with default ones, so every report has the same keys.
  const BallData::ScoringData score = ball.scoreInfo.value_or(BallData::ScoringData{});
  return nlohmann::ordered_json{{"innings", innings},
                                {"user", isUserBatting ? "bat" : "bowl"},
                                {"type", EnumName(ball.ballType)},
                                {"runs", score.playerScored},
                                {"extras", score.extrasScored},
                                {"wicket", EnumName(ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None)},
                                {"total", total},
                                {"wickets", wickets}}
      .dump();
}

bool Autoplay::Play(std::optional<int> balls) {
  // Counting starts from the balls already listed, so a second Play(6) plays six more. Without a
  // number the condition stays false, and the result screen or a failure ends the play.
  const int before = Count(deliveries) + Count(catches);
  return PlayUntil([&] { return balls && Count(deliveries) + Count(catches) - before >= *balls; });
}

bool Autoplay::PlayUntil(const std::function<bool()>& isDone) {
  // Restarted at every call, so time spent between calls does not count as being stuck.
  lastProgress = time::RealNow();
  while (!isDone() && !IsAtResult()) {
    if (time::RealNow() - lastProgress > kStuckSeconds) {
      if (IsKeeping()) return driver.Fail("the keeping game is stuck");
      const InGameManager* match = InGameManager::Instance();
      return driver.Fail(match ? "the match is stuck in " + EnumName(match->CurrentState()) : "no match has begun");
    }
    if (uncountedBalls > kMostLessonBalls) return driver.Fail("balls are bowled, but none of them counts");
    Act();
    Report();
  }
  return true;
}

// The keeping game tells its end by its own state, so the list of result screens is not consulted
// for it.
bool Autoplay::IsAtResult() const {
  if (IsKeeping()) return MiniGameUI::Instance()->CurrentState() == MiniGameUI::UIState::GAME_OVER;
  // A friend's challenge is one innings, whose end offers to send it.
  if (IsMode(GameMode::MultiPlayerChallenge) && driver.Screen() == UIScreenID::SessionOver) return true;
  return Includes(kResultScreens, driver.Screen());
}

// The cases run from the particular to the general and the first that fits answers, so a new mode
// must come before the comparison of team names.
std::string Autoplay::Result() {
  // The free keeping game is won by outlasting every rival, a keeping challenge by its catches.
  if (const Launcher* keeping = IsKeeping() ? Launcher::Instance() : nullptr)
    return (keeping->IsChallenge() ? keeping->IsWon() : keeping->Rank() == 1) ? "won" : "lost";
  // The player who is left in the second innings wins; before it, the match has no result.
  if (UIScreenManager::Instance()->currentScreen == UIScreenID::MultiplayerExit)
    return SessionManager::Instance()->IsSecondSession() ? "won" : "draw";
  if (IsMode(GameMode::TestMatch)) {
    using Condition = WinningCondition;
    const Condition result = TestMatchData::Instance()->result;
    return result == Condition::WON ? "won" : result == Condition::LOST ? "lost" : "draw";
  }
  if (IsMode(GameMode::HitSixer)) {
    const SuperSixesChallenge* challenge = SuperSixesModeManager::Instance()->currentChallenge;
    // With no current challenge the answer is "lost".
    return challenge && challenge->challengeStatus == ChallengeStatus::Completed ? "won" : "lost";
  }
  if (const Challenge* challenge = CurrentChallenge()) {
    return challenge->challengeStatus == ChallengeStatus::Completed ? "won" : "lost";
  }
  const std::string winner = SessionManager::Instance()->GetWinningTeamName();
  if (winner.empty() || IsSpecialMode()) return "draw";
  // The name "DRAW" stands for level scores and gives "tie", while an empty name has already given
  // "draw". Otherwise the user is taken to be teamA.
  return winner == "DRAW" ? "tie" : winner == EnumName(GameManager::Instance()->teamA) ? "won" : "lost";
}

// Tries things in order of urgency and stops at the first that works: prompts and lessons, then
// the strokes, runs and balls of live play. The plain Step at the end lets the game go on when
// there was nothing to do.
void Autoplay::Act() {
  if (IsKeeping()) return Keep();
  const InGameManager* match = InGameManager::Instance();
  const bool isPlaying = match && match->CurrentState() == InGameStateType::IGS_GamePlay;
  if (match) WatchBall();
  if (match && time::RealNow() >= nextWarningLook) {
    // This look has its own clock because the warning can show during live play, when the search
    // for prompts below is skipped. Once seen, it stays noted.
    nextWarningLook = time::RealNow() + kLookSeconds;
    sawPoorConnection = sawPoorConnection || driver.Shows(Locale::kPoorConnection);
  }
  if (match && time::RealNow() >= nextLook &&
      (!isPlaying || time::Scale() == 0 || driver.Screen() != UIScreenID::HUD)) {
    // Reached when play is halted, not yet on, or behind another screen. Setting the time before
    // looking also holds back the idle bowler's tap below, which shares it.
    nextLook = time::RealNow() + kLookSeconds;
    if (AnswerPrompt() || hands.FollowLesson()) return;
  }
  if (isPlaying && time::Scale() > 0) {
    // Live play with an idle bowler may be waiting for an answer or a tap. Between looks control
    // falls through to the hands.
    if (play::Bowler()->CurrentPlayerAction() == PlayerAction::PA_BowlingIdle && time::RealNow() >= nextLook) {
      nextLook = time::RealNow() + kLookSeconds;
      if (!AnswerPrompt()) hands.TapField();
      return;
    }
    // Evaluation stops at the first that acts, so one call does not both bat and bowl.
    if (hands.Bat() || hands.Run() || hands.Bowl()) return;
  }
  driver.Step();
}

void Autoplay::Keep() {
  const Launcher& launcher = *Launcher::Instance();
  // Comes before any press, so that the finished ball is reported with its own button before
  // lastPress is overwritten.
  ReportCatch();
  switch (MiniGameUI::Instance()->CurrentState()) {
    case MiniGameUI::UIState::COMICPANEL:
      hands.TapField();
      return;
    case MiniGameUI::UIState::PAUSE:
      if (driver.CanPress("No")) {
        driver.Press("No");
      } else if (driver.CanPress("Resume")) {
        driver.Press("Resume");
      } else {
        driver.Step();
      }
      return;
    default:
      break;
  }
  // A lesson's ball waits in the air for the one lit button.
  if (launcher.TutState() != Launcher::TutorialState::NONE && time::Scale() == 0) {
    // Indexed by the number of the lesson's state, so the order must follow the enum and its
    // values must stay within 0 to 3.
    constexpr const char* kPrompted[] = {"", "5", "2", "7"};
    const char* button = kPrompted[static_cast<int>(launcher.TutState())];
    if (driver.CanPress(button)) {
      lastPress = button;
      driver.Press(button);
      return;
    }
  }
  const int ball = launcher.keeperMechanics ? launcher.keeperMechanics->NumOfBalls() : 0;
  // Feints, balls already judged and balls not yet in the air get no press.
  const bool isRealFlight = !launcher.IsFakeBallInFlight() && !launcher.IsJudged() && launcher.FlightSeconds() > 0;
  const float grab = launcher.keeperMechanics ? launcher.keeperMechanics->FrameTime() : 0;
  // The press falls in the second half of the flight, yet early enough for the grab. With a flight
  // of 1.2 s and a grab of 0.3 s, that is while between 0.6 and 0.38 s are left. If the grab needs
  // more than half the flight, the window is empty and the ball gets no press.
  if (isRealFlight && launcher.TutState() == Launcher::TutorialState::NONE && pressedForBall != ball &&
      launcher.SecondsLeft() <= launcher.FlightSeconds() / 2 && launcher.SecondsLeft() > grab + kTakeLeadSeconds) {
    // Marked before the press is tried, so each ball gets one choice and one roll of the novice's
    // dice.
    pressedForBall = ball;
    // A novice mistakes one ball in four for its neighbour.
    keeping::KeeperState take = launcher.ValidAction();
    // The wrong take always differs from the valid one: the centre becomes the left, and anything
    // else becomes the centre.
    if (!isExpert && hands.OneIn(4))
      take = take == keeping::KeeperState::CenterMiddle ? keeping::KeeperState::LeftMiddle
                                                        : keeping::KeeperState::CenterMiddle;
    lastPress = std::to_string(keeping::ButtonOf(take));
    if (driver.CanPress(lastPress)) {
      driver.Press(lastPress);
      return;
    }
  }
  driver.Step();
}

// Finds the end of a ball by a change in the counter, so it must be called often enough to see
// each count.
void Autoplay::ReportCatch() {
  const Launcher& launcher = *Launcher::Instance();
  const KeeperMechanincs* keeper = launcher.keeperMechanics.Get();
  if (!keeper || keeper->NumOfBalls() == keeperBalls) return;
  // The first look just takes over the counts, so a game joined at ball 4 reports nothing until
  // ball 5.
  const bool isFirstLook = keeperBalls < 0;
  // Compared before keeperCatches is brought up to date below; afterwards the two would be equal.
  const bool isCaught = keeper->ScoreCount() > keeperCatches;
  keeperBalls = keeper->NumOfBalls();
  keeperCatches = keeper->ScoreCount();
  lastProgress = time::RealNow();
  if (isFirstLook) return;
  // Taking lastPress out leaves it empty, so a next ball without a press is reported as such.
  const CatchReport report{keeperBalls, std::exchange(lastPress, {}), isCaught, keeperCatches};
  catches.push_back(report);
  if (onCatch) onCatch(report);
}

void Autoplay::WatchBall() {
  const bool isInPlay = GameMechanics::Instance()->bowlingBallObj->IsActive();
  // Stores the new state and compares the old, so the rest runs once as the ball enters play and
  // once as it leaves.
  if (std::exchange(wasBallInPlay, isInPlay) == isInPlay) return;
  lastProgress = time::RealNow();
  if (!isInPlay) return hands.NextBall();
  ++uncountedBalls;

  events::AddListener(this, &Autoplay::OnBallCompleted);
  const SessionManager& session = *SessionManager::Instance();
  // The first ball seen takes its innings from the session, so joining a chase starts at 2. From
  // then on each change of batting side adds one, which can count past two.
  if (!battingSide) current.innings = session.IsSecondSession() ? 2 : 1;
  if (battingSide && battingSide != session.BattingSide()) ++current.innings;
  battingSide = session.BattingSide();
  current.isUserBatting = session.IsUserSideBatting();
}

void Autoplay::OnBallCompleted(const BallCompleted& event) {
  // The balls of a lesson do not count.
  if (!GameManager::Instance()->isTutorialActive) unreported.push_back(event.ballData);
}

void Autoplay::Report() {
  // The queue is emptied before the loop, so a ball that completes during a callback waits for the
  // next round instead of disturbing this one.
  for (const BallData& ball : std::exchange(unreported, {})) {
    const SessionManager* session = SessionManager::Instance();
    current.ball = ball;
    current.total = session ? session->GetCurrentBattingTeamScore() : 0;
    current.wickets = session ? session->GetBattingTeamWicketsFallenCount() : 0;
    // A counted ball shows that the lessons are over, so their allowance starts afresh.
    uncountedBalls = 0;
    deliveries.push_back(current);
    if (onDelivery) onDelivery(current);
  }
}

bool Autoplay::AnswerPrompt() {
  std::vector<ui::ControlInfo> offered = ui::Controls();
  // Disabled and covered controls are dropped first, so nothing beneath a dialog is pressed.
  std::erase_if(offered, [](const ui::ControlInfo& control) { return !control.interactable || control.covered; });
  const auto press = [&](std::string_view name) {
    return std::ranges::count(offered, name, &ui::ControlInfo::name) > 0 && driver.Press(name);
  };
  // Tried in the order of the list, stopping at the first press that succeeds.
  if (std::ranges::any_of(kAnswers, press)) return true;

  const UIScreenID screen = driver.Screen();
  if (screen == UIScreenID::Toss) {
    // A coin decides the toss. When that choice is not on offer, the button named after the
    // current batting control is tried.
    return press(hands.OneIn(2) ? "Batting" : "Bowling") ||
           press(EnumName(GameManager::Instance()->BattingControlType()));
  }
  if (screen == UIScreenID::StoryComicPanel) {
    hands.TapField();
    return true;
  }
  // The objectives hold the match for as long as they are open.
  if (screen == UIScreenID::HUD && GameManager::Instance()->IsPaused() && !GameManager::Instance()->isTutorialActive)
    return press("Objectives");
  // During play the search ends here, so that buttons of the HUD are not taken for a way on.
  if (screen == UIScreenID::HUD || screen == UIScreenID::NONE || offered.empty()) return false;
  if (const auto onward = std::ranges::find_if(offered, LeadsOn); onward != offered.end()) return press(onward->name);
  // A selection whose button is still disabled wants a row picked.
  for (const ui::ControlInfo& control : offered) {
    // Each row has one chance in three, so repeated looks pick different rows. If none is drawn, a
    // later look tries again.
    if (!control.scrollView || !hands.OneIn(3)) continue;
    // A tap is given as a share of the screen: 540 on a width of 1080 becomes 0.5.
    driver.Tap(control.touchPoint / Vec2(application::ScreenSize()));
    return true;
  }
  return false;
}

}  // namespace taviq

/*
 * Runs the match as two innings between two TeamSession records, and lets the rest of the game ask
 * how it stands. StartInnings points the batting and bowling sides into that pair; each completed
 * ball is then applied to both records before the HUD and over statistics are refreshed. OnFrame
 * watches for a side whose session has ended and closes the first innings or the match, once for
 * each. An innings can also be played out by a routine that feeds made-up balls through the same
 * events.
 */
#include "match/session_manager.h"

#include <fmt/format.h>

#include "data/player_stats.h"
#include "data/save_manager.h"
#include "delivery/batting/player_loft_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "hud/score/current_over_info_ui.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/records/squads.h"
#include "match/rules/made_up_innings.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

// Caps how much of a test match a single skip may use up.
constexpr int kDaysPlayedOut = 2;
constexpr float kSecondsBeforePlayingOut = 0.5f;
constexpr float kSecondsAfterPlayingOut = 0.2f;
/// The batsmen who come in at these falls of wicket have a line of commentary of their own.
constexpr std::array kWicketsWithOwnIntro = {3, 5, 7};

Ref<SessionManager> instance;

// Takes the role as a pointer to member, so one check serves both batsman and bowler. It is false
// while the players or that role do not exist yet.
bool IsUserPlaying(Ref<MyPlayer> PlayerManagement::*role) {
  const PlayerManagement* players = PlayerManagement::Instance();
  return players && players->*role && !(players->*role)->IsAIPlayer();
}

bool IsMatchOver() {
  const InGameManager* match = InGameManager::Instance();
  return match && match->IsMatchOver();
}

/// A test batsman earns the right to hit in the air by scoring steadily.
void UpdateLoftMeter(const BallData& ball, int strikerID) {
  // A delivery that is not Valid counts as -1, which keeps it apart from a legal ball without
  // runs.
  const int score = ball.ballType == BallType::Valid ? BatRunsOf(ball) : -1;
  // value() requires batting info; OnBallCompleted has already turned away balls that lack it.
  PlayerLoftManager::Instance()->AddToPlayerLoftLevel(ball.battingInfo.value().batsmanID, score);
  HUD* hud = HUD::Instance();
  if (!hud) return;
  const bool isPro = GameManager::Instance()->isTestModePro;
  // These are the balls followed by a show of their own: a four or more, a wicket, or a decision
  // with the third umpire.
  const bool hasPresentation =
      score > 3 || WicketOf(ball) != WicketType::None || InGameManager::Instance()->isGivenToThirdUmpire;
  if (isPro) hud->UpdateLoftMeterSlider(strikerID, !hasPresentation);
  // With nothing to show, the pro meter comes up and the batting UI is left alone. In every other
  // case control goes on to hide the batting UI.
  if (isPro && !hasPresentation) return hud->EnableLoftMeter();
  if (isPro) hud->DisableLoftMeter();
  hud->EnableBattingUI(false);
}

}  // namespace

SessionManager* SessionManager::Instance() { return instance; }

void SessionManager::OnCreate() {
  instance = this;
  GameManager& game = *GameManager::Instance();
  if (IsMode(GameMode::TestMatch) && !IsPlayingContestTask()) {
    TestMatchData& test = *TestMatchData::Instance();
    // A saved innings counts only if a previous match is available. Otherwise the text is empty,
    // and both sides are built anew below.
    const std::string innings = test.IsPreviousMatchAvailable() ? SaveManager::GetString(Prefs::kSession) : "";
    isLastSavedSession = InitSavedSessions(innings);
    if (!isLastSavedSession && !innings.empty()) log::Warn("The saved innings does not read; it is played again");
    // Between innings only the stored match knows which teams these are.
    if (game.isTestMatchContinue) test.LoadMatch();
  }
  // The user's team goes first in the pair; IsUserSideBatting and EndMatch rely on that order. The
  // opponents are picked with the user's eleven known.
  if (!isLastSavedSession) {
    const std::vector<int> userEleven = UserEleven(game.teamA);
    sessions = {TeamSession(game.teamA, userEleven), TeamSession(game.teamB, OpponentEleven(game.teamB, userEleven))};
  }
  // Both listeners are removed in OnDisable; the two lists must match.
  events::AddListener(this, &SessionManager::OnBallCompleted);
  events::AddListener(this, &SessionManager::OnOverCompleted);
  // Any target left from an earlier match is dropped; EndFirstInnings sets the new one.
  game.tartgetScore.reset();
}

void SessionManager::OnDisable() {
  // The match manager is given null in place of over data before this component stops listening.
  Tell(&InGameManager::SetCurrentOverData, nullptr, true);
  events::RemoveListener(this, &SessionManager::OnBallCompleted);
  events::RemoveListener(this, &SessionManager::OnOverCompleted);
}

// ---- How the match stands

TeamSession* SessionManager::Side(SessionType type) const {
  // The side pointers are null until an innings has started, and a type that is neither Batting
  // nor Bowling gives null as well. Callers must check.
  if (type == SessionType::Batting) return battingSide;
  return type == SessionType::Bowling ? bowlingSide : nullptr;
}

int SessionManager::ActiveBatsmanID() const { return battingSide ? battingSide->activeBatsmanID : -1; }

int SessionManager::RunnerBatsmanID() const { return battingSide ? battingSide->runnerBatsmanID : -1; }

int SessionManager::ActiveBowlerID() const { return bowlingSide ? bowlingSide->activebowlerID : -1; }

Nation SessionManager::GetCurrentBattingTeam() const { return battingSide ? battingSide->country : Nation::None; }

Nation SessionManager::GetCurrentBowlingTeam() const { return bowlingSide ? bowlingSide->country : Nation::None; }

// Compares identity, not country, so it also holds when both teams share a nation. It is false
// before the first innings starts.
bool SessionManager::IsUserSideBatting() const { return battingSide == &sessions.front(); }

int SessionManager::GetCurrentBattingTeamScore() const { return battingSide ? battingSide->runsScored : -1; }

// Before an innings this gives 0, whereas the score and the count of balls give -1.
int SessionManager::GetBattingTeamWicketsFallenCount() const { return battingSide ? battingSide->wicketsFallen : 0; }

std::string SessionManager::GetScoreInfo() const {
  return battingSide ? fmt::format("{}/{}", battingSide->runsScored, battingSide->wicketsFallen) : "";
}

std::string SessionManager::GetTotalOversBowled() const { return bowlingSide ? bowlingSide->GetOversBowled() : ""; }

int SessionManager::GetNumberOfBallsBowled() const { return bowlingSide ? bowlingSide->NoOfBallsBowled() : -1; }

int SessionManager::GetRemainingBalls() const {
  if (!bowlingSide) return -1;
  if (IsMode(GameMode::TestMatch)) {
    const TestMatchData& test = *TestMatchData::Instance();
    // For a test match this counts the balls left in the whole match, across all its days, not
    // those of the current innings.
    return (test.oversLimitPerDay * kTestMatchDays - test.totalOversBowledInThisMatch) * kBallsPerOver;
  }
  // With six-ball overs, a match of 5 overs with 13 balls bowled has 30 - 13 = 17 left.
  return GameManager::Instance()->numberOfOvers * kBallsPerOver - bowlingSide->NoOfBallsBowled();
}

// One more than the first innings made: 150 sets a target of 151. Before the second session there
// is no target, and -1 is returned.
int SessionManager::GetTargetScore() const { return IsSecondSession() ? sessonCompletedScore + 1 : -1; }

std::string SessionManager::GetWinningTeamName() const {
  const auto winner = [](int a, int b, Nation ifA, Nation ifB) {
    return a == b ? "DRAW" : EnumName(a > b ? ifA : ifB);
  };
  if (IsMode(GameMode::BattingChallenges)) {
    const int runs = GetCurrentBattingTeamScore();
    // A challenge is judged against its target. Without one the runs are compared with themselves,
    // which gives "DRAW".
    return winner(runs, GameManager::Instance()->tartgetScore.value_or(runs), Nation::India, Nation::Australia);
  }
  // The text stays empty during the first innings. From then on it names the side in front at the
  // moment, even if play goes on.
  if (!IsSecondSession()) return {};
  return winner(sessions[0].runsScored, sessions[1].runsScored, sessions[0].country, sessions[1].country);
}

bool SessionManager::IsBattingSessionDone() const {
  return battingSide && battingSide->IsSessionEnded(SessionType::Batting);
}

bool SessionManager::IsBowlingSessionDone() const {
  return bowlingSide && bowlingSide->IsSessionEnded(SessionType::Bowling);
}

bool SessionManager::IsPlayerBattibgSessionDone(int playerID) const {
  const PlayerSession* player = battingSide ? battingSide->GetPlayerSession(playerID) : nullptr;
  return player && player->IsSessionEnded(SessionType::Batting);
}

bool SessionManager::IsOverCompleted() { return bowlingSide && bowlingSide->IsOverCompleted(); }

PlayerSession* SessionManager::GetPlayerSession(int playerID) const {
  if (!battingSide || !bowlingSide) return nullptr;
  // The batting side is searched first, so an ID present in both teams yields the batsman's
  // record.
  PlayerSession* batsman = battingSide->GetPlayerSession(playerID);
  return batsman ? batsman : bowlingSide->GetPlayerSession(playerID);
}

std::vector<std::string> SessionManager::GetTeamInfo(SessionType type) const {
  if (!Side(type)) return {};
  return type == SessionType::Batting ? battingSide->GetTeamBattingInfo() : bowlingSide->GetTeamBowlingInfo();
}

std::vector<int> SessionManager::GetTeamPlayersList(SessionType type) const {
  return Side(type) ? Side(type)->playerIDs : std::vector<int>();
}

std::vector<int> SessionManager::GetAvailablePlayers(SessionType type) const {
  return Side(type) ? Side(type)->GetAvailablePlayers(type) : std::vector<int>();
}

// ---- Who plays

void SessionManager::SetBattingTeam(Nation nation) { StartInnings(nation == sessions.front().country); }

void SessionManager::StartInnings(bool isUserSideBatting) {
  // The pointers refer to elements of `sessions`, so that pair must not be replaced while an
  // innings is running. Changing innings merely swaps which element is which.
  battingSide = &sessions[isUserSideBatting ? 0 : 1];
  bowlingSide = &sessions[isUserSideBatting ? 1 : 0];
  battingSide->StartInnings(SessionType::Batting, isLastSavedSession);
  bowlingSide->StartInnings(SessionType::Bowling, isLastSavedSession);
  isInitialSession = true;
}

void SessionManager::SetActiveBatsmanIDs(int batsmanID, int runnerID) {
  if (!battingSide) return;
  battingSide->activeBatsmanID = batsmanID;
  battingSide->runnerBatsmanID = runnerID;
  // Called after both IDs are stored, so that the side refreshes with the new pair rather than
  // with one old batsman.
  battingSide->UpdatePlayer();
}

void SessionManager::SetActiveBowlerID(int bowlerID) {
  if (!bowlingSide) return;
  bowlingSide->activebowlerID = bowlerID;
  bowlingSide->UpdatePlayer();
}

void SessionManager::SwapBatsmen() {
  if (battingSide) battingSide->SwapBatsmen();
}

void SessionManager::SetMatchStats(int teamScore, int oversBowled, int wicketsFallen) {
  for (TeamSession& side : sessions) side.SetMatchStats(teamScore, oversBowled, wicketsFallen);
}

void SessionManager::StartSecondSession() {
  // Arms OnFrame again. Until this is cleared, no further end of an innings is noticed.
  isSessionEnded = false;
  isSessionCompletedByWatchingVideo = false;
  ForgetOver();
}

void SessionManager::ForceEndSession() {
  if (battingSide) battingSide->EndSession(SessionType::Batting, true);
  if (bowlingSide) bowlingSide->EndSession(SessionType::Bowling, true);
}

void SessionManager::ResetAllTeamPlayerSessions() {
  for (TeamSession& side : sessions) side.ResetAllSessions();
}

// ---- Ball by ball

void SessionManager::OnBallCompleted(const BallCompleted& event) {
  const BallData& ball = event.ballData;
  // Tutorial balls leave no trace in the records. The code below reads the batting info without
  // checking again.
  if (GameManager::Instance()->isTutorialActive || !ball.battingInfo || !ball.scoreInfo) return;

  // Both records take the ball, each for its own part, before the score is read for the HUD.
  for (TeamSession& side : sessions) side.OnBallCompleted(ball);
  if (IsMode(GameMode::TestMatch)) {
    // The side's striker is read after the ball has been applied, so it may differ from the
    // batsman who faced it, whose ID is in the ball.
    if (IsUserSideBatting()) UpdateLoftMeter(ball, ActiveBatsmanID());
    // Behind the over's event, so that the match is saved with the over counted and the ends changed.
    events::Queue(TestMatchBallEvent());
  }

  Tell(&InGameManager::SetCurrentOverData, &ball, false);
  currentOverInfo.push_back(OverText(ball));
  Tell(&CurrentOverInfoUI::ShowBallData, currentOverInfo.back());
  RefreshHUD();
  // Add reports a completed hat-trick, and it is told whether the user is bowling.
  if (overWatch.Add(ball, IsUserPlaying(&PlayerManagement::bowler))) CelebrateHatTrick();
}

void SessionManager::CelebrateHatTrick() {
  Comment(CommentType::HATTRICK, true);
  ++PlayerStats::Instance()->totalNoOfHatTrickWickets;
  PlayerStats::Instance()->SaveUserDetails();
  PluginController::CallAchivementID(AchievementNames::Three_is_a_treat);
}

void SessionManager::OnOverCompleted(const OverCompletedEvent&) {
  // Only one achievement can come from an over: six sixes if the user bats, otherwise a wicket
  // maiden. Both must be judged before ForgetOver restarts the watch.
  if (IsUserPlaying(&PlayerManagement::batsman)) {
    if (overWatch.IsSixSixes()) PluginController::CallAchivementID(AchievementNames::Six_sixes);
  } else if (overWatch.IsWicketMaiden()) {
    PluginController::CallAchivementID(AchievementNames::Maiden_Wicket);
  }
  ForgetOver();
}

void SessionManager::ForgetOver() {
  // The over is held in three places: the texts with their display, the over watch and the match
  // manager. All three have to be emptied together, or the next over would begin with old balls.
  ResetCurrentOverData();
  overWatch.StartOver();
  Tell(&InGameManager::SetCurrentOverData, nullptr, true);
}

void SessionManager::ResetCurrentOverData() {
  currentOverInfo.clear();
  Tell(&CurrentOverInfoUI::Reset);
}

void SessionManager::RefreshHUD() {
  if (HUD* hud = HUD::Instance()) {
    hud->UpdateOversInfo(GetTotalOversBowled());
    hud->UpdateScoreInfo(GetCurrentBattingTeam(), GetScoreInfo());
  }
  GameMechanics* mechanics = GameMechanics::Instance();
  if (!mechanics || !battingSide) return;
  // The position in the list picks the line: the third wicket gives 0, the fifth 1 and the seventh
  // 2. At other counts the flag goes false and the old number stays, so the flag has to be read
  // first.
  const int intro = IndexOf(kWicketsWithOwnIntro, battingSide->wicketsFallen);
  mechanics->playbatmanspecificintro = intro >= 0;
  if (intro >= 0) mechanics->intro = intro;
}

// ---- The end of an innings

void SessionManager::OnFrame() {
  // Setting isSessionEnded also shuts out the other side in the same pass, so an innings in which
  // both sides end at once is counted once.
  for (const TeamSession& side : sessions) {
    if (isSessionEnded || !side.IsTeamSessionEnded()) continue;
    isSessionEnded = true;
    // The count before the increment chooses the branch: 0 closes the first innings, anything
    // later the match.
    if (sessionCount++ == 0) {
      EndFirstInnings();
    } else {
      EndMatch();
    }
  }
}

void SessionManager::EndFirstInnings() {
  // Stored first, because GetTargetScore adds one to this value for the target set below.
  sessonCompletedScore = battingSide->runsScored;
  isInitialSession = true;
  GameManager::Instance()->tartgetScore = GetTargetScore();

  // These modes have no reply by the other side, so the end of the innings completes the challenge
  // instead of announcing a change of sides.
  if (IsScriptedMode() || IsMode(GameMode::Challenge, GameMode::Dominator)) {
    if (Challenge* challenge = CurrentChallenge()) challenge->FinishChallenge();
  } else if (IsMode(GameMode::HitSixer)) {
    if (SuperSixesChallenge* challenge = SuperSixesModeManager::Instance()->currentChallenge)
      challenge->FinishChallenge();
  } else {
    // A test match ends the session of both teams here, not only of the one that was found to be
    // finished.
    if (IsMode(GameMode::TestMatch)) ForceEndSession();
    events::Queue(TeamSessionComplete());
  }
}

void SessionManager::EndMatch() {
  // Tournaments need a winner, so a tie names the user's side; it earns no win.
  const int lead = sessions[0].runsScored - sessions[1].runsScored;
  // At level scores the lead is 0, so the first side is taken as the winner here while the check
  // for a credited win fails.
  const TeamSession& winner = sessions[lead >= 0 ? 0 : 1];
  const TeamSession& loser = sessions[lead >= 0 ? 1 : 0];
  MatchCompletedEvent result;
  result.winningTeam = winner.country;
  result.winnerScore = winner.runsScored;
  result.winnerWicketsCount = winner.wicketsFallen;
  result.winnersBallsPlayed = winner.ballsFaced;
  result.loosingTeam = loser.country;
  result.looserScore = loser.runsScored;
  result.looserWicketsCount = loser.wicketsFallen;
  result.looserBallsPlayed = loser.ballsFaced;
  events::Queue(result);

  if (lead > 0) CreditWin();
  // Saved after any result, so figures gathered in a defeat or a tie are kept too.
  PlayerStats::Instance()->SaveUserDetails();
}

void SessionManager::CreditWin() {
  PlayerStats& career = *PlayerStats::Instance();
  if (IsMode(GameMode::Tournament) && WorldCup::Instance()->currentState == TournamentStage::Finals) {
    ++career.totalNoOfTournamentCupWins;
  }
  // The total is raised before it is sent, so the leaderboard receives the count with this win
  // included.
  PluginController::CallLeaderBoardID(LeaderboardNames::Wins, ++career.totalNoOfWins);
  PluginController::CallAchivementID(AchievementNames::Immortality, true);
}

// ---- Playing an innings out

void SessionManager::CompleteCurrentSession(bool byWatchingVideo) {
  isSessionCompletedByWatchingVideo = byWatchingVideo;
  // A second request while the routine runs only updates the flag above. Two routines at once
  // would both feed balls into the same innings.
  if (!isAutoSessionInProgress && battingSide) StartRoutine(CompleteSession());
}

// Plays the current innings out, one made-up ball a frame, behind a panel and with the game
// paused. The balls go out as ordinary BallCompleted events, so scores, overs and the end of the
// innings follow the same path as in real play. Afterwards the delivery is set back to its
// beginning.
Routine SessionManager::CompleteSession() {
  const bool isTest = IsMode(GameMode::TestMatch);
  // Fixed once at the start, since the remaining balls shrink as the made-up ones are counted. In
  // a test match two days' overs are the most: at 10 overs a day and six balls an over, 120 balls.
  int ballsLeft = GetRemainingBalls();
  if (isTest)
    ballsLeft = std::min(ballsLeft, TestMatchData::Instance()->oversLimitPerDay * kDaysPlayedOut * kBallsPerOver);
  Tell(&GameMechanics::ResetPlayerStates);
  // Raised before the first wait, so that a request during the delay finds it set.
  isAutoSessionInProgress = true;
  co_await Seconds(kSecondsBeforePlayingOut);

  GameManager::Instance()->Pause(true);
  Tell(&HUD::EnableFreeHIT, false);
  Tell(&HUD::EnableAutoCompletePanel, true);
  // Gives the panel a frame to appear before the balls start.
  co_await EndOfFrame();

  const int ballsPerWicket = BallsPerMadeUpWicket(ballsLeft, battingSide->wicketsFallen);
  // One pass beyond the balls left is allowed, but it brings no wicket. With 30 balls left and a
  // spacing of 6, wickets fall at 6, 12, 18, 24 and 30, and ball 31 is only runs. The loop usually
  // ends earlier, once OnFrame has marked the innings as ended.
  for (int ball = 1; ball <= ballsLeft + 1 && !isSessionEnded && !IsMatchOver(); ++ball) {
    const bool isWicket = ball % ballsPerWicket == 0 && ball <= ballsLeft;
    events::Queue(BallCompleted{MadeUpBall(*battingSide, *bowlingSide, isWicket)});
    // The queued ball needs this frame to be handled. Without the wait the next ball would be made
    // from the old striker and bowler, and an ended innings would go unnoticed.
    co_await EndOfFrame();
    for (TeamSession& side : sessions) side.UpdatePlayer();
  }
  // A test innings can outlast the balls allotted to it. It is then declared, which ends the
  // session for both sides.
  if (isTest && !isSessionEnded && !IsMatchOver()) {
    isInningsDeclared = true;
    ForceEndSession();
    events::Queue(TeamSessionComplete());
  }

  if (const CameraManager* cameras = CameraManager::Instance()) cameras->currentCamera->HoldAnimator(true);
  if (GameMechanics* mechanics = GameMechanics::Instance()) {
    // Drops the last delivery and returns the bowler to his mark, so that play resumes with the
    // choice of direction.
    mechanics->ballData = nullptr;
    mechanics->SetToDirectionSelection();
    mechanics->ballMovementScriptObj->BowlerBackToBowlingMark();
  }
  GameManager::Instance()->Pause(false);
  co_await Seconds(kSecondsAfterPlayingOut);
  // Lowered only after the closing delay, so a new request cannot start while this one is still
  // finishing.
  isAutoSessionInProgress = false;
  Tell(&HUD::EnableAutoCompletePanel, false);
}

}  // namespace taviq

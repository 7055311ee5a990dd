/*
 * Runs a match around its deliveries: a state machine, updated each frame, decides what is
 * presented, and a queue of screens waits for the IGS_UI state. Listeners for overs, wickets,
 * innings, days and results fill or clear that queue and pick the next players, while
 * ResetToDefaults closes a ball and hands over to the celebration state. Screens report back
 * through the selection methods, which store the choice and move the queue on. OnCreate must
 * register the states before StopLoading enters the first one.
 */
#include "match/in_game_manager.h"

#include "contests/custom_scores.h"
#include "data/data_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/hud.h"
#include "hud/score/current_over_info_ui.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/commentator.h"
#include "match/innings_setup.h"
#include "match/match_context.h"
#include "match/match_ending.h"
#include "match/player_lists.h"
#include "match/session_manager.h"
#include "match/states/after_ball_states.h"
#include "match/states/opening_states.h"
#include "match/states/play_states.h"
#include "match/states/replay_state.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge.h"
#include "modes/tournament/world_cup.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "services/ad_manager.h"
#include "services/ombrel_analytics.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

using State = InGameStateType;

constexpr float kSecondsToFirstState = 0.1f;
constexpr float kSecondsToInningsCard = 0.2f;
constexpr float kSecondsBetweenImpressions = 60;
constexpr int kOversBeforeFirstAdvert = 2;

Ref<InGameManager> instance;

SessionManager& Sessions() { return *SessionManager::Instance(); }

// In a test match only a fresh start has a toss: when a previous match is available this returns
// false, and StopLoading begins with IGS_Initial.
bool IsTossActedOut() {
  if (Edition() != GameType::Pendro) return false;
  if (IsMode(GameMode::TestMatch)) return !TestMatchData::Instance()->IsPreviousMatchAvailable();
  return IsMode(GameMode::Exibition, GameMode::MultiPlayer);
}

bool IsShowing(UIScreenID screen) {
  const UIScreenManager* screens = UIScreenManager::Instance();
  return screens && screens->currentScreen == screen;
}

// An unknown bowler sets the style to None instead of leaving the previous bowler's style in
// force.
void BowlInStyleOf(int bowlerID) {
  const PlayerData* bowler = DataManager::Instance()->GetPlayerData(bowlerID);
  Tell(&GameMechanics::SetBowlingParameters, bowler ? bowler->bowlingStyle : BowlingStyle::None);
}

/// Starts a batsman who is new to the crease on `runs`. False for one who is already in, or out.
bool SendIn(int playerID, int runs) {
  TeamSession* side = Sessions().BattingSide();
  PlayerSession* batsman = side ? side->GetPlayerSession(playerID) : nullptr;
  if (!batsman || !batsman->IsSessionAvailable(SessionType::Batting)) return false;
  batsman->runsScored = runs;
  // The division rounds down before one is added, so the target lies strictly above the score. If
  // kRunsPerMilestone were 50, 73 runs would give (1 + 1) * 50 = 100, and exactly 50 would give
  // 100 too.
  batsman->nextTarget = (runs / kRunsPerMilestone + 1) * kRunsPerMilestone;
  return true;
}

}  // namespace

InGameManager* InGameManager::Instance() { return instance; }

int InGameManager::UpdateOrder() const { return SessionManager::kUpdateOrder + 1; }

void InGameManager::OnCreate() {
  instance = this;
  battingControlType = GameManager::Instance()->BattingControlType();
  TutorialManager::Instance();
  SetUpClock();
  contestScores = Object().Get<CustomScores>();

  // SkipButton casts the states it ends to MatchState, and ShowNextInGameScreen casts the current
  // state to IGS_UI, so the classes registered here must keep matching their identifiers.
  inGameMachine.AddState<IGS_Initial>(*this);
  inGameMachine.AddState<IGS_StadiumIntro>(*this);
  inGameMachine.AddState<IGS_Toss>(*this);
  inGameMachine.AddState<IGS_GamePlay>(*this);
  inGameMachine.AddState<IGS_Umpire>(*this);
  inGameMachine.AddState<IGS_UI>(*this);
  inGameMachine.AddState<IGS_CutScene>(*this);
  inGameMachine.AddState<IGS_Cheerleaders>(*this);
  inGameMachine.AddState<IGS_PlayerExit>(*this);
  inGameMachine.AddState<IGS_ThirdUmpire>(*this);
  inGameMachine.AddState<IGS_FielderCelebrations>(*this);
  inGameMachine.AddState<IGS_PlayerIntro>(*this);
  inGameMachine.AddState<IGS_Replay>(*this);
}

void InGameManager::OnStart() {
  events::AddListener(this, &InGameManager::OnOverComplete);
  events::AddListener(this, &InGameManager::OnMatchComplete);
  events::AddListener(this, &InGameManager::OnPlayerOut);
  events::AddListener(this, &InGameManager::OnTeamSessionComplete);
  events::AddListener(this, &InGameManager::OnTestDayComplete);
  Invoke(&InGameManager::StopLoading, kSecondsToFirstState);
  time::SetScale(1);

  Tell(&MatchMaker::ResetPreviousInvitations);
  if (IsMode(GameMode::Exibition)) AdManager::Instance()->ShowInterstitial();
  OmbrelAnalytics::Log("Match Started " + EnumName(CurrentMode()));
  OmbrelAnalytics::Log("Pellicor", {{"Number of Matches", ""}});
  InvokeRepeating(&InGameManager::SendAnalyticsImpressionCount, kSecondsBetweenImpressions, kSecondsBetweenImpressions);
}

void InGameManager::StopLoading() {
  SetStateTo(IsTossActedOut() ? State::IGS_Toss : State::IGS_Initial);
  GameManager::Instance()->SetGameState(GameManager::GameState::InGame);
}

// The reported 60 equals kSecondsBetweenImpressions but is written out separately; changing the
// interval does not change it.
void InGameManager::SendAnalyticsImpressionCount() { OmbrelAnalytics::Log("Pellicor", {{"In Game", "60"}}); }

void InGameManager::OnFrame() {
  inGameMachine.Update();
  if (IsOnlineMatch()) WatchConnection();
  if (startTimer && elapsedTime > 0) UpdateTimer();
}

void InGameManager::WatchConnection() {
  NetworkEventManager& network = *NetworkEventManager::Instance();
  // An opponent who gives up says so: the match ends at once, not once his silence runs out.
  const bool isDown = network.curentEvent == NetEvent::DISCONNECTED || network.opponentEvent == NetEvent::NONE ||
                      network.opponentEvent == NetEvent::DISCONNECTED || network.isOpponentQuit;
  // This runs every frame, so isConnectionLost keeps the client from being stopped and the exit
  // screen from being opened again. Behind the game over screen a lost connection is ignored.
  if (!isDown || isConnectionLost || IsShowing(UIScreenID::GameOver)) return;
  isConnectionLost = true;
  log::Info("[Match] The match is over: {} here, {} there{}", EnumName(network.curentEvent),
            EnumName(network.opponentEvent), network.isOpponentQuit ? ", given up" : "");
  network.StopClient(true);
  OpenScreen(UIScreenID::MultiplayerExit, true);
}

// ---- States

InGameStateType InGameManager::CurrentState() const { return inGameMachine.StateID<State>(); }

void InGameManager::SetStateTo(InGameStateType state) { inGameMachine.ChangeState(state); }

void InGameManager::GotoPrevState() { SetStateTo(inGameMachine.PreviousState<State>()); }

void InGameManager::SkipButton() {
  // One press may end several, when one of them leads straight to a later one.
  for (State state : {State::IGS_Umpire, State::IGS_Cheerleaders, State::IGS_FielderCelebrations,
                      State::IGS_ThirdUmpire, State::IGS_Intro, State::IGS_Replay}) {
    // The state is read anew on each pass, but the list is walked once: an umpire's signal that
    // leads to a replay ends both, while a replay that leads to a signal leaves the signal
    // running.
    if (CurrentState() == state) static_cast<MatchState*>(inGameMachine.CurrentState())->Skip();
  }
}

void InGameManager::ResetToDefaults(bool isImmediate) { StartRoutine(EndBall(isImmediate)); }

Routine InGameManager::EndBall(bool isImmediate) {
  // By default the rest of the frame runs first, so the checks below see the state and result it
  // leaves behind.
  if (!isImmediate) co_await EndOfFrame();
  // A ball that was still in the air when the clock ran out must not open the result a second time.
  if (IsMatchOver() && CurrentState() != State::IGS_GamePlay) co_return;
  CancelInvoke(&InGameManager::SetRunoutCamera);
  Tell(&CameraManager::SetFollowBall, nullptr);
  // Lets OnMatchComplete build a tournament result again; within one ball only the first event
  // does.
  onMatchComplateFlag = false;
  Tell(&HUD::EnableRunButton, false);
  if (CurrentState() != State::IGS_UI) SetStateTo(State::IGS_FielderCelebrations);
}

void InGameManager::CheckForPlayerIntroState() {
  // The camera's cue can fall in the frame of a pause, and the cards would take the pause screen's place.
  constexpr float kSoonSeconds = 0.01f;
  if (IsShowing(UIScreenID::PauseMenu)) {
    Invoke(&InGameManager::CheckForPlayerIntroState, kSoonSeconds);
    return;
  }
  // The flag is read here but not cleared. Whichever way this test goes, the batsmen's statistics
  // on the HUD are closed afterwards.
  if (isPlayerStatsStateNeeded && Sessions().IsUserSideBatting() && CurrentState() == State::IGS_GamePlay) {
    SetStateTo(State::IGS_Player_Intro);
  }
  Tell(&HUD::EnableBatsmenOutIntroStats, false, -1);
}

// ---- Who plays

void InGameManager::OnTossSelected(bool isBatting, bool disablePrevScreen) {
  // A negative striker or bowler ID means nobody has been chosen yet, and the matching selection
  // screen is queued instead.
  const Openers openers = PrepareInnings(isBatting);
  isBowling = !isBatting;
  if (openers.strikerID >= 0) {
    // Calls SelectBatsmen, and SelectBowler below, because OnBatsmanSelected and OnBowlerSelected
    // would each move the screen queue on; the toss does that once, at the end.
    SelectBatsmen(openers.strikerID, openers.runnerID, openers.strikerRuns, openers.runnerRuns);
  } else {
    Tell(&PlayerManagement::AssignBatsmanProperties);
    AddScreenToShow(UIScreenID::ScoreCard, true);
  }
  if (openers.bowlerID >= 0) {
    SelectBowler(openers.bowlerID);
  } else {
    AddScreenToShow(UIScreenID::BowlerSelection, disablePrevScreen);
  }
  // ShowNextInGameScreen does nothing outside IGS_UI, so an online user who bats is put into that
  // state here.
  if (isBatting && IsOnlineMatch() && CurrentState() != State::IGS_UI) {
    SetStateTo(State::IGS_UI);
  } else {
    ShowNextInGameScreen();
  }
  BeginInnings(isBatting);
}

void InGameManager::OnBatsmanSelected(int batsmanID, int runnerID, int playerScore, int runnerScore) {
  SelectBatsmen(batsmanID, runnerID, playerScore, runnerScore);
  ShowNextInGameScreen();
}

void InGameManager::SelectBatsmen(int batsmanID, int runnerID, int playerScore, int runnerScore) {
  // SendIn has to run for both men in every mode, as it also sets their runs and next target; the
  // line below only drops the introductions. Two new batsmen give 1 | 2 = 3, a new striker joining
  // a settled runner gives 1.
  isShowPlayerIntro =
      (SendIn(batsmanID, playerScore) ? kIntroduceStriker : 0) | (SendIn(runnerID, runnerScore) ? kIntroduceRunner : 0);
  if (IsOnlineMatch() || !Sessions().IsUserSideBatting()) isShowPlayerIntro = 0;
  Sessions().SetActiveBatsmanIDs(batsmanID, runnerID);
  Tell(&PlayerManagement::AssignBatsmanProperties);
}

void InGameManager::OnBowlerSelected(int bowlerID) {
  SelectBowler(bowlerID);
  ShowNextInGameScreen();
}

void InGameManager::SelectBowler(int bowlerID) {
  Sessions().SetActiveBowlerID(bowlerID);
  Tell(&PlayerManagement::AssignBowlingProperties);
  BowlInStyleOf(bowlerID);
}

int InGameManager::ValidateBatsman(int playerID) const {
  return Sessions().IsPlayerBattibgSessionDone(playerID) ? -1 : playerID;
}

void InGameManager::UpdateJersey() {
  PlayerManagement& players = *PlayerManagement::Instance();
  // Saved before EnableBatsmanAI overwrites it. With a human batsman and an AI bowler, the batsman
  // becomes AI and the bowler human.
  const bool wasBatsmanAI = players.batsman->IsAIPlayer();
  players.EnableBatsmanAI(players.bowler->IsAIPlayer());
  players.EnableBowlerAI(wasBatsmanAI);
  Tell(&CurrentOverInfoUI::Reset);
}

// Swaps nothing: AI control goes off for both, whatever it was. UpdateJersey does the exchange.
void InGameManager::ToggleBattingAndBowling() {
  Tell(&PlayerManagement::EnableBowlerAI, false);
  Tell(&PlayerManagement::EnableBatsmanAI, false);
}

int InGameManager::PickRandomBatsmanFromAnyNation(Nation nation) const {
  GameManager& game = *GameManager::Instance();
  const DataManager& data = *DataManager::Instance();
  // One side is drawn before the filter. If it has no three-star batsman the result is -1; no
  // second side is tried.
  if (nation == Nation::None) nation = game.GetRandomTeam();
  std::vector<const PlayerData*> stars = data.GetPlayersData(data.GetPlayerIDsInTeam(nation, false));
  std::erase_if(stars, [&](const PlayerData* player) {
    const bool bats = player->playerType == PlayerType::BatsMan || player->playerType == PlayerType::AllRounder;
    return !bats || game.GetStarsByRating(player->battingParam1) != ToInt(StarType::ThreeStar);
  });
  return stars.empty() ? -1 : random::Pick(stars)->id;
}

// ---- Screens

void InGameManager::AddScreenToShow(UIScreenID screen, bool disablePrevScreen) {
  screensToDisplay.Add(screen, disablePrevScreen, IsMode(GameMode::TestMatch));
}

void InGameManager::ShowNextInGameScreen() {
  if (CurrentState() == State::IGS_UI) static_cast<IGS_UI*>(inGameMachine.CurrentState())->Next();
}

// Acts as soon as it is called; the delay comes from the Invoke in OnTeamSessionComplete. An empty
// queue counts as not shown, so IGS_UI is entered then too.
void InGameManager::SwitchStateInNextFrame() {
  const bool isAlreadyShown = !screensToDisplay.Empty() && IsShowing(screensToDisplay.Entries().front().screen);
  if (!isAlreadyShown) SetStateTo(State::IGS_UI);
}

void InGameManager::CheckTournamentEnd() {
  GameManager& game = *GameManager::Instance();
  if (WorldCup::Instance()->IsUserInWorldCup()) return game.LoadLevel(game.GetRandomStadium());
  // This also makes IsMatchOver() true, which halts the clock in UpdateTimer and keeps
  // OnTeamSessionComplete from queuing an innings card.
  gameCompleteType = GameCompleteType::TournamentKnockOut;
  OpenScreen(UIScreenID::GameOver, true);
}

void InGameManager::UpdateBowlerSelectionScreen(ListItem& list) {
  FillBowlerChoice(list);
  // Counts finished overs only: with six-ball overs, 11 balls give 1 and no advert, 12 give 2 and
  // possibly the first. Once the overs equal numberOfOvers, no advert is shown.
  const int overs = Sessions().GetNumberOfBallsBowled() / kBallsPerOver;
  const bool hasAdverts = !IsScriptedMode() && !IsMode(GameMode::TestMatch, GameMode::MultiPlayer);
  if (hasAdverts && overs >= kOversBeforeFirstAdvert && overs != GameManager::Instance()->numberOfOvers &&
      !Sessions().isSessionCompletedByWatchingVideo) {
    AdManager::Instance()->ShowInterstitial();
  }
}

void InGameManager::UpdateBatsmanSelectionScreen(ListItem& list) {
  // The exchange returns the old flag while setting it, so the first list drawn gets true and
  // later ones get false.
  FillBattingList(list, !std::exchange(captainIcon, true));
}

void InGameManager::UpdateSessionBowlerScreen(ListItem& list) { FillBowlingCard(list); }

// ---- The ball and the over

bool InGameManager::IsNoBall(float chance) {
  return !IsScriptedMode() && !IsMode(GameMode::Challenge) && random::Float() < chance;
}

void InGameManager::SetCurrentOverData(const BallData* ball, bool reset) {
  // The whole && chain is the condition. Balls worth 6, 6, 1 and 6 give 1, 2, 0 and 1; a null ball
  // or a reset gives 0.
  sixesInARow = !reset && ball && BatRunsOf(*ball) == 6 ? sixesInARow + 1 : 0;
}

int InGameManager::GetConsecutiveSixesCount() const {
  const GameMechanics* mechanics = GameMechanics::Instance();
  // Two recorded sixes and one in the air give 3. A ball already recorded must no longer set
  // isGoingForSIX, or it counts twice.
  return sixesInARow + (mechanics && mechanics->isGoingForSIX ? 1 : 0);
}

void InGameManager::SetFielderCelebrationCamera() {
  // Looked up once and kept, because SetParent below hangs the holder on the catcher, away from
  // the camera manager's object.
  if (!celebrationCamHolder) celebrationCamHolder = CameraManager::Instance()->Object().Find("CelebCamHolder");
  const MyPlayer* catcher = PlayerManagement::Instance()->selectedPlayer;
  if (!celebrationCamHolder || !catcher) return;
  celebrationCamHolder->SetParent(&catcher->Object());
  celebrationCamHolder->Get<Animator>()->SetEnabled(true);
}

void InGameManager::SetCameraToRunout(float waitSeconds) {
  CancelAllInvokes();
  if (Edition() != GameType::Pendro) Invoke(&InGameManager::SetRunoutCamera, waitSeconds);
}

void InGameManager::SetRunoutCamera() {
  const PlayerAction bowling = PlayerManagement::Instance()->bowler->CurrentPlayerAction();
  // A cue that falls due when the bowler is idle or has just spawned is dropped, leaving the
  // camera alone.
  if (bowling == PlayerAction::PA_BowlingIdle || bowling == PlayerAction::PA_Spawned) return;
  Tell(&CameraManager::SetCamStateTo, CameraStates::Runout);
}

Commentator* InGameManager::CommentatorVO() const { return Object().Get<Commentator>(); }

// ---- What the innings records announce

void InGameManager::OnOverComplete(const OverCompletedEvent& event) {
  if (IsSpecialMode()) return;
  numSixesInThisOver = 0;
  // When the innings ended with this over, the batsmen do not swap and no next bowler is chosen.
  if (event.isTeamSessoionCompleted) return;

  SessionManager& sessions = Sessions();
  sessions.SwapBatsmen();
  if (IsMode(GameMode::TestMatch) && GameManager::Instance()->isTestModePro && sessions.IsUserSideBatting()) {
    Tell(&HUD::UpdateLoftMeterSlider, sessions.ActiveBatsmanID(), true);
  }
  if (!IsScriptedMode() && !IsOnlineMatch()) return AddScreenToShow(UIScreenID::BowlerSelection, true);
  Tell(&HUD::ShowStoryModeOverComplete);
  if (IsScriptedMode()) return BowlInStyleOf(sessions.ActiveBowlerID());  // The side has chosen him by itself.
  // Online no screen asks for a bowler: the side picks by default, and his ID is read only
  // afterwards.
  sessions.BowlingSide()->SetDefaultPlayers();
  SelectBowler(sessions.ActiveBowlerID());
}

void InGameManager::OnPlayerOut(const PlayerOutEvent&) {
  if (IsSpecialMode() || IsScriptedMode()) return;
  if (!IsOnlineMatch()) return AddScreenToShow(UIScreenID::ScoreCard, true);
  // Online the next batsman is taken from the session without a screen. Both scores default to 0,
  // which does not wipe the runs of the man still in, since SendIn refuses anyone already at the
  // crease.
  OnBatsmanSelected(Sessions().ActiveBatsmanID(), Sessions().RunnerBatsmanID());
}

void InGameManager::OnTeamSessionComplete(const TeamSessionComplete&) {
  if (IsMatchOver()) return;
  ClearScreens();
  AddScreenToShow(UIScreenID::SessionOver, true);
  if (IsOnlineMatch()) SetStateTo(State::IGS_Umpire);
  if (IsMode(GameMode::TestMatch)) Invoke(&InGameManager::SwitchStateInNextFrame, kSecondsToInningsCard);
}

void InGameManager::OnTestDayComplete(const TestDayComplete&) {
  isJustDayCompleted = true;
  screensToDisplay.AddDayCard();
}

void InGameManager::OnMatchComplete(const MatchCompletedEvent& event) {
  numSixesInThisOver = 0;
  ClearScreens();
  // Without an ending the match is not marked as over, although the queued screens have already
  // been cleared.
  const std::optional<MatchEnding> ending = CloseMatchOfMode();
  if (!ending) return;
  isMatchCompleted = true;
  if (ending->type != GameCompleteType::None) gameCompleteType = ending->type;
  if (ending->screen != UIScreenID::NONE) AddScreenToShow(ending->screen, true);
  if (ending->interruptsPlay) SetStateTo(State::IGS_Umpire);

  // The exchange is reached only in a tournament and lets one event through until EndBall clears
  // the flag, so a second event during the same ball keeps the first result.
  if (IsMode(GameMode::Tournament) && !std::exchange(onMatchComplateFlag, true)) {
    worldCupMatchResult = std::make_shared<MatchResult>();
    worldCupMatchResult->SetWinnerDetails(event.winningTeam, event.winnerScore, event.winnerWicketsCount,
                                          event.winnersBallsPlayed, false);
    worldCupMatchResult->SetLooserDetails(event.loosingTeam, event.looserScore, event.looserWicketsCount,
                                          event.looserBallsPlayed, true);
  }
  for (AchievementNames achievement : ResultAchievements(event)) PluginController::CallAchivementID(achievement);
}

}  // namespace taviq

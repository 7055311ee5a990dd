/*
 * Takes a match from the stadium's opening picture to play: the fielders' line-up, the set-up of
 * the mode, the acted toss and the batsmen's cards. IGS_Initial is the hub: depending on the mode
 * it settles who bats through `match.OnTossSelected()`, queues screens, or does both, and then
 * hands over to IGS_UI. The toss runs through its steps on one timer and stops the game's time
 * while the user has to choose. It borrows two fielders, the umpire and the camera, so its leaving
 * code gives the players their places and looks for the match.
 */
#include "match/states/opening_states.h"

#include <array>

#include "data/data_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/panels/batsman_cards.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/scene_data.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/tournament/world_cup.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/umpire/umpire.h"
#include "services/ombrel_analytics.h"

namespace taviq {
namespace {

using State = InGameStateType;

// Waited out in UpdateState(); the Pendro edition sets up on entry instead.
constexpr float kSecondsBeforeSetUp = 0.5f;
constexpr int kLastChapterWithComic = 26;  // Every chapter of the career has its comic.

// The toss, in seconds from its start.
constexpr float kCallSeconds = 1.6f;
// That is 3.8 - 1.6 = 2.2 seconds after the call, because the timer isn't reset between the steps.
constexpr float kCoinDownSeconds = 3.8f;
constexpr float kHandshakeOverSeconds = 7.5f;
constexpr Vec3 kUmpireAtStumps{-8.9f, 0, -14.67f};

constexpr float kLineUpSeconds = 6;
constexpr Vec3 kLineUpAnchor{-49.12f, 0, 65.27f};
constexpr int kLineUpPoses = 8;

constexpr float kSecondsPerCard = 2;
constexpr int kStrikersCard = 1;
constexpr int kRunnersCard = 2;

// The World Cup and the Asia Cup have a screen for the semi-finals and use the match centre at
// every other stage. The other tournaments use it before a stage is set, and the World T20 Cup in
// its `Leauges` stage too; otherwise they get the leagues screen, as for a World T20 semi-final.
UIScreenID TournamentScreen() {
  const TournamentType type = WorldCup::currentTournament;
  const TournamentStage stage = WorldCup::Instance()->currentState;
  if (type == TournamentType::WorldCup || type == TournamentType::AsiaCup) {
    return stage == TournamentStage::SemiFinals ? UIScreenID::Tournaments_SemiFinal
                                                : UIScreenID::Tournaments_MatchCenter;
  }
  const bool isInPools = type == TournamentType::WorldT20Cup && stage == TournamentStage::Leauges;
  return isInPools || stage == TournamentStage::None ? UIScreenID::Tournaments_MatchCenter : UIScreenID::LeaguesScreen;
}

void Place(SceneObject& object, Vec3 position, float yaw) {
  object.SetPosition(position);
  object.SetEulerAngles({0, yaw, 0});
}

/// The captain is the first of the side's eleven as the match lines it up: the nation's own first man may be playing
/// for the custom team on the other side.
void CastAsCaptain(MyPlayer& player, size_t side, Nation nation, Vec3 position, float yaw, float gesture) {
  // The session's list is used if it has this side, and the nation's own list if not. With an
  // empty list the fielder keeps the properties he had.
  const DataManager& data = *DataManager::Instance();
  const SessionManager* sessions = SessionManager::Instance();
  const bool isLinedUp = sessions && side < sessions->Sides().size();
  const std::vector<int> eleven = isLinedUp ? sessions->Sides()[side].playerIDs : data.GetPlayerIDsInTeam(nation, true);
  if (!eleven.empty()) player.SetProperties(data.GetPlayerData(eleven.front()));
  Place(player.Object(), position, yaw);
  player.PlayerAnimationSys().SetAngle(gesture);
  player.PlayerAnimationSys().SetBatsmanGotHitID(0);
  player.SetMaterial(IsMode(GameMode::TestMatch) ? Nation::None : nation);
  // Holds for the length of the toss; IGS_Toss::DoBeforeLeaving() clears it.
  player.isMaterialStatic = true;
}

/// Metres from the line-up's anchor: across the picture, and back from the pitch.
Vec2 PlaceInLineUp(int fielder) {
  constexpr std::array kFront = {1.52f, 0.76f, -2.66f};
  constexpr std::array kMiddle = {3.04f, 0.f};
  constexpr std::array kBack = {3.8f, 5.32f, -3.8f, 2.28f};
  if (fielder < 3) return {kFront[fielder], 2};
  if (fielder < 5) return {kMiddle[fielder - 3], 4};
  // Fielders 5 to 8 fill the four places once: 5 % 4 = 1 gives 5.32, and 8 % 4 = 0 gives 3.8.
  // Fielder 9 would share the place of fielder 5.
  return {kBack[fielder % kBack.size()], 6};
}

}  // namespace

void IGS_Initial::DoBeforeEntering() {
  Cameras().SetCamStateTo(CameraStates::BattingBroadCast);
  timer = 0;
  isWaiting = true;
  if (Edition() == GameType::Pendro) SetUpMatch();
}

void IGS_Initial::UpdateState() {
  if (isWaiting && TimerPasses(kSecondsBeforeSetUp)) SetUpMatch();
}

void IGS_Initial::SetUpMatch() {
  // From here on UpdateState() does nothing, so the match is set up once per entry, whether the
  // wait ran out or was left out.
  isWaiting = false;
  SetUpMode();
  match.SetStateTo(State::IGS_UI);
  OmbrelAnalytics::Log("OMBREL CONTEST : Stadium");
}

void IGS_Initial::SetUpMode() {
  // For modes in which the user always bats: the side is settled first, then the briefing is
  // queued.
  const auto batAfter = [this](UIScreenID briefing) {
    match.OnTossSelected(true, false);
    match.AddScreenToShow(briefing, true);
  };
  switch (CurrentMode()) {
    case GameMode::Story:
      // Indices up to 26 queue the comic; all chapters then fall through to the challenge
      // briefing.
      if (StoryModeManager::Instance()->StoryModeCurrentIndex() <= kLastChapterWithComic) {
        match.AddScreenToShow(UIScreenID::StoryComicPanel, true);
      }
      [[fallthrough]];
    case GameMode::DailyChallenge:
    case GameMode::Series:
      return match.AddScreenToShow(UIScreenID::ChallengeInfo, false);
    case GameMode::Challenge:
      return SetUpChallenge();
    case GameMode::Exibition:
    case GameMode::MultiPlayer:
      return QueueToss();
    case GameMode::Tournament:
      return match.AddScreenToShow(TournamentScreen(), false);
    case GameMode::MultiPlayerChallenge:
      // There is no toss in this mode: the kind of challenge decides whether the user bats.
      match.OnTossSelected(GameManager::Instance()->multiPlayerChallengeType == MultiplayerChallengeType::Batting,
                           true);
      if (Challenge* challenge = ChallengeManager::Instance()->currentChallenge) challenge->StartChallenge();
      return;
    case GameMode::BattingChallenges:
      match.OnTossSelected(true, true);
      return match.AddScreenToShow(UIScreenID::Initial, false);
    case GameMode::QuickPlay:
      return match.OnTossSelected(true, false);
    case GameMode::TestMatch:
      return SetUpTestMatch();
    case GameMode::TimerMode:
      return batAfter(UIScreenID::TimerMode);
    case GameMode::Dominator:
      return batAfter(UIScreenID::DominatorChallenge);
    case GameMode::HitSixer:
      return batAfter(UIScreenID::HitSixerChallengeScreen);
    default:
      return;
  }
}

// A missing challenge counts as a batting one. A briefed batting challenge queues its briefing and
// doesn't settle the side here; a briefed bowling challenge does both. Without a briefing the side
// is settled at once. The exchange uses up the request, so one challenge is briefed and not those
// after it.
void IGS_Initial::SetUpChallenge() {
  const Challenge* challenge = ChallengeManager::Instance()->currentChallenge;
  const bool isBatting = !challenge || challenge->IsBattingChallenge();
  const bool isBriefed = std::exchange(SessionManager::showNextChallenge, false);
  if (isBriefed) match.AddScreenToShow(UIScreenID::ChallengeInfo, false);
  if (!isBriefed || !isBatting) match.OnTossSelected(isBatting, isBatting || isBriefed);
}

void IGS_Initial::SetUpTestMatch() {
  GameManager& game = *GameManager::Instance();
  TestMatchData& test = *TestMatchData::Instance();
  const SessionManager& sessions = Sessions();
  // Takes both the request to continue and a stored match. The request is cleared on the next line
  // whatever the outcome, so it can't carry over to a later match.
  const bool isContinued = game.isTestMatchContinue && test.IsPreviousMatchAvailable();
  game.isTestMatchContinue = false;
  // A restored innings is carried on even if nobody asked to continue; only with neither does a
  // new match start, with a toss.
  if (!isContinued && !sessions.isLastSavedSession) {
    test.StartTestMatch(game.numberOfOvers);
    return QueueToss();
  }
  if (isContinued) match.isPlayerStatsStateNeeded = false;
  test.ContinueLastTestMatch();
  // A restored innings knows itself who was batting, and that comes before what the test match has
  // on record.
  match.OnTossSelected(sessions.isLastSavedSession ? sessions.isUserBattingInLastSession : test.isUserBatting, false);
}

void IGS_Initial::QueueToss() {
  // Unless it has been acted out already.
  if (Edition() != GameType::Pendro || !Sessions().BattingSide()) match.AddScreenToShow(UIScreenID::Toss, false);
}

void IGS_Toss::DoBeforeEntering() {
  const GameManager& game = *GameManager::Instance();
  PlayerManagement& players = Players();
  tossState = TossAnimState::Begin;
  timer = 0;
  Cameras().SetCamStateTo(CameraStates::FielderCelebrations);
  CurrentCamera().SetPose({-0.93f, 3.35f, -5.54f}, {15, -83.4f, 0}, 36);
  players.bowler->Object().SetPosition({});
  // Fielders 0 and 1 stand in for the captains. The second argument is the index into Sides(): 0
  // for the user's side, 1 for the other.
  CastAsCaptain(*players.fielders[0], 0, game.teamA, {-7.77f, 0, -5.93f}, 180, 1);
  CastAsCaptain(*players.fielders[1], 1, game.teamB, {-7.81f, 0, -6.59f}, 0, 0);
  Place(players.umpire->Object(), {-10.04f, 0, -6.36f}, 90);
  tossObject = templates::Instantiate(match.tossCoin);
  if (tossObject) tossObject->SetPosition({-7.816f, 0, -6.606f});
  if (IsMode(GameMode::TestMatch)) TestMatchData::Instance()->ResetOversCompleted();
}

void IGS_Toss::UpdateState() {
  timer += time::Delta();
  // The time scale doubles as the user's answer: this state sets it to 0 to wait, and a scale
  // above 0.01 means that the game may go on.
  const bool isResumed = time::Scale() > 0.01f;
  switch (tossState) {
    case TossAnimState::Begin:
      // Each update takes one step at most, and the steps never go back.
      if (timer <= kCallSeconds) return;
      tossState = TossAnimState::HeadOrTail;
      OpenScreen(UIScreenID::Toss, false);
      return time::SetScale(0);
    case TossAnimState::HeadOrTail:
      if (isResumed) tossState = TossAnimState::Tossing;
      return;
    case TossAnimState::Tossing:
      if (timer <= kCoinDownSeconds) return;
      tossState = TossAnimState::WonOrLoose;
      // A quick user may have chosen already.
      if (!Sessions().BattingSide()) time::SetScale(0);
      return;
    case TossAnimState::WonOrLoose:
      // If the choice came early, time was not stopped in the step before, and this passes at the
      // next update.
      if (!isResumed) return;
      tossState = TossAnimState::ShakeHand;
      return OpenScreen(UIScreenID::NONE, true);
    case TossAnimState::ShakeHand:
      if (timer > kHandshakeOverSeconds) match.SetStateTo(State::IGS_Intro);
      return;
  }
}

void IGS_Toss::DoBeforeLeaving() {
  PlayerManagement& players = Players();
  if (tossObject) tossObject->Destroy();
  CurrentCamera().HoldAnimator(true);
  Place(players.umpire->Object(), kUmpireAtStumps, 0);
  for (MyPlayer* captain : {players.fielders[0].Get(), players.fielders[1].Get()}) {
    // Released before the new colours are put on. Both captains go on as fielders, so both wear
    // the bowling side's, whichever side they stood for.
    captain->isMaterialStatic = false;
    if (!IsMode(GameMode::TestMatch)) captain->SetMaterial(Sessions().GetCurrentBowlingTeam());
  }
  // Dealt out again because CastAsCaptain() has changed two fielders, and because the toss decides
  // who bats and who bowls.
  players.AssignBatsmanProperties();
  players.AssignBowlingProperties();
}

void IGS_StadiumIntro::DoBeforeEntering() {
  timer = 0;
  // Comes before the camera and the fielders are touched, so an online match never shows the
  // line-up.
  if (IsOnlineMatch()) return Skip();
  Cameras().SetCamStateTo(CameraStates::StadiumIntro);
  match.CommentatorVO()->Play(CommentType::BATSMANINTRO_1, false);

  const Vec3 crease = SceneData::Instance()->GetRightHandBatsmanPos();
  // Unit vector from the crease to the anchor: a larger value sets a fielder further behind the
  // front row.
  const Vec3 back = Normalized(kLineUpAnchor - crease);
  // A quarter turn of `back` on the ground: (-0.6, 0, 0.8) gives (0.8, 0, 0.6), and the products
  // -0.48 and 0.48 cancel out. It is square to `back` as long as the crease and the anchor are at
  // one height.
  const Vec3 across{back.z, back.y, -back.x};
  for (int i = 0; i < Count(Players().fielders); ++i) {
    MyPlayer& fielder = *Players().fielders[i];
    PlayerAnimation& animation = fielder.PlayerAnimationSys();
    animation.SetPlayerType(PlayerRole::PT_Fielder);
    // The values run from 1 to 8 and then start over: fielder 0 gets 1, fielder 7 gets 8 and
    // fielder 8 gets 1 again.
    animation.SetAngle(static_cast<float>(i % kLineUpPoses + 1));
    animation.SetBatDragging(true);
    const Vec2 place = PlaceInLineUp(i);
    fielder.Object().SetPosition(kLineUpAnchor + across * place.x + back * place.y);
    fielder.Face(crease);
  }
}

void IGS_StadiumIntro::UpdateState() {
  if (TimerPasses(kLineUpSeconds) || input::Primary().pressed) Skip();
}

void IGS_StadiumIntro::Skip() {
  // A tournament goes from the line-up straight to play; other modes still have their set-up to
  // come.
  match.SetStateTo(IsMode(GameMode::Tournament) ? State::IGS_GamePlay : State::IGS_Initial);
}

void IGS_StadiumIntro::DoBeforeLeaving() {
  ShowHelp("", false);
  for (int i = 0; i < Count(Players().fielders); ++i) {
    PlayerAnimation& animation = Players().fielders[i]->PlayerAnimationSys();
    animation.SetAngle(static_cast<float>((i + 1) % kLineUpPoses));
    animation.SetBatDragging(false);
  }
}

void IGS_PlayerIntro::DoBeforeEntering() {
  // Leaves before the screen is opened; End() still clears the flag that asked for this state.
  if (Edition() != GameType::Taviq || IsShowSkipped() || IsScriptedMode() || IsMode(GameMode::WicketKeeping))
    return End();
  timer = 0;
  OpenScreen(UIScreenID::BatsmenIntro, true);
  ShowCard(kStrikersCard);
  ShowHelp("Tap To Continue", true);
}

void IGS_PlayerIntro::ShowCard(int player) {
  currentPlayer = player;
  CurrentCamera().HoldAnimator(true);
  // Without the screen only the card is missing: currentPlayer and the timer carry on, and the
  // state ends as usual.
  if (auto* card = UIScreenManager::Instance()->GetScreen<BatsmenIntroStats>(UIScreenID::BatsmenIntro))
    card->AssignData(player);
}

void IGS_PlayerIntro::UpdateState() {
  // The runner's number, 2, serves as the number of cards too, so the whole takes 2 x 2 = 4
  // seconds unless the user taps.
  if (input::Primary().pressed || TimerPasses(kSecondsPerCard * kRunnersCard)) return End();
  // Reads `timer` directly, since a second TimerPasses() would add the same frame twice.
  if (currentPlayer == kStrikersCard && timer > kSecondsPerCard) ShowCard(kRunnersCard);
  if (currentPlayer == kStrikersCard) {
    CurrentCamera().SetPose({-9.5f, 1.23f, 4}, {}, 58);
  } else {
    CurrentCamera().SetPose({-11, 1.37f, -13.97f}, {0, 56.8f, 0}, 32);
  }
}

void IGS_PlayerIntro::End() {
  // Every way out of this state comes through here, so the flag never outlasts it.
  match.isPlayerStatsStateNeeded = false;
  CurrentCamera().HoldAnimator(false);
  ShowHelp("", false);
  match.SetStateTo(State::IGS_GamePlay);
}

void IGS_CutScene::DoBeforeEntering() {
  // Has to come first, as CurrentCamera() looks up whichever camera is current at the time of the
  // call.
  Cameras().EnableCamera(CameraID::BattingBroadCast);
  CurrentCamera().EnableAnimator(true);
}

}  // namespace taviq

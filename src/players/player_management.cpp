/*
 * Holds the players on the field and takes them from one ball to the next. `OnCreate` finds them
 * and `OnStart` gives out roles and kit; `OnCompleteSequence` then resets states, records,
 * positions and field for each new ball. After a ball, other methods stage appeals, a batsman's
 * milestone and the umpire's signal. Player records come from `DataManager` and the current ids
 * from `SessionManager`, while the facts of the last ball are read from the mechanics' `ballData`.
 * Special modes use a reduced cast, so several steps leave out the runner, the bowler's record or
 * the wicket logic.
 */
#include "players/player_management.h"

#include "data/data_manager.h"
#include "data/player_stats.h"
#include "delivery/game_mechanics.h"
#include "delivery/stumps.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/scene/scenes.h"
#include "framework/effects/particle_manager.h"
#include "framework/game_manager.h"
#include "frontend/player_rating.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/camera/game_camera.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/scene_data.h"
#include "match/session_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/fielding/lineup.h"
#include "players/my_player.h"
#include "players/surroundings.h"
#include "players/umpire/umpire.h"
#include "services/plugin_controller.h"

namespace taviq {

using namespace surroundings;
using enum PlayerAction;
using enum PlayerRole;

namespace {

/// A spinner, for the lesson on stumping.
constexpr int kTutorialBowlerId = 351;
constexpr Vec3 kFacingBowler{0, 180, 0};

Ref<PlayerManagement> instance;

const PlayerData* Record(int id) { return DataManager::Instance()->GetPlayerData(id); }

bool ShowsRatings() { return !IsMode(GameMode::Dominator) && !IsMode(GameMode::HitSixer); }

template <class T>
T* ChildComponent(const SceneObject& parent, std::string_view name) {
  const SceneObject* child = parent.Find(name);
  return child ? child->Get<T>() : nullptr;
}

// Picks the comment by whole fifties: 104 runs give 104 / 50 = 2, the hundred. Index 0 is only a
// filler, and a score past the end of the table, from 300 up, also gets `Batsman_300`.
CommentType MilestoneComment(int runs) {
  using enum CommentType;
  constexpr CommentType kByFifties[] = {Batsman_300, Batsman_Fifty,      Batsman_Hundred,
                                        Batsman_150, Batsman_TwoHundred, Batsman_250};
  const int fifties = runs / kRunsPerMilestone;
  return HasIndex(kByFifties, fifties) ? kByFifties[fifties] : Batsman_300;
}

/// A century takes the place of the fifty on the way to it.
void CountCareerMilestone(int runs) {
  PlayerStats& career = *PlayerStats::Instance();
  // A quotient of 1 adds a fifty and 2 turns it into a century; at 150 or more nothing is counted,
  // as the century already has been.
  if (runs / kRunsPerMilestone == 1) ++career.totalNoOfHalfCenturies;
  if (runs / kRunsPerMilestone != 2) return;
  // The floor at 0 keeps the total from going negative when no fifty was recorded on the way to
  // the hundred.
  career.totalNoOfHalfCenturies = std::max(career.totalNoOfHalfCenturies - 1, 0);
  ++career.totalNoOfCenturies;
  PluginController::CallAchivementID(AchievementNames::Centurion);
}

}  // namespace

PlayerManagement* PlayerManagement::Instance() { return instance; }

// The scene must have children named Batsman, Runner, Bowler and Keeper, for later methods use
// them without a null check. The umpire may be missing, and calls on him are guarded. Fielders are
// found by tag, so they can sit anywhere in the scene, and their order here is the order in which
// the lineup fills them.
void PlayerManagement::OnCreate() {
  instance = this;
  batsman = ChildComponent<MyPlayer>(Object(), "Batsman");
  runner = ChildComponent<MyPlayer>(Object(), "Runner");
  bowler = ChildComponent<MyPlayer>(Object(), "Bowler");
  keeper = ChildComponent<MyPlayer>(Object(), "Keeper");
  umpire = ChildComponent<Umpire>(Object(), "Umpire");
  for (const SceneObject* fielder : scenes::FindAllWithTag("Fielder")) fielders.push_back(fielder->Get<MyPlayer>());
}

void PlayerManagement::OnStart() {
  batsman->SetPlayerType(PT_Batsman);
  runner->SetPlayerType(PT_Runner);
  bowler->SetPlayerType(PT_Bowler);
  keeper->SetPlayerType(PT_Keeper);
  for (MyPlayer* fielder : fielders) fielder->SetPlayerType(PT_Fielder);
  // Runs after the roles are given, since `SetPlayerType` also enters each player's first state
  // and this then switches most of them off.
  if (IsSpecialMode()) SetupForTimerMode();

  jersyTexture = batsman->GetMainTexture();
  if (IsOnlineMatch()) {
    CreateJerseyInternal(Ground().GetMultiplayerTeam(true), Ground().GetMultiplayerTeam(false));
  } else {
    CreateJersyTexture(Game().teamA, Game().teamB);
  }
  if (const InGameManager* match = InGameManager::Instance()) {
    // `UpdatePlayerRatingUI` picks from this list by index, so the widgets must come out in the
    // order batsman, runner, bowler. Inactive ones are included, or a hidden widget would shift
    // those after it.
    for (PlayerRating* stars : match->Object().GetAllInChildren<PlayerRating>(Inactive::Include))
      ratings.push_back(stars);
  }
}

// ---- Between balls

void PlayerManagement::OnCompleteSequence() {
  CancelAllInvokes();
  AIPresetSelection();
  enableRunButton = true;
  Mechanics().PlayStumps(Stumps::kStanding);
  bowler->SetStateTo(PA_Spawned);
  keeper->SetStateTo(PA_KeepingIdle);
  batsman->PlayerAnimationSys().ResetTrigger("QuitHit");
  batsman->playerPosition = PlayerPosition::Batting;
  batsman->SetStateTo(PA_BattingIdle);
  // Depends on `bowlerCurrentSide`, as the runner stands on the side the bowler does not use.
  UpdateRunnerPos();
  runner->SetStateTo(PA_BattingIdle);

  AssignBatsmanProperties();
  AssignBowlingProperties();
  SetBatsmanPosition();
  Mechanics().SetBattingTimingsForPlayer(batsman->BattingSkill());
  keeper->Object().SetPosition(Ground().GetKeeperPos(bowler->GetBowlingStyle()));
  keeper->Object().SetLocalScale(Vec3(keeperScale));
  keeper->Object().SetEulerAngles(kFacingBowler);
  bowler->Object().SetRotation({});
  // Where a throw finds them if it comes before they have been sent anywhere.
  keeper->fieldingTargetPos = Ground().battingStumpsPos + kForward;
  bowler->fieldingTargetPos = Ground().bowlingStumpsPos - kForward;
  Match().isPowerShotActive = false;

  ApplyFieldingPreset(presetType);
  selectedPlayer = nullptr;
  activePlayers.clear();
  if (!batsman->IsAIPlayer()) Hud().EnableRunButton(false);
  SessionManager::Instance()->RefreshHUD();
  if (IsOnlineMatch()) Network().PrepareTurn();
}

void PlayerManagement::AssignBatsmanProperties() {
  const auto assign = [this](MyPlayer& player, int id) {
    const PlayerData* record = Record(id);
    // An id without a record leaves the player with the properties he had.
    if (!record) return;
    player.SetProperties(record);
    if (ShowsRatings()) UpdatePlayerRatingUI(player);
  };
  const SessionManager& score = *SessionManager::Instance();
  assign(*batsman, score.ActiveBatsmanID());
  if (!IsSpecialMode()) assign(*runner, score.RunnerBatsmanID());
}

void PlayerManagement::AssignBowlingProperties() {
  if (IsSpecialMode()) return;
  const SessionManager& score = *SessionManager::Instance();
  std::vector<SideMember> side;
  for (const PlayerData* record :
       DataManager::Instance()->GetPlayersData(score.GetAllTeamPlayers(SessionType::Bowling))) {
    // Everyone on the side is collected, the bowler included; the lines after the `continue` run
    // only for the active bowler.
    side.push_back({record->id, record->playerType, record->bowlingParam1});
    if (record->id != score.ActiveBowlerID()) continue;
    const bool isStumpingLesson = IsInTutorial() && Tutorial().currentState == TutorialStates::Stumping;
    // The stumping lesson swaps only the record the bowler wears. The lineup is still chosen with
    // the session's own bowler id.
    bowler->SetProperties(isStumpingLesson ? Record(kTutorialBowlerId) : record);
    if (ShowsRatings()) UpdatePlayerRatingUI(*bowler);
  }
  // The keeper's present id goes in as well, and when no keeper comes back he keeps his record.
  // The loop below indexes `fielders` by the lineup's list, so it relies on getting no more names
  // than the count passed here.
  const Lineup lineup = ChooseLineup(side, score.ActiveBowlerID(), keeper->playerId, fielders.size());
  if (lineup.keeper) keeper->SetProperties(Record(*lineup.keeper));
  for (size_t i = 0; i < lineup.fielders.size(); ++i) fielders[i]->SetProperties(Record(lineup.fielders[i]));
}

void PlayerManagement::UpdatePlayerRatingUI(MyPlayer& player) {
  constexpr PlayerRole kRated[] = {PT_Batsman, PT_Runner, PT_Bowler};
  const int index = IndexOf(kRated, player.playerType);
  // Keepers and fielders have no place in `kRated`, and a scene may have fewer widgets than roles;
  // either way nothing is updated.
  if (!HasIndex(ratings, index)) return;
  const float rating = player.playerType == PT_Bowler ? player.GetBowlingParam() : player.GetBattingParam();
  ratings[index]->ApplyStarRating(player, Game().GetStarsByRating(rating));
}

void PlayerManagement::UpdateRunnerPos() {
  // Any side but Right puts the runner on the Right. The animator's side and the position below
  // both use this one value, so that his pose fits where he stands.
  const PlayerSide side = bowler->bowlerCurrentSide == PlayerSide::Right ? PlayerSide::Left : PlayerSide::Right;
  runner->playerPosition = side == PlayerSide::Left ? PlayerPosition::RunnerLeft : PlayerPosition::RunnerRight;
  runner->PlayerAnimationSys().SetRunnerSide(static_cast<int>(side));
  runner->Object().SetPosition(Ground().GetRunnerPos(side));
  runner->Object().SetEulerAngles(IsPendro() ? Vec3(0, 268, 0) : kFacingBowler);
}

void PlayerManagement::SetBatsmanPosition() {
  const bool isLeftHanded = batsman->IsLeftHanded();
  SceneObject& figure = batsman->Object();
  figure.SetPosition(isLeftHanded ? Ground().GetLeftHandBatsmanPos() : Ground().GetRightHandBatsmanPos());
  // A left-hander is the same model mirrored in x: (-1, 1, 1) times `batsmanScale`. The mirroring
  // would also reverse his shirt number, so `SetNumPlateUV` has to follow it.
  figure.SetLocalScale(Vec3(isLeftHanded ? -1 : 1, 1, 1) * batsmanScale);
  figure.SetEulerAngles(kFacingBowler);
  // The shot grid must be told of the same handedness as the figure, or the two would disagree
  // about which side a ball is on.
  Mechanics().SetGridCalculationForLefty(isLeftHanded);
  batsman->SetNumPlateUV();
}

void PlayerManagement::ShowAllPlayers(bool isEnabled) {
  for (MyPlayer* player : FieldingSide()) player->SetObjectActive(isEnabled);
  batsman->SetObjectActive(isEnabled);
  runner->SetObjectActive(isEnabled);
  // Hiding stops here and leaves the states alone. When showing, the objects are made active first
  // and only then given their states.
  if (!isEnabled) return;
  for (MyPlayer* fielder : fielders) fielder->SetStateTo(PA_FieldingIdle);
  batsman->SetStateTo(PA_BattingIdle);
  runner->SetStateTo(PA_BattingIdle);
  bowler->SetStateTo(PA_BowlingIdle);
  // Asking for the state a player is already in does nothing, so the keeper passes through
  // `PA_Spawned` to make sure that his idle is entered afresh.
  keeper->SetStateTo(PA_Spawned);
  keeper->SetStateTo(PA_KeepingIdle);
}

void PlayerManagement::EnableShadow(bool isEnabled) {
  keeper->EnableShadow(isEnabled);
  for (MyPlayer* fielder : fielders) fielder->EnableShadow(isEnabled);
}

void PlayerManagement::SetupForTimerMode() {
  for (MyPlayer* fielder : fielders) fielder->SetObjectActive(false);
  // Out of sight but active: it is his states that work the machine.
  bowler->ResetBowlerPosition();
  SetActive(runner, false);
  SetActive(umpire, false);
  SetActive(keeper, false);
}

std::vector<MyPlayer*> PlayerManagement::FieldingSide() const {
  // Returns a new list on each call, with the bowler and keeper ahead of the fielders. The
  // pointers are borrowed from the scene.
  std::vector<MyPlayer*> side{bowler, keeper};
  side.insert(side.end(), fielders.begin(), fielders.end());
  return side;
}

// ---- After the ball

void PlayerManagement::OnBowled() {
  keeper->SetStateTo(PA_FielderAppealing);
  bowler->SetStateTo(PA_FielderAppealing);
}

void PlayerManagement::CelebratePlayers(WicketType type) {
  if (type == WicketType::None || IsInTutorial()) return;
  for (MyPlayer* player : FieldingSide()) {
    // The selected player is left out, so that whatever he is doing is not overwritten.
    if (player == selectedPlayer) continue;
    if (player == bowler && type == WicketType::LBW && umpire) bowler->Face(umpire->Object().Position());
    const bool needsNoAppeal = player == bowler && type == WicketType::Bowled;
    // Changes only the animation, unlike `OnBowled`, which moves the state machines. The animator
    // is told `PT_Fielder` even for the bowler and keeper, while their `playerType` stays as it
    // was. Only the bowler, and only when he has bowled the man, skips the appeal and celebrates
    // at once.
    player->PlayerAnimationSys().Show(PT_Fielder, needsNoAppeal ? PA_FielderGratification : PA_FielderAppealing);
  }
}

bool PlayerManagement::CelebrateBatsmanIfNeeded() {
  // Cleared before the early returns, so a milestone from an earlier ball is not taken for a new
  // one.
  Match().isBatsmanCelebration = false;
  if (IsSpecialMode() || batsman->IsAIPlayer()) return false;
  // The striker is asked first and the loop ends at the first milestone, so one call stages one
  // celebration at most. The check above looks at the striker alone, so his being a computer
  // player rules out the runner too.
  for (MyPlayer* player : {batsman, runner}) {
    PlayerSession* innings = SessionManager::Instance()->GetPlayerSession(player->playerId);
    if (!innings || !innings->IsNextTargetReached()) continue;
    Match().isBatsmanCelebration = true;
    CommentVariant(MilestoneComment(innings->runsScored), 1, true);
    CountCareerMilestone(innings->runsScored);
    StageMilestone(*player, innings->runsScored);
    return true;
  }
  return false;
}

void PlayerManagement::StageMilestone(MyPlayer& celebrant, int runs) {
  constexpr int kFiftyGesture = 0, kHundredGesture = 1, kStarsGesture = 2;
  constexpr Vec3 kStepsDownThePitch{0, 0, -1.5f};
  // Even counts of fifties get the hundred gesture and odd ones the fifty: 100 / 50 = 2 is even,
  // 150 / 50 = 3 is odd. The star's own gesture replaces both.
  const int gesture = runs / kRunsPerMilestone % 2 == 0 ? kHundredGesture : kFiftyGesture;
  celebrant.PlayerAnimationSys().SetAngle(celebrant.IsTheStar() ? kStarsGesture : gesture);
  celebrant.PlayerAnimationSys().SetPlayerState(PA_BatsmanCelebration);
  Hud().EnableBatsmanScore(true, DataManager::Instance()->GetPlayerName(celebrant.playerId), runs);
  if (ParticleManager* particles = ParticleManager::Instance()) particles->EnableCelebrationParticles(true);

  if (GameCamera* camera = CameraManager::Instance()->currentCamera) {
    camera->StartBowlingIdleAnim(PreBallClip::kMilestone, bowler->bowlerCurrentSide);
  }
  // The celebrant is about to be put near the striker's place, so when he is the runner the
  // striker first takes his spot. It must happen before the next line, which overwrites the
  // runner's position.
  if (&celebrant == runner) batsman->Object().SetPosition(runner->Object().Position());
  celebrant.Object().SetPosition(Ground().GetRightHandBatsmanPos() + kStepsDownThePitch);
  // Comes after the move, since the direction to the umpire depends on where he now stands.
  if (umpire) celebrant.Face(umpire->Object().Position());
}

// Returns the weight of the signal that the umpire was given, or 0 when he makes none: no complete
// ball data, nothing to signal, or no umpire in the scene.
int PlayerManagement::ShowUmpireDecision() {
  const BallData* ball = Mechanics().ballData.get();
  if (!ball || !ball->scoreInfo || !ball->wicketInfo) return 0;
  const UmpireSignal signal = SignalFor({.ballType = ball->ballType,
                                         .batsmanRuns = ball->scoreInfo->playerScored,
                                         .wicket = ball->wicketInfo->wicketType,
                                         .wereStumpsBroken = Mechanics().isStumped,
                                         .isBattingLesson = Tutorial().IsBattingTutorial()});
  // Set ahead of the exit below, so the crowd reacts to an out or not-out decision even if no
  // umpire is there to show it.
  if (signal.score == ScoreAction::OUT || signal.score == ScoreAction::NOTOUT) Game().animateCrowd = true;
  if (signal.weight == 0 || !umpire) return 0;
  umpire->SetAction(signal.extras, signal.score, ball->wicketInfo->wicketType);
  return signal.weight;
}

void PlayerManagement::ShowThirdUmpireDecision() {
  if (umpire) umpire->PerformThirdUmpire();
}

void PlayerManagement::SkipUmpire() {
  if (umpire) umpire->SkipUmpire();
}

// More than a yes or no: 0 means no wicket fell or the mode does not count it, 1 that
// `isLastWicketBatsman` is set for the wicket, and 2 any other wicket.
int PlayerManagement::IsLastBallWicket() const {
  const BallData* ball = Mechanics().ballData.get();
  if (IsSpecialMode() || Tutorial().IsBattingTutorial()) return 0;
  if (!ball || !ball->scoreInfo || !ball->wicketInfo || ball->wicketInfo->wicketType == WicketType::None) return 0;
  return Mechanics().isLastWicketBatsman ? 1 : 2;
}

}  // namespace taviq

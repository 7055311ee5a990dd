/*
 * Keeps the records of one ball alike on both devices. Choices made on this side are stored in
 * `bowlingAtrributes` and `battingAttribs`, and `AnswerBall` hands them out when the other side
 * asks and applies what comes back. Applied values drive the players of this device, and what
 * those players do moves `curentEvent` on. `OnTurnCompletedEvent` closes the ball: it keeps the
 * records that late asks may want, clears the current ones and raises `currentBallIndex`, against
 * which `AnswerBall` judges a frame. Choices are recorded only while `hasRecords` is set.
 */
#include <cmath>

#include "data/data_manager.h"
#include "delivery/ball_data.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/game_mechanics.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "match/in_game_manager.h"
#include "match/records/team_session.h"
#include "match/session_manager.h"
#include "multiplayer/i_client.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

// The records of one ball: what each side fills in, asks for and applies.
namespace taviq {
namespace {

constexpr float kBatsmanShuffleSpeed = 10;  // m/s, towards the other device's position
// Upper limit for each of the two run counts in a received score; a score beyond it is dropped
// whole.
constexpr int kMostRunsOnABall = 8;

bool IsBot() { return MatchMaker::IsInstatiated() && MatchMaker::Instance()->IsBot(); }

MyPlayer* Bowler() {
  PlayerManagement* players = PlayerManagement::Instance();
  return players ? players->bowler.Get() : nullptr;
}

MyPlayer* Batsman() {
  PlayerManagement* players = PlayerManagement::Instance();
  return players ? players->batsman.Get() : nullptr;
}

// An empty text stands for "no ball yet", and "ASKBALLDATA" tests for it before answering.
std::string CurrentBallText() {
  const GameMechanics* mechanics = GameMechanics::Instance();
  return mechanics && mechanics->ballData ? mechanics->ballData->SerializedString() : "";
}

/// A player of the match, or -1 for none.
bool IsPlayerField(int id) { return id == -1 || DataManager::Instance()->GetPlayerData(id) != nullptr; }

/// The fields of one part of a ball's text, when there are `count` of them and all read as integers.
std::optional<std::vector<int>> ReadPart(const std::string& part, size_t count) {
  // With a count of 2, "12_1" gives {12, 1}, while "12" and "12_x" both give nothing, so a part is
  // taken whole or not at all.
  const std::vector<std::string> fields = Split(part, '_');
  if (fields.size() != count) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& field : fields) {
    const std::optional<int> number = ParseInt(field);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

// ---- The bowling side

void NetworkEventManager::OnMarkerMoved(Vec3 position) {
  // On the batting side `markerPos` comes from the other device's text, so a local move must not
  // overwrite it.
  if (hasRecords && !isBatting) bowlingAtrributes.markerPos = position;
}

void NetworkEventManager::OnSwingSelected(float swing) {
  if (hasRecords) bowlingAtrributes.swing = swing;
}

void NetworkEventManager::OnSideSelection(bool left) {
  // `ApplyBowlingAttributes` reads 0 as left and 1 as right on the other device, and leaves the
  // bowler alone on other values.
  if (hasRecords) bowlingAtrributes.isLeft = left ? 0 : 1;
}

void NetworkEventManager::OnPresetSelected(int preset) {
  if (hasRecords) bowlingAtrributes.preset = preset;
}

void NetworkEventManager::OnSpeedSelected(float speed) {
  // Besides recording the speed, this arms `checkTurnCompleted`, without which
  // `OnTurnCompletedEvent` would not count the ball. The batting side arms it in
  // `FollowTheBowler`.
  if (isBatting || !hasRecords) return;
  bowlingAtrributes.speed = speed;
  MoveOnTo(NetEvent::BOWLING);
  checkTurnCompleted = true;
}

void NetworkEventManager::RecordBowlerSide() {
  if (const MyPlayer* bowler = Bowler(); bowler && hasRecords)
    bowlingAtrributes.isLeft = bowler->bowlerCurrentSide == PlayerSide::Left ? 0 : 1;
}

void NetworkEventManager::BowlingSideRaiseData() {
  // "RAISEBDATA" clears `isBallDataProcessed`, so each record that arrives is completed once. The
  // kept text is applied again here, over whatever the ball's record holds by the end of the turn.
  if (isBatting || isBallDataProcessed) return;
  RaiseBallData(currentBallData, false);
  isBallDataProcessed = true;
  if (GameMechanics* mechanics = GameMechanics::Instance()) mechanics->RaiseBallData();
}

void NetworkEventManager::PlayOpponentShot() {
  GameMechanics* mechanics = GameMechanics::Instance();
  MyPlayer* batsman = Batsman();
  // An early return leaves the state as it was, so a later call can try the shot again.
  if (!mechanics || !batsman) return;
  if (IsBot()) {
    if (batsman->CurrentPlayerAction() != PlayerAction::PA_ReadyToBat) return;
    // The timing follows the stroke chosen.
    const BatsmanSwipeEvent swipe = batsman->GetBatsmanSwipe();
    mechanics->BattingDecision(swipe, batsman->GetBatsmanTiming());
  } else if (!mechanics->MultiplayerBattingDecision()) {
    return;
  }
  MoveOnTo(NetEvent::BATTING_DATA);
}

// ---- The batting side

void NetworkEventManager::OnSwipeSelected(bool lofted, int swipe, bool connects, float angle, float batSpeed) {
  // A swipe above 0 is what `FollowTheBatsman` waits for on the other device before the shot is
  // played there.
  if (!hasRecords) return;
  battingAttribs.isloft = lofted;
  battingAttribs.swipe = swipe;
  battingAttribs.connectionWithBat = connects;
  battingAttribs.angle = angle;
  battingAttribs.batSpeed = batSpeed;
}

void NetworkEventManager::OnTimingSelected(int timing, int subPart) {
  if (!hasRecords) return;
  battingAttribs.timing = timing;
  battingAttribs.subPart = subPart;
}

void NetworkEventManager::OnShotParameter(int lengthType, int direction, int randomFactor) {
  if (!hasRecords) return;
  battingAttribs.ballLengthType = lengthType;
  battingAttribs.ballDirection = direction;
  battingAttribs.randomFactor = randomFactor;
}

void NetworkEventManager::OnBatsmanPositionChanged(float x) {
  if (hasRecords) battingAttribs.batsmanPosition = x;
}

void NetworkEventManager::OnBattingVelocity(Vec3 position, Vec3 velocity) {
  if (!hasRecords) return;
  battingAttribs.position = position;
  battingAttribs.velocity = velocity;
  // Goes out at once instead of waiting for "ASKBATDATA"; that ask can still fetch the record if
  // this frame is lost.
  PostMessage("BATDATA#" + battingAttribs.ToText());
  MoveOnTo(NetEvent::FIELDING);
}

void NetworkEventManager::OnRunButtonClicked(bool isCancel) {
  // The time since the hit travels with the call, so the other device can replay it at the same
  // moment of its own ball rather than on arrival.
  PostMessage("GORUN#" + RunParams{.isRun = !isCancel, .timer = runTimer}.ToText());
}

void NetworkEventManager::PostBallData() {
  // The text is kept as well as sent: `OnTurnCompletedEvent` moves it to `previousData`, so it has
  // to be taken before the turn completes.
  currentBallData = CurrentBallText();
  PostMessage("RAISEBDATA#" + currentBallData);
}

// ---- Both sides

void NetworkEventManager::StartRunCounter() {
  startRun = true;
  runTimer = 0;
}

void NetworkEventManager::OnTurnCompletedEvent() {
  // Taking the flag and clearing it in one step means that a second signal for the same ball
  // counts nothing.
  if (!std::exchange(checkTurnCompleted, false)) return;
  if (isBatting) previousData.ballData = currentBallData;
  // Has to come before `Reset`, which clears `battingAttribs`.
  previousData.battingAtrribs = battingAttribs.ToText();
  BowlingSideRaiseData();
  Reset();
  isTurnPrepared = false;
  // Going from 4 to 5 turns an ask about ball 4 into an earlier one, answered from `previousData`
  // instead of the cleared records.
  ++currentBallIndex;
}

void NetworkEventManager::Reset() {
  ResetRecords();
  MoveOnTo(NetEvent::WAIT_FOR_TURN);
}

void NetworkEventManager::PrepareTurn() {
  Reset();
  // Cleared at the end of each counted ball. Until it is set again, asks for the current turn go
  // unanswered and an answer from the other side does not open the barrier here.
  isTurnPrepared = true;
}

bool NetworkEventManager::IsReadyForTurn() const {
  if (!isTurnPrepared) return false;
  // The openers' cards come before the first ball that the player faces, and the players are set up again after them.
  const InGameManager* match = InGameManager::Instance();
  const SessionManager* session = SessionManager::Instance();
  // Without a match or a session there are no cards to wait for, so the prepared turn alone
  // decides.
  return !match || !session || !match->isPlayerStatsStateNeeded || !session->IsUserSideBatting();
}

// Leaves `previousData` and `currentBallData` alone, since the other side may still ask for the
// ball just finished.
void NetworkEventManager::ResetRecords() {
  bowlingAtrributes = {};
  battingAttribs = {};
  runParameters.clear();
  startRun = false;
  runTimer = 0;
}

void NetworkEventManager::ReplayRuns() {
  // The clock runs on both sides: the batting side stamps its calls with it, and the bowling side
  // replays them by it.
  if (startRun) runTimer += time::Delta();
  if (isBatting || runParameters.empty()) return;
  MyPlayer* batsman = Batsman();
  // `PA_Spawned` stands in for a missing batsman and fails the test below, so `batsman` is not
  // null after it.
  const PlayerAction action = batsman ? batsman->CurrentPlayerAction() : PlayerAction::PA_Spawned;
  if (action != PlayerAction::PA_Batting && action != PlayerAction::PA_BatsmanRunning) return;
  const RunParams due = runParameters.front();
  // Calls are replayed in order of arrival, at most one per invocation. A call stamped 1.2 waits
  // while the timer shows 1.19 and goes out on the first frame at 1.2 or later.
  if (due.timer > runTimer) return;
  runParameters.pop_front();
  events::Queue(RunButtonClickedEvent{.isRunCancel = !due.isRun});
  // A cancel needs only the event; a run also sets both batsmen running.
  if (!due.isRun) return;
  batsman->SetStateTo(PlayerAction::PA_BatsmanRunning);
  if (PlayerManagement* players = PlayerManagement::Instance(); players && players->runner)
    players->runner->SetStateTo(PlayerAction::PA_BatsmanRunning);
}

// ---- Applying what arrives

void NetworkEventManager::AnswerBall(const std::string& name, const std::string& data, int index) {
  using enum NetEvent;
  const bool isCurrent = index == currentBallIndex;
  // With `currentBallIndex` at 7, a frame of 6 is earlier and one of 8 is neither, so an ask about
  // a ball not reached here gets no answer. At 0 nothing is earlier, as no ball has been kept yet.
  const bool isEarlier = currentBallIndex > 0 && index < currentBallIndex;
  if (name == "ASKTURN") {
    // The bowling side may have run in before its answer reached the batting side (a held link keeps it back, and
    // the asks that follow find the bowler on his way): it still answers, until the batsman's shot tells that the
    // other side is past the barrier too.
    const bool isBarrierOpen = curentEvent == WAIT_FOR_TURN || curentEvent == TAPTOCONTINUE ||
                               (!isBatting && curentEvent == BOWLING && battingAttribs.swipe <= 0);
    const SessionManager* sessions = SessionManager::Instance();
    const int bowler = sessions && !isBatting ? sessions->ActiveBowlerID() : -1;
    if (isCurrent && isBarrierOpen && IsReadyForTurn()) {
      Reply(name, bowler >= 0 ? "TURNCOMPLETED#" + TurnCompletedData(bowler) : "TURNCOMPLETED#1");
    } else if (isEarlier && isBatting) {
      // This side is past that ball, so its barrier may open. The answer carries the asked index
      // because the receiver drops answers that do not match its own ball.
      Reply(name, "TURNCOMPLETED#1", index);
    }
  } else if (name == "TURNCOMPLETED") {
    // An answer about a ball already played is a copy that a slow link held back: the other side may still be on
    // that ball, so it must not open this one's barrier.
    if (!isCurrent) return;
    // Opens the new ball for its record: while this flag is set, "BLDATA" and "RAISEBDATA" are
    // ignored.
    isBallDataDone = false;
    if (isBatting) FollowTheBowlingSide(data);
    // Moves on from `WAIT_FOR_TURN` alone, so a repeated answer cannot pull a later state back.
    if (curentEvent == WAIT_FOR_TURN && IsReadyForTurn()) curentEvent = TAPTOCONTINUE;
  } else if (name == "ASKBOWLATTRIB") {
    if (curentEvent > DISCONNECTED && isCurrent) Reply(name, "BOWLINGATTRIB#" + bowlingAtrributes.ToText());
  } else if (name == "BOWLINGATTRIB") {
    if (!isCurrent || !hasRecords) return;
    bowlingAtrributes.Read(data);
    ApplyBowlingAttributes();
  } else if (name == "ASKBATATRRIBS") {
    if (isCurrent && (curentEvent == BATTING || curentEvent == FIELDING)) {
      Reply(name, "BATTINGATTRIB#" + battingAttribs.ToText());
    } else if (isEarlier) {
      Reply(name, "BATTINGATTRIB#" + previousData.battingAtrribs, index);
    }
  } else if (name == "BATTINGATTRIB") {
    if (!isCurrent || !hasRecords) return;
    battingAttribs.Read(data);
    ApplyBattingAttributes();
  } else if (name == "ASKBATDATA") {
    // A zero position means that no hit has been recorded for this ball.
    if (isCurrent && battingAttribs.position != Vec3(0)) {
      Reply(name, "BATDATA#" + battingAttribs.ToText());
    } else if (isEarlier) {
      Reply(name, "BATDATA#" + previousData.battingAtrribs, index);
    }
  } else if (name == "BATDATA") {
    if (!isCurrent || !hasRecords) return;
    battingAttribs.Read(data);
    // After the final record has been applied, the values are still stored but no longer move the
    // batsman.
    if (!isBallDataDone) ApplyBattingAttributes();
  } else if (name == "ASKBALLDATA") {
    const std::string ball = CurrentBallText();
    if (isCurrent && !ball.empty()) {
      Reply(name, "BLDATA#" + ball);
    } else if (isEarlier) {
      Reply(name, "BLDATA#" + previousData.ballData, index);
    }
  } else if (name == "BLDATA") {
    // An interim record: it is neither kept nor marked done, so later ones may replace it until
    // "RAISEBDATA" settles the ball.
    if (isCurrent && !isBallDataDone) RaiseBallData(data, false);
  } else if (name == "ASKFORCERAISE") {
    if (isEarlier && !previousData.ballData.empty()) Reply(name, "RAISEBDATA#" + previousData.ballData, index);
  } else if (name == "RAISEBDATA") {
    if (!isCurrent || isBallDataDone) return;
    // Marks the record as waiting for `BowlingSideRaiseData`, which completes it at the end of the
    // turn.
    isBallDataProcessed = false;
    RaiseBallData(data, true);
    isBallDataDone = true;
  } else if (name == "GORUN") {
    // A call for runs held back from the last ball would run the batsmen of this one.
    if (!isCurrent) return;
    if (const std::optional<RunParams> call = RunParams::Read(data)) runParameters.push_back(*call);
  }
}

void NetworkEventManager::FollowTheBowlingSide(const std::string& data) {
  const std::optional<int> named = ReadTurnBowler(data);
  const SessionManager* sessions = SessionManager::Instance();
  InGameManager* match = InGameManager::Instance();
  if (!named || !sessions || !match || sessions->ActiveBowlerID() == *named) return;
  // Only a man of the side in the field bowls, whatever the other device says.
  if (!sessions->BowlingSide() || !sessions->BowlingSide()->GetPlayerSession(*named)) {
    return log::Info("[Match] The other side named bowler {}, who is not in the field", *named);
  }
  match->NameBowler(*named);
}

void NetworkEventManager::FollowTheBowler() {
  const MyPlayer* bowler = Bowler();
  // The state test keeps repeated answers from taking a ball in `BATTING` or later back to its
  // start.
  if (bowler && bowler->CurrentPlayerAction() == PlayerAction::PA_Bowling && bowlingAtrributes.speed >= 0 &&
      curentEvent < NetEvent::BATTING) {
    MoveOnTo(NetEvent::BATTING);
    checkTurnCompleted = true;
  }
}

void NetworkEventManager::FollowTheBatsman() {
  const MyPlayer* batsman = Batsman();
  if (batsman && batsman->CurrentPlayerAction() == PlayerAction::PA_ReadyToBat && battingAttribs.swipe > 0)
    Advance(NetEvent::BATTING_ATTRIB);
}

void NetworkEventManager::ApplyBowlingAttributes() {
  FollowTheBowler();
  MyPlayer* bowler = Bowler();
  PlayerManagement* players = PlayerManagement::Instance();
  if (!players) return;
  const int preset = bowlingAtrributes.preset;
  // This runs for every answer that arrives, so a preset or side already in force is not applied
  // again.
  if (preset != -1 && preset != ToInt(players->presetType))
    players->ApplyFieldingPreset(static_cast<PresetType>(preset));
  if (bowler) {
    const PlayerSide side = bowlingAtrributes.isLeft == 0   ? PlayerSide::Left
                            : bowlingAtrributes.isLeft == 1 ? PlayerSide::Right
                                                            : PlayerSide::None;
    if (side != PlayerSide::None && bowler->bowlerCurrentSide != side) bowler->ChangeBowlerSide(side);
  }
  // Zero means that the marker has not been placed; applying it would move the marker to the
  // origin.
  if (bowlingAtrributes.markerPos != Vec3(0))
    if (BowlingMarker* marker = BowlingMarker::Instance()) marker->Object().SetPosition(bowlingAtrributes.markerPos);
}

void NetworkEventManager::ApplyBattingAttributes() {
  MyPlayer* batsman = Batsman();
  if (!batsman) return;
  const float target = battingAttribs.batsmanPosition;
  if (target < BattingAttributes::kUnmoved && !batsman->IsAIPlayer()) {
    batsman->PlayerAnimationSys().SetPlayerState(PlayerAction::PA_BatsmanMovement);
    Vec3 position = batsman->Object().Position();
    // Each call covers one frame's distance: with a delta of 0.02 s the step is 0.2 m, so a gap of
    // 0.5 m closes in 0.2, 0.2 and 0.1. The clamp keeps the batsman from overshooting, and the
    // equality test below then returns him to idle.
    const float step = kBatsmanShuffleSpeed * time::Delta();
    position.x = position.x + std::clamp(target - position.x, -step, step);
    batsman->Object().SetPosition(position);
    if (position.x == target && batsman->CurrentPlayerAction() != PlayerAction::PA_BattingIdle)
      batsman->PlayerAnimationSys().SetPlayerState(PlayerAction::PA_BattingIdle);
  }
  FollowTheBatsman();
}

void NetworkEventManager::RaiseBallData(const std::string& text, bool keep) {
  GameMechanics* mechanics = GameMechanics::Instance();
  // Kept before the checks below, so the text is there for `BowlingSideRaiseData` even when there
  // is no ball to write to yet.
  if (keep) currentBallData = text;
  if (!mechanics || !mechanics->ballData) return;
  BallData& ball = *mechanics->ballData;
  const std::vector<std::string> parts = Split(text, '@');
  if (parts.size() == 5) {
    // A type that does not read counts as 0, and a number outside `BallType` becomes `Valid`, so
    // the bowling part can still be applied.
    const std::optional<BallType> type = EnumFromInt<BallType>(ParseInt(Split(parts[0], '_').front()).value_or(0));
    const auto bowling = ReadPart(parts[1], 2);
    if (bowling && IsPlayerField((*bowling)[0]))
      ball.SetBallData((*bowling)[0], type.value_or(BallType::Valid), (*bowling)[1] == 1);
    const auto batting = ReadPart(parts[2], 1);
    if (batting && IsPlayerField((*batting)[0])) ball.SetBattingData((*batting)[0]);
    // Parts are checked one by one, and a bad one leaves its fields as they were while the others
    // still apply. A score of "9_0_0" is dropped because 9 is above `kMostRunsOnABall`.
    const auto score = ReadPart(parts[3], 3);
    const auto isRuns = [](int runs) { return runs >= 0 && runs <= kMostRunsOnABall; };
    if (score && isRuns((*score)[0]) && isRuns((*score)[1]) && EnumFromInt<ByesType>((*score)[2]))
      ball.SetScoreInfo((*score)[0], (*score)[1], static_cast<ByesType>((*score)[2]));
    const auto wicket = ReadPart(parts[4], 3);
    if (wicket && EnumFromInt<WicketType>((*wicket)[0]) && IsPlayerField((*wicket)[1]) && IsPlayerField((*wicket)[2]))
      ball.SetWicketsInfo(static_cast<WicketType>((*wicket)[0]), (*wicket)[1], (*wicket)[2]);
  } else {
    log::Info("[Match] The ball's record '{}' does not have its five parts", text);
  }
  // Taken from the ball rather than the text, so the two agree even when the wicket part was
  // skipped.
  mechanics->SetWicketType(ball.wicketInfo ? ball.wicketInfo->wicketType : WicketType::None);
}

}  // namespace taviq

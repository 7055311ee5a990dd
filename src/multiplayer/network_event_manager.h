#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"
#include "framework/enums.h"
#include "multiplayer/rules/ball_records.h"
#include "multiplayer/rules/link_pacing.h"
#include "multiplayer/rules/match_frames.h"

namespace taviq {

class ChatMessenger;
class IClient;

/// Keeps the two devices of an online match on the same ball. Both simulate the match with the ordinary match code;
/// every 0.3 s each side sends the ask of its state, and the other answers when its own state allows. A side with
/// nothing to ask reports its state ("DPK#" and its number). Across the game server, `LinkPacing` holds back copies
/// of asks, reports and answers that a slow link would only pile up. It outlives scenes, and one match client runs
/// from `StartClient` to `StopClient`.
class NetworkEventManager : public SingleTon<NetworkEventManager> {
 public:
  using NetEvent = taviq::NetEvent;
  using BowlingAttributes = taviq::BowlingAttributes;
  using BattingAttributes = taviq::BattingAttributes;
  using RunParams = taviq::RunParams;

  /// The last ball, kept for asks that come late.
  struct PreviousData {
    std::string ballData;
    std::string battingAtrribs;
  };

  static constexpr float PING_DURATION = 0.3f;  ///< Seconds of unscaled time between polls.
  /// Silence after which the warning label shows during a ball; it stays a second after the next frame.
  static constexpr float kPoorConnectionSeconds = 3;
  static constexpr int kOnlineOvers = 3;

  // ---- The connection and the match client

  /// Logs in to the game server under `userId`, unless that is done; `onResult` hears the outcome.
  bool CreateSocket(const std::string& userId, std::function<void(bool)> onResult);
  /// Begins a match against that user, or against the computer opponent by its marker name.
  bool StartClient(const std::string& remoteId);
  /// With `destroy` the game-server connection closes too.
  void StopClient(bool destroy);
  bool IsRoomServerConnected() const;
  IClient* Client() const { return mClient; }

  // ---- The set-up, the toss and the innings

  /// A state of the set-up never replaces a later one, and only `STARTED` follows `NONE`.
  void SetEventState(NetEvent state);
  void SetUserReady();
  void SetTossSelected();
  void SetTossVariable(bool won) { isTossVariable = won; }
  bool IsTossWon() const { return isTossVariable; }
  void SetBattingDecision(bool batting);
  /// Tells the opponent that this side gives up.
  void QuitMatch();
  /// The side whose invitation was accepted picks the ground.
  void SetRandomStadium();
  /// The custom team against the opponent's, over three overs, on the match's ground.
  void LoadRealTimeLevel();
  static bool IsMultiplayerMode();
  /// This side's record of the ball decides it: the batting side, or any side against the computer.
  bool AllowBallData() const;
  bool IsBallTurnOver() const { return isBallDataDone; }
  bool IsRunStarted() const { return !runParameters.empty(); }
  /// The warning label is due.
  bool IsPoorConnection() const { return isStarted && poorConnectionTimer > 0; }
  /// The longest that the match client has gone without a frame from the other side, in seconds of unscaled time.
  float LongestSilenceSeconds() const { return longestSilence; }
  /// A number that both devices draw alike for the ball under way: from its index and the shot as the batting side
  /// sent it.
  uint32_t SharedBallSeed() const;

  /// A frame from the transport.
  void OnMessageReceived(const std::string& name, const std::string& data, int index);
  /// Sends "name#data" with this ball's index, or with `index` when it is not -1.
  void PostMessage(const std::string& text, int index = -1);

  // ---- The bowling side's ball

  void OnMarkerMoved(Vec3 position);
  void OnSwingSelected(float swing);
  void OnSideSelection(bool left);
  void OnPresetSelected(int preset);
  void OnSpeedSelected(float speed);
  bool IsSwingReady() const { return hasRecords && bowlingAtrributes.swing >= 0; }
  bool IsSpeedReady() const { return hasRecords && bowlingAtrributes.speed >= 0; }
  bool IsMarkerPlaced() const { return !hasRecords || bowlingAtrributes.markerPos != Vec3(0); }
  /// Completes the ball with the batting side's record of it, once that has arrived.
  void BowlingSideRaiseData();

  // ---- The batting side's ball

  void OnSwipeSelected(bool lofted, int swipe, bool connects, float angle, float batSpeed);
  void OnTimingSelected(int timing, int subPart);
  void OnShotParameter(int lengthType, int direction, int randomFactor);
  void OnBatsmanPositionChanged(float x);
  void OnBattingVelocity(Vec3 position, Vec3 velocity);
  void OnRunButtonClicked(bool isCancel);
  /// Sends the record of the finished ball.
  void PostBallData();

  // ---- Both sides

  /// The ball has met the bat; calls for runs are timed from here.
  void StartRunCounter();
  /// The umpire has signalled: the ball is counted.
  void OnTurnCompletedEvent();
  /// Forgets the choices of the last ball.
  void Reset();
  /// The players stand ready for the next ball: forgets the last ball's choices, and lets the turn barrier pass.
  void PrepareTurn();

  // ---- Chat

  ChatMessenger* GetMessenger() const { return messenger; }
  int GetMyChatId() const;
  void SendPrivateMessage(const std::string& text);

  // ---- State that the match and the screens read

  bool isStarted = false;
  NetEvent curentEvent = NetEvent::NONE;
  NetEvent opponentEvent = NetEvent::STARTED;  ///< As the opponent last reported it.
  int isServer = -1;  ///< 1 hosts, 0 does not, -1 undecided; it carries over to the next match.
  bool isOpponentReady = false;
  bool isUserReady = false;
  bool isBatting = false;
  bool isTossSelected = false;
  bool isTossVariable = false;  ///< This side won the toss.
  int currentBallIndex = 0;     ///< Balls completed in this match; every frame carries it.
  bool isBallDataDone = false;  ///< The batting side's record of this ball has been applied.
  bool isBallDataProcessed = true;
  bool isMySessionOver = false;
  bool isOtherSessionOver = false;
  bool isOpponentQuit = false;
  /// The other side gave up waiting on this side's choice at the toss: the player here ran out of time.
  bool hasRunOutOfTime = false;
  std::array<int, 5> opponentStats{};  ///< Wins, fours, wickets, sixes, runs.
  std::string otherTeamName;
  std::vector<int> otherPlayers;
  /// The player's own eleven as this match fields it: the custom eleven, where the opponent fields some of the same men
  /// with others in their places on the side that gives way.
  std::vector<int> myPlayers;
  std::string myteamname;
  Scenes randomStadium = Scenes::NONE;
  float runTimer = 0;  ///< Scaled seconds since the ball left the bat.

  BowlingAttributes bowlingAtrributes;
  BattingAttributes battingAttribs;
  PreviousData previousData;
  std::string currentBallData;

 private:
  void OnCreate() override;
  void OnFrame() override;

  /// Moves on to `state` unless the match client is off or already past it.
  void Advance(NetEvent state);
  /// Goes to `state` unless the match client is off or the match has been given up.
  void MoveOnTo(NetEvent state);
  void Poll();
  void PollBallStates();
  void Answer(const std::string& name, const std::string& data, int index);
  void AnswerBall(const std::string& name, const std::string& data, int index);
  /// This side's players stand ready for the current ball, with no cards to show before it. Until then the turn
  /// barrier must not pass: setting the players up again would take back a ball that the other side has begun.
  bool IsReadyForTurn() const;
  void ReportState();
  /// Ends the match client as a silence would, and says so to the other side first.
  void GiveUp();
  /// Gives the match up once the other player has kept this side waiting at the toss too long.
  void WatchTossChoice(float seconds);
  /// The bowling side's choice of bowler, as its answer to "ASKTURN" carries it.
  void FollowTheBowlingSide(const std::string& data);
  /// Where the two elevens share players, the side that gives way fields others.
  void SeparateElevens();
  /// Sends an ask of the poll, unless a copy of it is still on its way to the other side.
  void Ask(const std::string& text);
  /// Answers `ask` with `text`, at this ball's index or at `index`, unless the same answer has just gone.
  void Reply(std::string_view ask, const std::string& text, int index = -1);
  /// Across the game server, what this side sends is held to what the link carries; the computer opponent is on the
  /// device and hears everything.
  bool IsPaced() const;
  void SetServer(const std::string& claim);
  void ReadPlayers(const std::string& data);
  void ReadGuidAsk(const std::string& data);
  std::string MyTeamSheet() const;

  void ApplyBowlingAttributes();
  void ApplyBattingAttributes();
  /// The batting side's ball is under way once its bowler runs in with the speed known.
  void FollowTheBowler();
  /// The bowling side's batsman plays the shot once he stands ready with the swipe known.
  void FollowTheBatsman();
  /// Applies a ball's text to the match's record of the ball, and with `keep` keeps it as this ball's.
  void RaiseBallData(const std::string& text, bool keep);
  void ReplayRuns();
  void RecordBowlerSide();
  void PlayOpponentShot();
  void ResetRecords();

  LinkPacing pacing;
  Ref<IClient> mClient;
  Ref<ChatMessenger> messenger;
  std::function<void(bool)> roomServerCallback;
  float pingTimer = 0;
  float lastMessageTimeElapsed = 0;
  float poorConnectionTimer = 0;
  float longestSilence = 0;
  float tossWaitSeconds = 0;              ///< Unscaled, spent waiting on the other player's choice at the toss.
  NetEvent tracedEvent = NetEvent::NONE;  ///< The state as the debug log last told it.
  bool hasRecords = false;
  bool isTurnPrepared = false;
  bool checkTurnCompleted = false;
  bool startRun = false;
  std::deque<RunParams> runParameters;
};

}  // namespace taviq

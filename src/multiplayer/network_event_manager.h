#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "framework/enums.h"

namespace taviq {

/// Where one side of an online match stands in the protocol. The numbers are sent to the other side.
TAVIQ_ENUM(NetEvent, NONE, STARTED, GUID, PLAYERS, PLAYERREADY, LOADING, SCENELOADED, TOSS, WAITTOSS, TOSSSELCTED,
           BATTINGSELECTION, BATTINGDECISION, BATBALLWAIT, WAIT_FOR_TURN, DISCONNECTED, TAPTOCONTINUE, BOWLING,
           BOWLING_ATTRIB, BOWLINGWAIT, BATTING, BATTING_ATTRIB, BATTINGWAIT, BATTING_DATA, FIELDING, WAIT_FORBALL_DATA,
           BALLDATADONE, GAMECOMPLETE, GAMEOVER, WAIT_FOR_OTHER_SESSION_END, WAIT_FOR_MY_SESSION_END,
           ASK_PRIVATE_MESSAGE, PRIVATE_MESSAGE);

/// What the match shares with an online opponent: the protocol's state and the choices of the current ball. There is
/// no transport, so the state stays `NONE`, nothing is sent and nothing arrives.
class NetworkEventManager : public SingleTon<NetworkEventManager> {
 public:
  using NetEvent = taviq::NetEvent;

  /// The bowling side's choices; -1 or zero until made.
  struct BowlingAttributes {
    Vec3 markerPos{0};
    float swing = -1;
    float speed = -1;
    int isLeft = -1;  ///< 0 is the left side and 1 the right.
    int preset = -1;
  };

  /// The batting side's shot; -1 or zero until played.
  struct BattingAttributes {
    bool isReady = false;  ///< The ball is past the keeper, or in his gloves.
    int timing = -1;
    int swipe = -1;
    bool connectionWithBat = false;
    int subPart = -1;
    int ballLengthType = -1;
    int ballDirection = -1;
    int randomFactor = -1;
    bool isloft = false;
    Vec3 position{0};  ///< Where the ball left the bat.
    Vec3 velocity{0};
    float angle = 0;
    float batSpeed = 0;
    int startBowling = -1;
    Vec3 ballPosition{0};  ///< Where the ball left the hand.
    int isBallReleased = -1;
    float batsmanPosition = 1000;  ///< 1000 until he has moved.
  };

  // ---- Connection and set-up

  /// Opens the game-server connection under the user id; `onResult` hears whether it came up.
  bool CreateSocket(const std::string& userId, std::function<void(bool)> onResult);
  /// Starts a match client towards that user; false when the user is not on the game server.
  bool StartClient(const std::string& remoteId);
  bool IsRoomServerConnected() const;
  /// Picks the stadium, on the side whose invitation was accepted.
  void SetRandomStadium();
  void SetUserReady();

  // ---- The match

  /// A state of the set-up never replaces a later one, and only `STARTED` follows `NONE`.
  void SetEventState(NetEvent state);
  void SetTossSelected();
  void SetBattingDecision(bool batting);
  /// Tells the opponent that this side gives up.
  void QuitMatch();
  void StopClient(bool destroy);

  // ---- The bowling side's ball

  void OnMarkerMoved(Vec3 position);
  void OnSwingSelected(float swing) { bowlingAtrributes.swing = swing; }
  void OnSideSelection(bool left) { bowlingAtrributes.isLeft = left ? 0 : 1; }
  void OnPresetSelected(int preset) { bowlingAtrributes.preset = preset; }
  void OnSpeedSelected(float speed);
  bool IsSwingReady() const { return bowlingAtrributes.swing >= 0; }
  bool IsSpeedReady() const { return bowlingAtrributes.speed >= 0; }
  /// Completes the ball with the batting side's record of it, once that has arrived.
  void BowlingSideRaiseData();

  // ---- The batting side's ball

  void OnSwipeSelected(bool lofted, int swipe, bool connects, float angle, float batSpeed);
  void OnTimingSelected(int timing, int subPart);
  void OnShotParameter(int lengthType, int direction, int randomFactor);
  void OnBatsmanPositionChanged(float x) { battingAttribs.batsmanPosition = x; }
  void OnBattingVelocity(Vec3 position, Vec3 velocity);
  void OnRunButtonClicked(bool isCancel);
  /// Sends the record of the finished ball.
  void PostBallData();

  // ---- Both sides

  /// The ball has met the bat; calls for runs are timed from here.
  void StartRunCounter();
  /// The umpire has signalled.
  void OnTurnCompletedEvent();
  /// Forgets the choices of the last ball.
  void Reset();

  NetEvent curentEvent = NetEvent::NONE;
  NetEvent opponentEvent = NetEvent::STARTED;
  int isServer = -1;  ///< 1 on the hosting device, 0 on the other, -1 until decided.
  bool isBatting = false;
  bool isTossSelected = false;
  bool isTossVariable = false;  ///< This side won the toss.
  bool isBallDataDone = false;  ///< The batting side's record of this ball has arrived.
  bool isBallDataProcessed = true;
  bool isMySessionOver = false;
  bool isOtherSessionOver = false;
  bool isOpponentQuit = false;
  bool isUserReady = false;
  std::array<int, 5> opponentStats{};  ///< Wins, fours, wickets, sixes, runs.
  std::string otherTeamName;
  std::vector<int> otherPlayers;
  BowlingAttributes bowlingAtrributes;
  BattingAttributes battingAttribs;

 private:
  void OnCreate() override;
  void MoveOnTo(NetEvent state);

  bool checkTurnCompleted = false;
};

}  // namespace taviq

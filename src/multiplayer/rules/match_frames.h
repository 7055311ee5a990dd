#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/enums.h"

// The text frames of an online match, and the rules that both devices must apply alike.
namespace taviq {

/// Where one side of an online match stands in the protocol. The numbers are sent to the other side.
TAVIQ_ENUM(NetEvent, NONE, STARTED, GUID, PLAYERS, PLAYERREADY, LOADING, SCENELOADED, TOSS, WAITTOSS, TOSSSELCTED,
           BATTINGSELECTION, BATTINGDECISION, BATBALLWAIT, WAIT_FOR_TURN, DISCONNECTED, TAPTOCONTINUE, BOWLING,
           BOWLING_ATTRIB, BOWLINGWAIT, BATTING, BATTING_ATTRIB, BATTINGWAIT, BATTING_DATA, FIELDING, WAIT_FORBALL_DATA,
           BALLDATADONE, GAMECOMPLETE, GAMEOVER, WAIT_FOR_OTHER_SESSION_END, WAIT_FOR_MY_SESSION_END,
           ASK_PRIVATE_MESSAGE, PRIVATE_MESSAGE);

/// One frame: NAME "#" data "#" index, where the index is the sender's count of completed balls.
struct MatchFrame {
  std::string name;
  std::string data;
  int index = 0;

  bool operator==(const MatchFrame&) const = default;
};

/// Exactly three '#'-separated parts whose last is a decimal integer; anything else is no frame.
std::optional<MatchFrame> ParseMatchFrame(std::string_view text);
/// `nameAndData` ("ASKTURN#0") with "#" and the index after it.
std::string MatchFrameText(std::string_view nameAndData, int index);

/// A free text made safe for one '_'-separated field of a frame: '_' becomes '~' and '#' a grave accent.
std::string EscapeField(std::string_view text);
/// The reverse of `EscapeField`; a '~' or grave accent that was typed comes back as '_' or '#'.
std::string RestoreField(std::string_view text);

/// A state number from the other side, or none when it names no state.
std::optional<NetEvent> ReadNetEvent(std::string_view text);

/// Seconds of silence after which a side gives the match up: 20 while starting, 25 while loading or at the toss, 10
/// otherwise. Loading itself never times out while the connection holds; the caller sees to that.
float SilenceLimitSeconds(NetEvent state);
/// The states of a ball, in which silence warns of a poor connection.
bool IsBallInPlay(NetEvent state);

/// Seconds that a side waits for the other player's choice at the toss before it gives the match up: as long as it
/// would wait through silence at the toss.
float TossChoiceSeconds();
/// This side waits on a choice that only the other side's player can make: the host's call of the coin, or the toss
/// winner's choice to bat or bowl. `other` is the state that the other side last reported; `hasWonToss` is this side's.
bool IsWaitingOnTossChoice(NetEvent own, NetEvent other, bool hasWonToss);
/// The other way round: the choice at the toss is this side's player's to make, the call of the coin on the host or
/// the choice to bat or bowl of the toss winner, and the other side waits on it.
bool OwesTossChoice(NetEvent own, bool hasWonToss);

/// The data of the bowling side's "TURNCOMPLETED": the answer "1", and after it the bowler of the ball, so that both
/// devices name the same man. A peer that reads only the answer ignores the rest.
std::string TurnCompletedData(int bowlerId);
/// The bowler that such data names; none for the bare answer or an id that does not read.
std::optional<int> ReadTurnBowler(std::string_view data);

/// Whether this side's eleven gives way where the two elevens of an online match share players, as both sides work it
/// out alike: the computer opponent's (and any side whose id is unknown, below 0) always does, else the higher id's.
bool YieldsEleven(int ownUserId, int otherUserId);

/// Who hosts the match, as one side decides it from the other's claim. `own` and `claim` are 1 for the host, 0 for
/// the other and -1 for undecided. The side that was ready first hosts; when the claims cross (both undecided and
/// both ready, or both the same), the side with the lower user id hosts, which both sides work out alike. Ids below 0
/// are unknown (the computer opponent's among them), and then the claim decides.
int SettleServer(int own, int claim, bool isUserReady, int ownUserId, int otherUserId);

}  // namespace taviq

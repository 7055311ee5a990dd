/*
 * Turns match frames and their fields into text and back, and works out from both sides' states,
 * claims and ids who waits, who yields and who hosts. The answers rest on the arguments alone, so
 * nothing has to be called in a set order. '#' splits a frame and '_' splits its data, so free
 * text goes through EscapeField before it is joined and RestoreField after it is split.
 */
#include "multiplayer/rules/match_frames.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace taviq {
namespace {

constexpr float kStartingSilenceSeconds = 20;
constexpr float kLoadingSilenceSeconds = 25;
constexpr float kPlayingSilenceSeconds = 10;

constexpr char kUnderscoreStandIn = '~';
constexpr char kHashStandIn = '`';

}  // namespace

std::optional<MatchFrame> ParseMatchFrame(std::string_view text) {
  std::vector<std::string> parts = Split(text, '#');
  // "ASKTURN#0#12" gives the name ASKTURN, the data 0 and the index 12; a stray '#' in the data
  // makes four parts and loses the whole frame.
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int> index = ParseInt(parts[2]);
  if (!index) return std::nullopt;
  return MatchFrame{std::move(parts[0]), std::move(parts[1]), *index};
}

std::string MatchFrameText(std::string_view nameAndData, int index) { return fmt::format("{}#{}", nameAndData, index); }

std::string EscapeField(std::string_view text) {
  std::string escaped(text);
  for (char& c : escaped) {
    if (c == '_') c = kUnderscoreStandIn;
    if (c == '#') c = kHashStandIn;
  }
  return escaped;
}

std::string RestoreField(std::string_view text) {
  std::string restored(text);
  for (char& c : restored) {
    if (c == kUnderscoreStandIn) c = '_';
    if (c == kHashStandIn) c = '#';
  }
  return restored;
}

std::optional<NetEvent> ReadNetEvent(std::string_view text) {
  const std::optional<int> value = ParseInt(text);
  return value ? EnumFromInt<NetEvent>(*value) : std::nullopt;
}

float SilenceLimitSeconds(NetEvent state) {
  switch (state) {
    case NetEvent::STARTED:
      return kStartingSilenceSeconds;
    case NetEvent::LOADING:
    case NetEvent::SCENELOADED:
    case NetEvent::WAITTOSS:
      return kLoadingSilenceSeconds;
    default:
      return kPlayingSilenceSeconds;
  }
}

// Goes by the order of the enumerators: moving one into or out of this stretch changes the answer.
bool IsBallInPlay(NetEvent state) { return state >= NetEvent::TAPTOCONTINUE && state <= NetEvent::BALLDATADONE; }

float TossChoiceSeconds() { return kLoadingSilenceSeconds; }

bool IsWaitingOnTossChoice(NetEvent own, NetEvent other, bool hasWonToss) {
  if (own == NetEvent::WAITTOSS) return other == NetEvent::TOSS;
  return own == NetEvent::BATBALLWAIT && !hasWonToss && other == NetEvent::BATBALLWAIT;
}

bool OwesTossChoice(NetEvent own, bool hasWonToss) {
  return own == NetEvent::TOSS || (own == NetEvent::BATBALLWAIT && hasWonToss);
}

std::string TurnCompletedData(int bowlerId) { return fmt::format("1_{}", bowlerId); }

std::optional<int> ReadTurnBowler(std::string_view data) {
  const std::vector<std::string> fields = Split(data, '_');
  // "1_57" names bowler 57; the bare "1" is a single field and names nobody.
  if (fields.size() < 2) return std::nullopt;
  const std::optional<int> id = ParseInt(fields[1]);
  if (!id || *id < 0) return std::nullopt;
  return id;
}

bool YieldsEleven(int ownUserId, int otherUserId) {
  if (otherUserId < 0) return false;
  return ownUserId < 0 || ownUserId > otherUserId;
}

int SettleServer(int own, int claim, bool isUserReady, int ownUserId, int otherUserId) {
  if (claim < -1 || claim > 1) claim = -1;
  // A decided side keeps its role against any differing claim, an undecided one included.
  if (own != -1 && own != claim) return own;
  const bool isCrossing = own == claim && (own != -1 || isUserReady);
  const bool areIdsKnown = ownUserId >= 0 && otherUserId >= 0 && ownUserId != otherUserId;
  // Where ids 4 and 9 both claim 1, the side with 4 gets 1 and the side with 9 gets 0.
  if (isCrossing && areIdsKnown) return ownUserId < otherUserId ? 1 : 0;
  if (own == -1 && claim == -1) return isUserReady ? 1 : 0;
  return claim == 1 ? 0 : 1;
}

}  // namespace taviq

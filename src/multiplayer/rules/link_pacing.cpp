/*
 * Decides which frames may go out now, from the times and contents of those before. MayAsk,
 * MayReport and MayAnswer record a yes as sent, so a caller should ask only when ready to send,
 * and must call Sent for each frame that leaves, as only that moves lastSentAt. Heard removes asks
 * that were settled, which makes them due again at once.
 */
#include "multiplayer/rules/link_pacing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace taviq {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kReplies{{
    {"ASKGUID", "GUID"},
    {"ASKPLAYERS", "PLAYERS"},
    {"ASKSCENELOADED", "SCENELOADED"},
    {"ASKTOSS", "TOSS"},
    {"ASKBATDECISION", "TOSSTEAMSELECTED"},
    {"ASKBATORBALL", "BATTEAMELECTED"},
    {"ASKTURN", "TURNCOMPLETED"},
    {"ASKBOWLATTRIB", "BOWLINGATTRIB"},
    {"ASKBATATRRIBS", "BATTINGATTRIB"},
    {"ASKBATDATA", "BATDATA"},
    {"ASKBALLDATA", "BLDATA"},
    {"ASKFORCERAISE", "RAISEBDATA"},
    {"ASKGAMECOMPLETE", "GAMECOMPLETED"},
    {"ASKSESSION", "SESSIONCOMPLETED"},
}};

}  // namespace

std::optional<std::string_view> ReplyOf(std::string_view ask) {
  const auto found = std::ranges::find(kReplies, ask, &std::pair<std::string_view, std::string_view>::first);
  if (found == kReplies.end()) return std::nullopt;
  return found->second;
}

bool LinkPacing::MayAsk(std::string_view name, float now) {
  const auto onItsWay = asks.find(name);
  if (onItsWay == asks.end()) {
    asks.emplace(std::string(name), Copy{.sentAt = now});
    return true;
  }
  Copy& copy = onItsWay->second;
  if (now - copy.sentAt < copy.patience) return false;
  copy.sentAt = now;
  // Unanswered copies go at 0, 0.3, 0.9, 2.1 and 4.5 s if asked for often enough: the waits are
  // 0.3, 0.6, 1.2 and then 2.4.
  copy.patience = std::min(2 * copy.patience, kMostPatience);
  return true;
}

bool LinkPacing::MayReport(int state, float now) {
  // Before the first report `reported` is empty and equals no state, so that report goes at once.
  if (reported == state && now - lastSentAt < kQuietSeconds) return false;
  reported = state;
  return true;
}

bool LinkPacing::MayAnswer(std::string_view ask, const std::string& frame, float now) {
  auto last = answers.find(ask);
  if (last == answers.end()) last = answers.emplace(std::string(ask), Answer{}).first;
  // A frame with different content goes immediately, however recent the last one was.
  if (last->second.frame == frame && now - last->second.sentAt < kRepeatSeconds) return false;
  last->second = {.frame = frame, .sentAt = now};
  return true;
}

void LinkPacing::Heard(std::string_view name, std::optional<int> reportedState, bool isCurrent) {
  if (reportedState) {
    // The first report heard also counts as a change, since heardState is empty until then.
    if (std::exchange(heardState, reportedState) != reportedState) asks.clear();
    return;
  }
  if (!isCurrent) return;
  // The same ask from the other side: it stands where this side does, and answers this side's ask from now on.
  if (const auto same = asks.find(name); same != asks.end()) asks.erase(same);
  // An ask without a reply in the table never matches here; it leaves the list through the same
  // ask from the other side, a change of state or Clear.
  std::erase_if(asks, [&](const auto& onItsWay) { return ReplyOf(onItsWay.first) == name; });
}

void LinkPacing::Clear() {
  asks.clear();
  answers.clear();
  reported.reset();
  heardState.reset();
  lastSentAt = -kQuietSeconds;
}

}  // namespace taviq

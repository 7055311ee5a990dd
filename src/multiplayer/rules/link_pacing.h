#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// How one side of an online match keeps what it says within what a slow link carries.
namespace taviq {

/// The answer that an ask of the match is waiting for ("ASKTURN" -> "TURNCOMPLETED"); none for the asks that only
/// tell the other side something ("ASKREADY", "ASKLOADING").
std::optional<std::string_view> ReplyOf(std::string_view ask);

/// What one side may send, so that frames never pile up on a link that stalls or crawls: every copy of an ask costs
/// the other side an answer, and a side that asks on a clock while the link carries less than it asks for waits ever
/// longer on answers to asks of long ago.
///
/// - An ask goes again only once it has been answered about this side's ball, or once its patience has run out; the
///   patience starts at the poll period and doubles with each copy that goes unanswered, up to `kMostPatience`. News
///   that the other side has moved on makes asks due at once: a report of another state all of them, the same ask
///   from the other side (as at the turn barrier, where each waits for the other) that one.
/// - A state report goes when the state differs from the last one reported, or when nothing has been sent for
///   `kQuietSeconds`, so that the other side still hears this one within its limits of silence.
/// - An answer that is the very frame last sent for its ask less than `kRepeatSeconds` ago is not sent again: the
///   first is on its way, and every answer is kept where it lands.
///
/// Times are seconds on one clock, the caller's.
class LinkPacing {
 public:
  static constexpr float kFirstPatience = 0.3f;  ///< Seconds: the poll period.
  static constexpr float kMostPatience = 2.4f;  ///< Seconds: below the 3 s of silence after which the other side warns.
  static constexpr float kQuietSeconds = 1;
  static constexpr float kRepeatSeconds = 1;

  /// Whether the ask `name` may go at `now`; when it may, it counts as sent.
  bool MayAsk(std::string_view name, float now);
  /// Whether the report of `state` may go at `now`; when it may, it counts as sent.
  bool MayReport(int state, float now);
  /// Whether the answer `frame` to the ask `ask` may go at `now`; when it may, it counts as sent.
  bool MayAnswer(std::string_view ask, const std::string& frame, float now);
  /// Any frame that went out at `now`.
  void Sent(float now) { lastSentAt = now; }
  /// A frame from the other side: `name`, for a report the state that it tells, and whether it is about this side's
  /// ball (answers to this side's asks carry its index).
  void Heard(std::string_view name, std::optional<int> reportedState, bool isCurrent);
  /// A new match: nothing is on its way.
  void Clear();

 private:
  struct Copy {
    float sentAt = 0;
    float patience = kFirstPatience;
  };
  struct Answer {
    std::string frame;
    float sentAt = 0;
  };

  std::map<std::string, Copy, std::less<>> asks;       ///< Asks on their way, unanswered.
  std::map<std::string, Answer, std::less<>> answers;  ///< The last answer to each ask.
  std::optional<int> reported;                         ///< The state last reported.
  std::optional<int> heardState;                       ///< The state that the other side last reported.
  float lastSentAt = -kQuietSeconds;
};

}  // namespace taviq

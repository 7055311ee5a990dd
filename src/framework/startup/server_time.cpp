/*
 * Fetches the server's time text and keeps it as pairs that can be looked up by name. Fetch waits
 * up to the limit, hands the body to SetServerTimerData, which splits it and reads the time stamp
 * out of the pairs, and then marks the attempt as finished.
 */
#include "framework/startup/server_time.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/downloads/download_limits.h"
#include "framework/downloads/patient_wait.h"

namespace taviq {
namespace {

constexpr float kPatienceSeconds = 5;
constexpr char kPairsSeparator = ',';
constexpr char kInternalSeparator = '#';

/// Reads "dd/M/yyyy==HH:mm:ss", where only the month may have one digit.
std::optional<DateTime> ParseStamp(std::string stamp) {
  constexpr std::string_view kShape = "00/00/0000==00:00:00";
  constexpr size_t kMonthAt = 3;
  // One character short is taken as a one-digit month: "21/1/2026==05:58:14" becomes
  // "21/01/2026==05:58:14", so the fixed positions below hold.
  if (stamp.size() + 1 == kShape.size()) stamp.insert(kMonthAt, "0");
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  if (!std::ranges::equal(stamp, kShape, fits)) return std::nullopt;

  // Dereferencing the result relies on the shape check above, which lets only digits stand at
  // these positions.
  const auto number = [&](size_t at, size_t digits) { return *ParseInt(stamp.substr(at, digits)); };
  const DateTime moment{number(6, 4), number(3, 2), number(0, 2), number(12, 2), number(15, 2), number(18, 2)};
  // The shape alone would let 45/13/2026 through, so the ranges are checked here.
  return moment.IsValid() ? std::optional(moment) : std::nullopt;
}

}  // namespace

ServerTimerInfo* ServerTimerInfo::Instance() {
  static ServerTimerInfo info;
  return &info;
}

void ServerTimerInfo::SetServerTimerData(std::string_view serverData) {
  // Has to come first, because GetCountDownTimers searches these pairs for the stamp.
  dataPairs = Split(Trim(serverData), kPairsSeparator);
  if (const std::optional<DateTime> moment = ParseStamp(GetCountDownTimers(CountDownTimers::ServerTimeStamp))) {
    serverDateTimeAtLaunch = moment;
  } else {
    log::Warn("[ServerTimerInfo] : The answer has no readable time stamp");
  }
}

std::string ServerTimerInfo::GetCountDownTimers(CountDownTimers element) const {
  const std::string name = EnumName(element);
  for (const std::string& pair : dataPairs) {
    if (!Contains(pair, name)) continue;
    const std::vector<std::string> pieces = Split(pair, kInternalSeparator);
    if (pieces.size() != 2) break;
    // Containing the name is not enough; the key must equal it. "TestMatch#3" gives "3" for
    // TestMatch.
    if (pieces[0] == name) return pieces[1];
  }
  log::Warn("[ServerTimerInfo] : Element, {} not found", name);
  return "";
}

Routine ServerTimerGetter::Fetch() {
  const http::Request request = http::Get(serverTimeLink, {.maxBytes = download_limits::kServerTimeBytes});
  co_await WaitAtMost(request, kPatienceSeconds);
  ServerTimerInfo& info = *ServerTimerInfo::Instance();
  if (request.Ok()) {
    info.SetServerTimerData(request.Body());
  } else {
    log::Warn("[SeverTimerGetter] : Fail to retrive ServerTime Info! {}",
              request.IsDone() ? request.Error() : "Timeout!");
  }
  // Set last, so that whoever waits for the flag finds the time already stored, if there is one.
  info.isTimeGettingDone = true;
}

}  // namespace taviq

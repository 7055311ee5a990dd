#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "framework/downloads/content_links.h"

namespace taviq {

/// The server's answer about the time, such as "ServerTimeStamp#21/12/2026==05:58:14,TestMatch#3".
class ServerTimerInfo {
 public:
  TAVIQ_MEMBER_ENUM(CountDownTimers, ServerTimeStamp, Multiplayer, TestMatch);

  static ServerTimerInfo* Instance();

  /// A text without a readable stamp leaves `serverDateTimeAtLaunch` as it was.
  void SetServerTimerData(std::string_view serverData);
  /// The value of that pair; empty when there is none.
  std::string GetCountDownTimers(CountDownTimers element) const;

  std::optional<DateTime> serverDateTimeAtLaunch;
  bool isTimeGettingDone = false;  ///< With or without a time.

 private:
  std::vector<std::string> dataPairs;
};

/// Fills `ServerTimerInfo` when it starts, or gives up after five seconds.
class ServerTimerGetter : public Component {
 public:
  void RefreshServerTime() { StartRoutine(Fetch()); }

  std::string serverTimeLink = ContentLink("taviq/time.txt");

  void OnStart() override { RefreshServerTime(); }

 private:
  Routine Fetch();
};

}  // namespace taviq

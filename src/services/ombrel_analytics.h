#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace taviq {

/// Records what players do. One lives from the first scene that carries it to the end of the run.
class OmbrelAnalytics : public Component {
 public:
  using Parameters = std::map<std::string, std::string>;

  /// Null in a run without analytics.
  static OmbrelAnalytics* Instance() { return instance; }
  /// `LogEvent`, if there is an instance.
  static void Log(std::string_view name, const Parameters& parameters = {}) {
    if (instance) instance->LogEvent(name, parameters);
  }

  void StartAnalyticsSession();
  void LogEvent(std::string_view name, const Parameters& parameters = {});
  // A timed event.
  void BeginLogEvent(std::string_view name);
  void EndLogEvent(std::string_view name);

  std::string analyticsKey;  ///< Never recorded.
  bool debug = true;         ///< Also writes each event to the debug log.

  /// In the data folder: this run's events, one JSON object a line. Nothing leaves the machine.
  static constexpr const char* kEventsFile = "Analytics/events.jsonl";

 private:
  void Record(std::string_view kind, std::string_view name, const Parameters& parameters = {}) const;
  void OnCreate() override;
  void OnStart() override;

  static inline Ref<OmbrelAnalytics> instance;
};

}  // namespace taviq

/*
 * Writes sessions, events and the two ends of timed events to a file, all through `Record`, which
 * adds the time and appends one JSON line.
 */
#include "services/ombrel_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "services/first_instance.h"
#include "services/local/local_games_service.h"

namespace taviq {

void OmbrelAnalytics::OnCreate() {
  // Only the first instance clears the last run's file; a later scene's copy would wipe events of
  // this run.
  if (KeepFirstInstance(instance, *this)) files::Remove(kEventsFile);
}

void OmbrelAnalytics::OnStart() {
  if (instance == this) StartAnalyticsSession();
}

void OmbrelAnalytics::StartAnalyticsSession() { Record("session", local_games::UserId()); }
void OmbrelAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
  Record("event", name, parameters);
}
void OmbrelAnalytics::BeginLogEvent(std::string_view name) { Record("begin", name); }
void OmbrelAnalytics::EndLogEvent(std::string_view name) { Record("end", name); }

void OmbrelAnalytics::Record(std::string_view kind, std::string_view name, const Parameters& parameters) const {
  nlohmann::ordered_json record{{"time", time::UnixNow()}, {"kind", kind}, {"name", name}};
  if (!parameters.empty()) record["parameters"] = parameters;
  // An indent of -1 keeps the record on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  files::Append(kEventsFile, line + "\n");
  if (debug) log::Debug("Analytics: {}", line);
}

}  // namespace taviq

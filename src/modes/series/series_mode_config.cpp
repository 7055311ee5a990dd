/*
 * Turns the bundled series table into a list in the order of the file; an entry whose name is not
 * in the enum is skipped without a log line.
 */
#include "modes/series/series_mode_config.h"

#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace taviq {

std::vector<SeriesClass> LoadSeriesModeConfig() {
  std::vector<SeriesClass> series;
  for (const Json& entry : Json::Parse(resources::Text("SeriesModeConfig").value_or("")).Items())
    if (const std::optional<SeriesName> name = ParseEnum<SeriesName>(entry["seriesName"].String()))
      series.push_back({*name, entry["jsonPath"].String(), entry["seriesImage"].String()});
  return series;
}

}  // namespace taviq

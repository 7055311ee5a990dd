/*
 * Joins the four kinds of fuzz targets into one list and turns a JSON document into stored
 * preferences.
 */
#include "fuzz/targets.h"

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace taviq {

const std::vector<FuzzTarget>& FuzzTargets() {
  // Built on the first call and then kept, so references to it stay valid.
  static const std::vector<FuzzTarget> all = [] {
    std::vector<FuzzTarget> targets;
    for (const auto kind : {StoredTextTargets, DownloadTargets, ServerTargets, OnlineTargets})
      for (FuzzTarget& target : kind()) targets.push_back(std::move(target));
    return targets;
  }();
  return all;
}

std::string SampleSaves() {
  // A file that cannot be read gives an empty text.
  return files::ReadAbsolute(resources::Folders().front() + "/../tools/fuzz/sample_saves.json").value_or("");
}

// Keys that the document lacks keep their stored values.
void StoreSaves(std::string_view document) {
  for (const auto& [key, value] : Json::Parse(document).Members())
    value.IsNumber() ? prefs::SetInt(key, value.Int()) : prefs::SetString(key, value.String());
}

}  // namespace taviq

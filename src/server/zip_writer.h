#pragma once

#include <map>
#include <optional>
#include <string>

namespace taviq::server {

/// The bytes of a zip archive that holds `files` (entry name to content). Entries are stored, not compressed: bundles
/// hold pictures and sounds, which would not shrink.
std::optional<std::string> WriteZip(const std::map<std::string, std::string>& files);

}  // namespace taviq::server

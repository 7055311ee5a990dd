#pragma once

#include <filesystem>
#include <string_view>

namespace taviq::bake {

/// A commentator.
struct Speaker {
  /// His column in the table of lines.
  std::string_view language;
  /// The Festival commands that choose and tune his voice.
  std::string_view setUp;
};

extern const Speaker kEnglishSpeaker;
extern const Speaker kHindiSpeaker;

/// Speaks every line of the table (a JSON object of kind -> language -> text) into `folder` as <kind>.ogg.
/// Each line is kept in the user's cache folder, so only new or changed lines are spoken again.
bool SpeakLines(const std::filesystem::path& table, const Speaker& speaker, const std::filesystem::path& folder);

}  // namespace taviq::bake

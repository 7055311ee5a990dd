#include "speech.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "sound_file.h"

namespace taviq::bake {

const Speaker kEnglishSpeaker{"en",
                              "(voice_cmu_us_slt_arctic_hts)"
                              "(set! hts_engine_params (append hts_engine_params '((\"-r\" 1.08))))"};
// The Hindi voice names no intonation method of its own, and drawls unless hurried. It crashes on a nukta, so its
// lines are spelt without.
const Speaker kHindiSpeaker{"hi",
                            "(voice_hindi_NSK_diphone)"
                            "(Parameter.set 'Int_Method 'Simple)"
                            "(set! int_simple_params '((f0_mean 135) (f0_std 22)))"
                            "(Parameter.set 'Duration_Stretch 1.0)"};

namespace {

namespace fs = std::filesystem;

/// Part of every cache key: raise it whenever Broadcast changes.
constexpr int kTreatmentVersion = 1;

/// The sound of a commentary box: no rumble, some presence, an even level.
Signal Broadcast(const Signal& speech) {
  Signal voice = Filtered(speech, {Filter::kHighPass, 110});
  Mix(voice, Filtered(voice, {Filter::kBandPass, 3000, 0.8f}), 0, 0.6f);
  return Normalised(Trimmed(Reverberated(Saturated(voice, 1.7f), 0.25f, 0.06f)), 0.8f);
}

fs::path CacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "taviq-speech";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/taviq-speech";
  return fs::temp_directory_path() / "taviq-speech";
}

fs::path CachedLine(const Speaker& speaker, const std::string& text) {
  const std::string key = fmt::format("{} {} {}", kTreatmentVersion, speaker.setUp, text);
  return CacheFolder() / fmt::format("{:016x}.ogg", std::hash<std::string>{}(key));
}

fs::path RawTake(const fs::path& line) { return fmt::format("{}.{}.wav", line.string(), getpid()); }

/// Starting Festival costs more than a line does, so one run speaks them all. `lines` maps file to text.
bool Record(const Speaker& speaker, const std::map<fs::path, std::string>& lines) {
  // NOLINTNEXTLINE(bugprone-command-processor): the command is fixed, and the lines go through the pipe.
  FILE* festival = popen("festival --pipe", "w");
  if (!festival) return false;
  fmt::print(festival, "{}\n", speaker.setUp);
  for (const auto& [file, text] : lines) {
    fmt::print(festival, "(utt.save.wave (utt.wave.resample (utt.synth (Utterance Text {})) {}) {} 'riff)\n",
               nlohmann::json(text).dump(), kSampleRate, nlohmann::json(RawTake(file).string()).dump());
  }
  bool complete = pclose(festival) == 0;
  for (const auto& [file, text] : lines) {
    const Signal take = ReadSound(RawTake(file));
    std::error_code ignored;
    fs::remove(RawTake(file), ignored);
    if (!take.empty() && WriteOgg(file, Broadcast(take))) continue;
    fmt::print(stderr, "Festival could not say \"{}\"\n", text);
    complete = false;
  }
  return complete;
}

}  // namespace

bool SpeakLines(const fs::path& table, const Speaker& speaker, const fs::path& folder) {
  const nlohmann::json lines = nlohmann::json::parse(std::ifstream(table));
  fs::create_directories(CacheFolder());
  fs::create_directories(folder);

  std::map<fs::path, std::string> unspoken;
  for (const auto& line : lines) {
    const std::string text = line.at(speaker.language);
    if (!fs::exists(CachedLine(speaker, text))) unspoken[CachedLine(speaker, text)] = text;
  }
  if (!unspoken.empty() && !Record(speaker, unspoken)) return false;

  for (const auto& [kind, line] : lines.items()) {
    fs::copy_file(CachedLine(speaker, line.at(speaker.language)), folder / (kind + ".ogg"),
                  fs::copy_options::overwrite_existing);
  }
  return true;
}

}  // namespace taviq::bake

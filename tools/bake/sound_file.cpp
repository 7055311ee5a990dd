/*
 * Moves one-channel signals between memory and sound files through libsndfile. WriteOgg has Encode
 * fill a draft beside the target, then renames it into place.
 */
#include "sound_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <sndfile.hh>

namespace taviq::bake {
namespace {

bool Encode(const std::filesystem::path& file, const Signal& signal) {
  // The encoder keeps what it is handed at once on the stack.
  constexpr size_t kBlock = 4096;
  SndfileHandle ogg(file.c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kSampleRate);
  for (size_t done = 0; done < signal.size() && !ogg.error(); done += kBlock) {
    // The last block is cut to what is left: 10000 samples go out as 4096, 4096 and 1808.
    ogg.write(&signal[done], static_cast<sf_count_t>(std::min(kBlock, signal.size() - done)));
  }
  return !ogg.error();
}

}  // namespace

Signal ReadSound(const std::filesystem::path& file) {
  SndfileHandle sound(file.c_str());
  if (sound.error() || sound.channels() != 1 || sound.samplerate() != kSampleRate) return {};
  Signal signal(sound.frames());
  sound.read(signal.data(), sound.frames());
  return signal;
}

bool WriteOgg(const std::filesystem::path& file, const Signal& signal) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The process id keeps two bakes of one file apart, and sharing the target's folder lets the
  // rename replace it in one step.
  const std::filesystem::path draft = fmt::format("{}.{}.draft", file.string(), getpid());
  if (!Encode(draft, signal)) return false;
  std::filesystem::rename(draft, file, error);
  return !error;
}

}  // namespace taviq::bake

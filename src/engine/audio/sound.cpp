#include <SDL.h>

#include <cstring>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

template <class Number>
Number LittleEndianAt(std::string_view bytes, size_t at) {
  Number number = 0;
  if (at < bytes.size() && bytes.size() - at >= sizeof number) std::memcpy(&number, bytes.data() + at, sizeof number);
  return number;
}

/// Fewer bytes than this for each second of sound is more than any encoder squeezes out; 4 kbit/s.
constexpr float kLeastBytesPerSecond = 500;

/// The last page tells how many samples there are, and the first header how many make a second. A file that claims
/// more seconds than its bytes can hold is taken at its most, so that a damaged download cannot hold up what waits for
/// it to end.
float OggSeconds(std::string_view name, std::string_view bytes) {
  const size_t header = bytes.find("\x01vorbis");
  const uint32_t rate = header == std::string_view::npos ? 0 : LittleEndianAt<uint32_t>(bytes, header + 12);
  const auto samples = LittleEndianAt<int64_t>(bytes, bytes.rfind("OggS") + 6);
  if (rate == 0 || samples < 0) return 0;
  const float seconds = static_cast<float>(samples) / static_cast<float>(rate);
  const float most = static_cast<float>(bytes.size()) / kLeastBytesPerSecond;
  if (seconds <= most) return seconds;
  log::Warn("{} says it lasts {:.0f} s, more than its {} bytes can hold; taken as {:.1f} s", name, seconds,
            bytes.size(), most);
  return most;
}

float WavSeconds(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &samples, &size))
    return 0;
  SDL_FreeWAV(samples);
  const int frameBytes = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  return static_cast<float>(size) / static_cast<float>(frameBytes) / static_cast<float>(format.freq);
}

}  // namespace

SoundPtr Sound::Load(std::string_view path) {
  static std::map<std::string, std::weak_ptr<Sound>> shared;
  std::weak_ptr<Sound>& slot = shared[std::string(path)];
  SoundPtr sound = slot.lock();
  if (!sound) slot = sound = std::make_shared<Sound>(std::string(path));
  return sound;
}

SoundPtr Sound::FromBytes(std::string name, std::string bytes) {
  auto sound = std::make_shared<Sound>(std::move(name));
  sound->bytes = std::move(bytes);
  sound->loaded = true;
  return sound;
}

const std::string& Sound::Bytes() {
  if (!std::exchange(loaded, true)) bytes = files::ReadAbsolute(resources::Locate(name, {".ogg", ".wav"})).value_or("");
  return bytes;
}

float Sound::Seconds() {
  if (Bytes().empty()) return 0;
  return bytes.starts_with("OggS") ? OggSeconds(name, bytes) : WavSeconds(bytes);
}

}  // namespace taviq

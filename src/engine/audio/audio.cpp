#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace taviq {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr float kSilentDecibels = -80;

using Chunk = std::shared_ptr<Mix_Chunk>;

/// A sound that is playing. The game's clock, and not the device, decides when it has ended.
struct Voice {
  const AudioSource* source;
  float volume;
  float secondsLeft;
  bool isClip;
  bool loops;
  bool paused = false;
  Chunk chunk{};
  int channel = -1;
};

struct Decoded {
  std::weak_ptr<Sound> sound;
  float pitch;
  Chunk chunk;
};

struct Mixer {
  std::vector<Voice> voices;
  std::vector<Decoded> decoded;
  std::map<std::string, float, std::less<>> groups;
  std::map<std::string, int, std::less<>> plays;
  float volume = 1;
  bool paused = false;
  bool open = false;
} mixer;

/// Plays the stereo samples `pitch` times as fast.
void Repitch(Mix_Chunk& chunk, float pitch) {
  const auto* from = reinterpret_cast<const uint32_t*>(chunk.abuf);
  const size_t fromCount = chunk.alen / sizeof *from;
  const auto count = static_cast<size_t>(static_cast<double>(fromCount) / pitch);
  auto* to = static_cast<uint32_t*>(SDL_malloc(count * sizeof *from));
  for (size_t i = 0; i < count; ++i)
    to[i] = from[std::min(static_cast<size_t>(static_cast<double>(i) * pitch), fromCount - 1)];
  SDL_free(chunk.abuf);
  chunk.abuf = reinterpret_cast<Uint8*>(to);
  chunk.alen = static_cast<Uint32>(count * sizeof *from);
}

Chunk Decode(const SoundPtr& sound, float pitch) {
  std::erase_if(mixer.decoded, [](const Decoded& entry) { return entry.sound.expired(); });
  for (const Decoded& entry : mixer.decoded)
    if (entry.sound.lock() == sound && entry.pitch == pitch) return entry.chunk;
  const std::string& bytes = sound->Bytes();
  Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), Mix_FreeChunk);
  if (chunk && pitch != 1) Repitch(*chunk, pitch);
  mixer.decoded.push_back({sound, pitch, chunk});
  return chunk;
}

void ApplyLevel(const Voice& voice) {
  if (voice.channel < 0) return;
  const AudioSource& source = *voice.source;
  const float decibels = audio::GroupDecibels(source.group);
  const float gain = source.mute || decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
  Mix_Volume(voice.channel, RoundToInt(Clamp01(gain * voice.volume * source.volume * mixer.volume) * MIX_MAX_VOLUME));
  voice.paused || mixer.paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
}

int VacantChannel() {
  for (int channel = 0; channel < kChannels; ++channel)
    if (std::ranges::find(mixer.voices, channel, &Voice::channel) == mixer.voices.end()) return channel;
  return -1;
}

void StartVoice(const AudioSource& source, const SoundPtr& sound, float volume, bool isClip) {
  if (!sound || !source.IsRunning()) return;
  ++mixer.plays[sound->Name()];
  const float pitch = Clamp(std::round(source.pitch * 20) / 20, 0.25f, 4);
  Voice voice{&source, volume, sound->Seconds() / pitch, isClip, isClip && source.loop};
  if (mixer.open && voice.secondsLeft > 0) voice.chunk = Decode(sound, pitch);
  if (voice.chunk) voice.channel = VacantChannel();
  ApplyLevel(voice);
  if (voice.channel >= 0) Mix_PlayChannel(voice.channel, voice.chunk.get(), voice.loops ? -1 : 0);
  mixer.voices.push_back(std::move(voice));
}

template <class Which>
void EndVoices(Which which) {
  std::erase_if(mixer.voices, [&](const Voice& voice) {
    const bool ends = which(voice);
    if (ends && voice.channel >= 0) Mix_HaltChannel(voice.channel);
    return ends;
  });
}

void SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : mixer.voices)
    if (voice.source == &source) voice.paused = paused;
}

}  // namespace

void AudioSource::Play() {
  EndVoices([&](const Voice& voice) { return voice.source == this && voice.isClip; });
  StartVoice(*this, clip, 1, true);
}

void AudioSource::PlayOneShot(const SoundPtr& sound, float volumeScale) {
  StartVoice(*this, sound, volumeScale, false);
}

void AudioSource::Stop() {
  EndVoices([&](const Voice& voice) { return voice.source == this; });
}

void AudioSource::Pause() { SetPaused(*this, true); }
void AudioSource::Resume() { SetPaused(*this, false); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(mixer.voices, [&](const Voice& voice) { return voice.source == this && !voice.paused; });
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

namespace audio {

float ListenerVolume() { return mixer.volume; }
void SetListenerVolume(float volume) { mixer.volume = Clamp01(volume); }
void SetListenerPaused(bool paused) { mixer.paused = paused; }

float GroupDecibels(std::string_view group) {
  const auto found = mixer.groups.find(group);
  return found == mixer.groups.end() ? 0 : found->second;
}

void SetGroupDecibels(std::string_view group, float decibels) { mixer.groups[std::string(group)] = decibels; }

int TimesPlayed(std::string_view name) {
  const auto found = mixer.plays.find(name);
  return found == mixer.plays.end() ? 0 : found->second;
}

void OpenDevice() {
  mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (mixer.open) {
    Mix_AllocateChannels(kChannels);
  } else {
    log::Warn("Playing without sound: {}", SDL_GetError());
  }
}

void CloseDevice() {
  const bool wasOpen = mixer.open;
  mixer = {};
  if (wasOpen) Mix_CloseAudio();
}

void Update() {
  for (Voice& voice : mixer.voices) {
    if (!voice.paused && !mixer.paused) voice.secondsLeft -= time::RealDelta();
    ApplyLevel(voice);
  }
  EndVoices([](const Voice& voice) { return !voice.loops && voice.secondsLeft < -time::RealDelta(); });
}

}  // namespace audio
}  // namespace taviq

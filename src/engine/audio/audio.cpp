/*
 * Keeps the list of playing voices for the game and mixes their samples on the device's thread. A
 * starting voice puts its decoded chunk into a free slot of the bus; each `Update` then counts its
 * time down, passes its level to the slot and drops it once it has ended. The callback touches
 * only the bus, so the bus has a lock and the mixer has none. With no open device voices still
 * keep time, but hold no chunk and no channel.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace taviq {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// A group at or below this gets a gain of exactly 0.
constexpr float kSilentDecibels = -80;
/// The loudest the summed output may be, about -1 dBFS, so that no sample reaches full scale.
constexpr float kCeiling = 0.89f;
/// How long the limiter takes to give back most of what it took, in seconds.
constexpr float kReleaseSeconds = 0.25f;

using Chunk = std::shared_ptr<Mix_Chunk>;

/// A sound that is playing. The game's clock, and not the device, decides when it has ended.
struct Voice {
  // Not owned, and read on every `Update`, so the voice must end before its source is destroyed.
  const AudioSource* source;
  float volume;
  // Already divided by the pitch. It runs below zero while a clip loops.
  float secondsLeft;
  bool isClip;
  bool loops;
  bool paused = false;
  Chunk chunk{};
  // Index of its slot in the bus; -1 when nothing was decoded or no slot was free, and the voice
  // then runs unheard.
  int channel = -1;
};

// One sound decoded at one pitch. The weak pointer keeps this cache from holding the sound itself
// alive.
struct Decoded {
  std::weak_ptr<Sound> sound;
  float pitch;
  Chunk chunk;
};

struct Mixer {
  std::vector<Voice> voices;
  bool isMetering = false;
  audio::MixEnergy energy;
  std::vector<Decoded> decoded;
  std::map<std::string, float, std::less<>> groups;
  std::map<std::string, int, std::less<>> plays;
  float volume = 1;
  bool paused = false;
  bool open = false;
} mixer;

/// What the device's thread plays: one slot a channel. Every voice is summed at full precision and the sum goes
/// through a peak limiter, because a sum of loud one-shots would otherwise clip.
struct Bus {
  struct Slot {
    Chunk chunk{};
    size_t frame = 0;  ///< Stereo frames already played.
    float gain = 0;
    bool loops = false;
    bool paused = false;
  };
  std::mutex lock;
  std::array<Slot, kChannels> slots{};
  float limiterGain = 1;
  std::vector<float> sum;
} bus;

/// Fills `len` bytes of interleaved signed 16-bit stereo, on the device's thread.
void MixBus(void*, Uint8* stream, int len) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  const size_t samples = static_cast<size_t>(len) / sizeof *out;
  std::lock_guard held(bus.lock);
  bus.sum.assign(samples, 0);
  for (Bus::Slot& slot : bus.slots) {
    if (!slot.chunk || slot.paused) continue;
    const auto* from = reinterpret_cast<const int16_t*>(slot.chunk->abuf);
    const size_t frames = slot.chunk->alen / (2 * sizeof *from);
    if (frames == 0) continue;
    for (size_t at = 0; at < samples; at += 2) {
      // A finished one-shot stays at its end and adds nothing until the game halts its slot.
      if (slot.frame >= frames) {
        if (!slot.loops) break;
        slot.frame = 0;
      }
      bus.sum[at] += static_cast<float>(from[2 * slot.frame]) * slot.gain;
      bus.sum[at + 1] += static_cast<float>(from[2 * slot.frame + 1]) * slot.gain;
      ++slot.frame;
    }
  }
  const float ceiling = kCeiling * 32767;
  // The share of the missing gain given back with each frame; after 0.25 s about 63% has returned.
  const float release = 1 - std::exp(-1 / (kReleaseSeconds * kSampleRate));
  for (size_t at = 0; at + 1 < samples; at += 2) {
    const float peak = std::max(std::abs(bus.sum[at]), std::abs(bus.sum[at + 1]));
    bus.limiterGain += (1 - bus.limiterGain) * release;
    // The limiter acts at once: the ceiling is about 29163, so a peak of 58326 sets the gain to
    // 0.5 and this very frame lands on the ceiling. Both sides share one gain, which keeps the
    // stereo balance.
    if (peak * bus.limiterGain > ceiling) bus.limiterGain = ceiling / peak;
    out[at] = static_cast<int16_t>(std::lround(bus.sum[at] * bus.limiterGain));
    out[at + 1] = static_cast<int16_t>(std::lround(bus.sum[at + 1] * bus.limiterGain));
  }
}

// Replaces the whole slot, so playing starts at frame 0 with gain 0; the sound is silent until
// `ApplyLevel` follows.
void PlaySlot(int channel, const Chunk& chunk, bool loops) {
  std::lock_guard held(bus.lock);
  bus.slots[channel] = {.chunk = chunk, .loops = loops};
}

void SetSlotLevel(int channel, float gain, bool paused) {
  std::lock_guard held(bus.lock);
  bus.slots[channel].gain = gain;
  bus.slots[channel].paused = paused;
}

// Under the lock the callback cannot be reading the samples while the slot lets go of its chunk.
void HaltSlot(int channel) {
  std::lock_guard held(bus.lock);
  bus.slots[channel] = {};
}

/// Plays the stereo samples `pitch` times as fast.
void Repitch(Mix_Chunk& chunk, float pitch) {
  // One 32-bit word holds a left and a right sample, so the two sides stay together.
  const auto* from = reinterpret_cast<const uint32_t*>(chunk.abuf);
  const size_t fromCount = chunk.alen / sizeof *from;
  // At pitch 2, 1000 frames become 500, and frame 3 is taken from frame 6. Frames are picked, not
  // interpolated.
  const auto count = static_cast<size_t>(static_cast<double>(fromCount) / pitch);
  auto* to = static_cast<uint32_t*>(SDL_malloc(count * sizeof *from));
  for (size_t i = 0; i < count; ++i)
    to[i] = from[std::min(static_cast<size_t>(static_cast<double>(i) * pitch), fromCount - 1)];
  // `Mix_FreeChunk` will release the new buffer in place of this one, hence `SDL_malloc` above.
  SDL_free(chunk.abuf);
  chunk.abuf = reinterpret_cast<Uint8*>(to);
  chunk.alen = static_cast<Uint32>(count * sizeof *from);
}

// Finds or makes the samples of a sound at one pitch. Comparing pitches exactly works because
// `StartVoice` rounds them to fixed steps. A failed decode is kept too, as a null chunk, so it is
// not tried again on each play.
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

float GainOf(const Voice& voice) {
  const AudioSource& source = *voice.source;
  const float decibels = audio::GroupDecibels(source.group);
  // Decibels to a factor: -20 gives 0.1, and 0 gives 1.
  const float gain = source.mute || decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
  // A group raised above 0 dB can make up for low volumes, but the product stops at 1.
  return Clamp01(gain * voice.volume * source.volume * mixer.volume);
}

void ApplyLevel(const Voice& voice) {
  if (voice.channel >= 0) SetSlotLevel(voice.channel, GainOf(voice), voice.paused || mixer.paused);
}

/// Adds what `voice` plays in the next `seconds` to its group's energy.
void Meter(const Voice& voice, float seconds) {
  if (!voice.chunk || voice.channel < 0 || voice.paused || mixer.paused) return;  // unheard
  const auto* samples = reinterpret_cast<const int16_t*>(voice.chunk->abuf);
  const size_t frames = voice.chunk->alen / (2 * sizeof *samples);
  if (frames == 0) return;
  // The chunk is already repitched, so its length and `secondsLeft` are on the same clock.
  const double length = static_cast<double>(frames) / kSampleRate;
  const double played = length - voice.secondsLeft;
  auto from = static_cast<int64_t>(std::floor(played * kSampleRate));
  const auto count = static_cast<int64_t>(std::lround(seconds * kSampleRate));
  const double gain = GainOf(voice) / 32768.0;
  double sum = 0;
  for (int64_t at = from; at < from + count; ++at) {
    // The length read from the file can differ from the decoded one, so the window may begin
    // before the first frame.
    if (at < 0 || (!voice.loops && at >= static_cast<int64_t>(frames))) continue;
    // Wraps a loop: 2 s long with -0.5 s left means 2.5 s played, which is 0.5 s into the chunk.
    const size_t frame = static_cast<size_t>(at) % frames;
    for (int side = 0; side < 2; ++side) {
      const double level = samples[2 * frame + side] * gain;
      sum += level * level;
    }
  }
  mixer.energy.groups[voice.source->group] += sum;
}

// A channel is free when no voice holds it. With all 32 taken the result is -1.
int VacantChannel() {
  for (int channel = 0; channel < kChannels; ++channel)
    if (std::ranges::find(mixer.voices, channel, &Voice::channel) == mixer.voices.end()) return channel;
  return -1;
}

void StartVoice(const AudioSource& source, const SoundPtr& sound, float volume, bool isClip) {
  if (!sound || !source.IsRunning()) return;
  // Counted before the device is looked at, so plays add up without sound as well.
  ++mixer.plays[sound->Name()];
  // Steps of 0.05 limit how many versions of a sound are decoded: 1.03 becomes 1.05.
  const float pitch = Clamp(std::round(source.pitch * 20) / 20, 0.25f, 4);
  // Only the clip can loop; a one-shot ends even on a looping source.
  Voice voice{&source, volume, sound->Seconds() / pitch, isClip, isClip && source.loop};
  if (mixer.open && voice.secondsLeft > 0) voice.chunk = Decode(sound, pitch);
  if (voice.chunk) voice.channel = VacantChannel();
  if (voice.channel >= 0) PlaySlot(voice.channel, voice.chunk, voice.loops);
  ApplyLevel(voice);
  mixer.voices.push_back(std::move(voice));
}

// Removes the voices that `which` picks and empties their slots. A slot left filled would play on
// while `VacantChannel` took it as free.
template <class Which>
void EndVoices(Which which) {
  std::erase_if(mixer.voices, [&](const Voice& voice) {
    const bool ends = which(voice);
    if (ends && voice.channel >= 0) HaltSlot(voice.channel);
    return ends;
  });
}

// Only marks the voices; their slots follow at the next `Update`.
void SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : mixer.voices)
    if (voice.source == &source) voice.paused = paused;
}

}  // namespace

void AudioSource::Play() {
  // Restarting the clip leaves the source's one-shots playing.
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

float AudioSource::SecondsLeft() const {
  // Starting from 0 hides voices that have run slightly past their end.
  float left = 0;
  for (const Voice& voice : mixer.voices)
    if (voice.source == this) left = std::max(left, voice.secondsLeft);
  return left;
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
  // The last 0 allows no change of format, so `MixBus` can rely on 16-bit stereo at 44100 Hz.
  mixer.open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (mixer.open) {
    // The library's own channels are not used; the hook fills the stream instead.
    Mix_AllocateChannels(0);
    Mix_HookMusic(MixBus, nullptr);
  } else {
    log::Warn("Playing without sound: {}", SDL_GetError());
  }
}

void CloseDevice() {
  const bool wasOpen = mixer.open;
  if (wasOpen) {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
  }
  // Voices, decoded sounds, group levels, listener volume and play counts all go back to their
  // starting values.
  mixer = {};
  std::lock_guard held(bus.lock);
  bus.slots = {};
  bus.limiterGain = 1;
}

// Switching either way discards the energy gathered so far.
void SetMetering(bool on) {
  mixer.isMetering = on;
  mixer.energy = {};
}

MixEnergy TakeEnergy() { return std::exchange(mixer.energy, {}); }

void Update() {
  // Metering comes before the countdown, because `Meter` works out its position from `secondsLeft`
  // as the frame began.
  if (mixer.isMetering) {
    for (const Voice& voice : mixer.voices) Meter(voice, time::RealDelta());
    if (!mixer.paused) mixer.energy.samples += 2.0 * std::lround(time::RealDelta() * kSampleRate);
  }
  for (Voice& voice : mixer.voices) {
    if (!voice.paused && !mixer.paused) voice.secondsLeft -= time::RealDelta();
    ApplyLevel(voice);
  }
  // A voice may overrun by up to one frame, which leaves the device time for the tail: with frames
  // of 0.02 s it stays at -0.01 and goes at -0.03.
  EndVoices([](const Voice& voice) { return !voice.loops && voice.secondsLeft < -time::RealDelta(); });
}

}  // namespace audio
}  // namespace taviq

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// An Ogg Vorbis or WAV recording, read when it is first played or measured. One that is missing is silent and has no
/// length.
class Sound {
 public:
  /// By resource path, such as "sounds/bat_perfect". Never null.
  static std::shared_ptr<Sound> Load(std::string_view path);
  static std::shared_ptr<Sound> FromBytes(std::string name, std::string bytes);
  explicit Sound(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  float Seconds();
  /// The whole file.
  const std::string& Bytes();

 private:
  std::string name;
  std::string bytes;
  bool loaded = false;
};
using SoundPtr = std::shared_ptr<Sound>;

/// Plays one clip and any number of overlapping one-shots. It keeps time without a sound device, ignores the time
/// scale, and falls silent when disabled.
class AudioSource : public Component {
 public:
  SoundPtr clip;
  float volume = 1;
  float pitch = 1;  ///< Taken when a sound starts.
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  std::string group;  ///< See `audio::SetGroupDecibels`.

  /// Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(const SoundPtr& sound, float volumeScale = 1);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  /// Seconds until the last of its sounds ends, paused ones included; 0 when none plays. A looping clip counts as its
  /// length.
  float SecondsLeft() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

namespace audio {

float ListenerVolume();
void SetListenerVolume(float volume);
void SetListenerPaused(bool paused);
/// The level of all sources of a group; 0 leaves them as they are and -80 silences them.
float GroupDecibels(std::string_view group);
void SetGroupDecibels(std::string_view group, float decibels);
/// How often the sound with this name has been started.
int TimesPlayed(std::string_view name);

/// For measuring a mix: while on, every frame adds to each group the energy that its sources put into the mix, that is
/// the sum over the frame's stereo samples of (sample x gain)^2, with samples from -1 to 1. Sources without a group
/// count under "". Needs an open device, which decodes the sounds.
void SetMetering(bool on);
/// The energy of each group since the last call, and the stereo samples that it spans.
struct MixEnergy {
  std::map<std::string, double, std::less<>> groups;
  double samples = 0;
};
MixEnergy TakeEnergy();

// For the main loop.
/// Without a device the game is silent.
void OpenDevice();
void CloseDevice();
void Update();

}  // namespace audio
}  // namespace taviq

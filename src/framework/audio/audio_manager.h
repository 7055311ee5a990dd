#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio.h"
#include "framework/core/singleton.h"

namespace taviq {

/// A scene's sounds, on the object "AudioManager". It holds the sound switch, and lowers the crowd under commentary.
class AudioManager : public SingleTon<AudioManager> {
 public:
  /// The `AudioSource::group` of the crowd.
  static constexpr const char* kCrowdGroup = "Crowd_Cheering";
  /// The crowd's cheers and groans. They are lowered under commentary with the crowd, but not hushed for the run-up.
  static constexpr const char* kCrowdReactionGroup = "Crowd_Reaction";
  /// The `AudioSource::group` of the commentary, so that a mix can be measured by its parts.
  static constexpr const char* kCommentaryGroup = "Commentary";

  /// Plays on a passing child of `emitter`. Null, with nothing new played, while that clip still sounds there, unless
  /// `allowMultiple`.
  AudioSource* Play(const SoundPtr& clip, SceneObject& emitter, bool allowMultiple = false) {
    return Play(clip, emitter, 1, 1, allowMultiple);
  }
  AudioSource* Play(const SoundPtr& clip, SceneObject& emitter, float vol, float pitch, bool allowMultiple);
  /// A volume alone is for `PlayOneShot`; without this it would pass for `allowMultiple`.
  AudioSource* Play(const SoundPtr&, SceneObject&, float) = delete;
  /// Over whatever else is playing.
  void PlayOneShot(const SoundPtr& clip, float vol = 1);
  /// On the crowd's source.
  void PlayCrowd(const SoundPtr& clip, float vol = 1);
  /// A cheer or a groan, over whatever else is playing.
  void PlayCrowdReaction(const SoundPtr& clip, float vol = 1);
  /// Loops on the emitter's own source, unless that is playing already.
  AudioSource* PlayContinuously(const SoundPtr& clip, SceneObject& emitter);
  /// Stops and removes the emitter's own source.
  void StopAudioClip(SceneObject& emitter);
  /// Whether a `Play` of it still sounds.
  bool IsClipPlaying(const SoundPtr& clip) const;

  /// A line starts at once when no other is being spoken. Otherwise it is dropped, unless `playFirst`: then it waits
  /// for the line being spoken to end, or, when that has long to go, has it fade out quickly and follows it. So two
  /// lines never sound together. Only the last of the lines that wait is said. False when the clip is missing or the
  /// line is dropped.
  bool PlayCommentary(const SoundPtr& clip, bool playFirst, float vol = 1);
  /// Whether a line is being spoken, or waits to be.
  bool IsCommentating() const;
  /// Silences the line being spoken, and the one that waits.
  void StopCommentary();
  // The commentary and the ticking of the timed modes.
  void PauseAudio();
  void UnPauseAudio();

  /// Makes `muteSFX` heard.
  void ChangeMusicVolume();
  /// Stores `muteSFX`.
  void SaveInstance();
  void ReduceVolumeBy(float value);
  /// The crowd's level in decibels; 0 is full.
  float GetControlAudioMixer() const { return audio::GroupDecibels(kCrowdGroup); }
  void SetControlAudioMixer(std::string_view group, float decibels) { audio::SetGroupDecibels(group, decibels); }

  void FadeVolume(AudioSource* source, float toVolume, float seconds);
  void FadeToAudioSource(AudioSource* from, AudioSource* to, float seconds = 0.8f);
  void FadeToClip(AudioSource* source, SoundPtr toClip, float seconds);

  bool muteMusic = false;
  bool muteSFX = false;  ///< Silences everything.
  // Added when it is created.
  Ref<AudioSource> myAudio;
  Ref<AudioSource> commentaryAudio;
  Ref<AudioSource> bowlerCrowdNoice;
  Ref<AudioSource> crowdReactions;
  Ref<AudioSource> timerFastAudioSource;
  Ref<AudioSource> timerSlowAudioSource;

  static constexpr int kUpdateOrder = -45;
  int UpdateOrder() const override { return kUpdateOrder; }
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Line {
    SoundPtr clip;
    float volume;
  };

  void StartLine(const Line& line);
  void SpeakWaitingLine();
  void DuckCrowd(bool isSpeaking);

  std::optional<Line> waitingLine;
  /// Of the fade of a line that makes way for the waiting one; 0 when none fades.
  float makingWayLeft = 0;
  bool hasCommented = false;
};

}  // namespace taviq

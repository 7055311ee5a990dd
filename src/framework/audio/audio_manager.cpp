#include "framework/audio/audio_manager.h"

#include "data/save_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "framework/game_consts.h"

namespace taviq {
namespace {

constexpr float kDuckedCrowdDecibels = -14;
constexpr float kDuckDecibelsPerSecond = 20;

std::string HolderName(const Sound& clip) { return "Audio" + clip.Name(); }

bool ReadOrCreateSwitch(const char* key) {
  if (!SaveManager::HasKey(key)) SaveManager::SetBool(key, false);
  return SaveManager::GetBool(key);
}

Routine Fade(Ref<AudioSource> source, float toVolume, float seconds) {
  const float from = source ? source->volume : 0;
  for (float elapsed = time::Delta(); source && elapsed < seconds; elapsed += time::Delta()) {
    source->volume = Lerp(from, toVolume, elapsed / seconds);
    co_await NextFrame();
  }
  if (source) source->volume = toVolume;
}

Routine SwapClip(Ref<AudioSource> source, SoundPtr toClip, float seconds) {
  co_await Fade(source, 0, seconds / 2);
  if (!source) co_return;
  source->clip = toClip;
  source->Play();
  co_await Fade(source, 1, seconds / 2);
}

}  // namespace

void AudioManager::OnCreate() {
  SetCheckForAppQuitting(false);
  for (Ref<AudioSource>* source :
       {&myAudio, &commentaryAudio, &bowlerCrowdNoice, &timerFastAudioSource, &timerSlowAudioSource}) {
    if (!*source) *source = Object().Add<AudioSource>();
  }
  bowlerCrowdNoice->group = kCrowdGroup;
  SetControlAudioMixer(kCrowdGroup, 0);  // the last scene may have ended in the middle of a line
  muteMusic = ReadOrCreateSwitch(Prefs::kMuteMusic);
  muteSFX = ReadOrCreateSwitch(Prefs::kMuteSFX);
  ChangeMusicVolume();
}

void AudioManager::OnFrame() {
  if (!hasCommented) return;
  const bool speaking = commentaryLeft > 0;
  if (GameMechanics* mechanics = GameMechanics::Instance()) mechanics->isCommentary = speaking;
  if (!speaking) return;
  commentaryLeft -= time::Delta();
  const float crowd = GetControlAudioMixer();
  if (crowd > kDuckedCrowdDecibels) SetControlAudioMixer(kCrowdGroup, crowd - kDuckDecibelsPerSecond * time::Delta());
}

AudioSource* AudioManager::Play(const SoundPtr& clip, SceneObject& emitter, float vol, float pitch,
                                bool allowMultiple) {
  if (!clip) {
    log::Warn("Audio Clip is empty but trying to call Play fun from {}", emitter.name);
    return nullptr;
  }
  const std::string name = HolderName(*clip);
  for (SceneObject* child : emitter.Children()) {
    if (child->name != name) continue;
    child->GetOrAdd<AudioSource>().mute = muteSFX;
    if (!allowMultiple) return nullptr;
  }
  SceneObject& holder = emitter.AddChild(name);
  AudioSource& source = holder.Add<AudioSource>();
  source.mute = muteSFX;
  source.clip = clip;
  source.volume = vol;
  source.pitch = pitch;
  source.Play();
  holder.Destroy(clip->Seconds());
  return &source;
}

void AudioManager::PlayOneShot(const SoundPtr& clip, float vol) {
  if (clip) myAudio->PlayOneShot(clip, vol);
}

void AudioManager::PlayCrowd(const SoundPtr& clip, float vol) {
  if (clip) bowlerCrowdNoice->PlayOneShot(clip, vol);
}

AudioSource* AudioManager::PlayContinuously(const SoundPtr& clip, SceneObject& emitter) {
  AudioSource& source = emitter.GetOrAdd<AudioSource>();
  source.mute = muteSFX;
  if (!source.IsPlaying()) {
    source.clip = clip;
    source.loop = true;
    source.Play();
  }
  return &source;
}

void AudioManager::StopAudioClip(SceneObject& emitter) {
  AudioSource* source = emitter.Get<AudioSource>();
  if (!source || !source->IsPlaying()) return;
  source->Stop();
  source->DestroyComponent();
}

bool AudioManager::IsClipPlaying(const SoundPtr& clip) const { return clip && scenes::Find(HolderName(*clip)); }

bool AudioManager::PlayCommentary(const SoundPtr& clip, bool playFirst, float vol) {
  if (!clip || (commentaryAudio->IsPlaying() && !playFirst)) return false;
  StopCommentary();
  commentaryAudio->PlayOneShot(clip, vol);
  commentaryLeft = clip->Seconds();
  hasCommented = true;
  return true;
}

void AudioManager::StopCommentary() { commentaryAudio->Stop(); }

void AudioManager::PauseAudio() {
  for (AudioSource* source : {commentaryAudio, timerFastAudioSource, timerSlowAudioSource}) source->Pause();
}

void AudioManager::UnPauseAudio() {
  for (AudioSource* source : {commentaryAudio, timerFastAudioSource, timerSlowAudioSource}) source->Resume();
}

void AudioManager::ChangeMusicVolume() { audio::SetListenerVolume(muteSFX ? 0 : 1); }

void AudioManager::SaveInstance() { SaveManager::SetBool(Prefs::kMuteSFX, muteSFX); }

void AudioManager::ReduceVolumeBy(float value) { audio::SetListenerVolume(Clamp01(audio::ListenerVolume() - value)); }

void AudioManager::FadeVolume(AudioSource* source, float toVolume, float seconds) {
  StartRoutine(Fade(source, toVolume, seconds));
}

void AudioManager::FadeToAudioSource(AudioSource* from, AudioSource* to, float seconds) {
  FadeVolume(from, 0, seconds);
  FadeVolume(to, 1, seconds);
}

void AudioManager::FadeToClip(AudioSource* source, SoundPtr toClip, float seconds) {
  StartRoutine(SwapClip(source, std::move(toClip), seconds));
}

}  // namespace taviq

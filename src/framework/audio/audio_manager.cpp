/*
 * Plays effects on short-lived children of their emitters, and the crowd and commentary on sources
 * of the manager's own object. At most one commentary line waits: `PlayCommentary` starts a line
 * or stores it, and `OnFrame` starts the stored one when the way is clear, then moves the crowd's
 * levels towards their ducked or full values. Those levels belong to mixer groups rather than to
 * this object, so `OnCreate` resets them.
 */
#include "framework/audio/audio_manager.h"

#include "data/save_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "framework/game_consts.h"

namespace taviq {
namespace {

constexpr float kDuckedCrowdDecibels = -14;
// From 0 to -14 decibels takes 0.7 seconds.
constexpr float kDuckDecibelsPerSecond = 20;
/// A cheer starts with the line that it goes with, so it goes down at once, and comes back slowly after the line.
constexpr float kDuckedReactionDecibels = -14;
// Down to -14 decibels in 0.1 seconds, and back up in 1.4.
constexpr float kReactionDuckDecibelsPerSecond = 140;
constexpr float kReactionReturnDecibelsPerSecond = 10;
/// A line that has no longer than this to go is let finish before an urgent one; a longer one fades out.
constexpr float kLongestWaitSeconds = 2;
constexpr float kMakeWaySeconds = 0.25f;

// `Play` and `IsClipPlaying` recognise a sounding clip by this name alone, so both must build it
// here, and clips that share a name count as one.
std::string HolderName(const Sound& clip) { return "Audio" + clip.Name(); }

bool ReadOrCreateSwitch(const char* key) {
  if (!SaveManager::HasKey(key)) SaveManager::SetBool(key, false);
  return SaveManager::GetBool(key);
}

// The source may be destroyed between frames, so it is checked at each step. With `seconds` at 0
// the loop is skipped and the volume is set at once.
Routine Fade(Ref<AudioSource> source, float toVolume, float seconds) {
  const float from = source ? source->volume : 0;
  for (float elapsed = time::Delta(); source && elapsed < seconds; elapsed += time::Delta()) {
    source->volume = Lerp(from, toVolume, elapsed / seconds);
    co_await NextFrame();
  }
  if (source) source->volume = toVolume;
}

// Half the time goes to fading out and half to fading in, which ends at full volume whatever the
// volume was before.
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
       {&myAudio, &commentaryAudio, &bowlerCrowdNoice, &crowdReactions, &timerFastAudioSource, &timerSlowAudioSource}) {
    // A source that is already set is kept.
    if (!*source) *source = Object().Add<AudioSource>();
  }
  bowlerCrowdNoice->group = kCrowdGroup;
  crowdReactions->group = kCrowdReactionGroup;
  commentaryAudio->group = kCommentaryGroup;
  // The last scene may have ended in the middle of a line.
  SetControlAudioMixer(kCrowdGroup, 0);
  SetControlAudioMixer(kCrowdReactionGroup, 0);
  muteMusic = ReadOrCreateSwitch(Prefs::kMuteMusic);
  muteSFX = ReadOrCreateSwitch(Prefs::kMuteSFX);
  ChangeMusicVolume();
}

void AudioManager::OnFrame() {
  // Until the first line is accepted the crowd's levels are left alone. After that this runs every
  // frame, since the cheers must also be brought back up once a line ends.
  if (!hasCommented) return;
  SpeakWaitingLine();
  const bool speaking = IsCommentating();
  if (GameMechanics* mechanics = GameMechanics::Instance()) mechanics->isCommentary = speaking;
  DuckCrowd(speaking);
}

void AudioManager::DuckCrowd(bool isSpeaking) {
  const float step = time::Delta();
  const float reaction = audio::GroupDecibels(kCrowdReactionGroup);
  SetControlAudioMixer(kCrowdReactionGroup,
                       isSpeaking ? std::max(kDuckedReactionDecibels, reaction - kReactionDuckDecibelsPerSecond * step)
                                  : std::min(0.0f, reaction + kReactionReturnDecibelsPerSecond * step));
  // The crowd's murmur comes back by the match's own fade.
  const float crowd = GetControlAudioMixer();
  // A crowd that is already lower than the ducked level is not raised to it. The last step may
  // carry it slightly past -14.
  if (isSpeaking && crowd > kDuckedCrowdDecibels)
    SetControlAudioMixer(kCrowdGroup, crowd - kDuckDecibelsPerSecond * step);
}

AudioSource* AudioManager::Play(const SoundPtr& clip, SceneObject& emitter, float vol, float pitch,
                                bool allowMultiple) {
  if (!clip) {
    log::Warn("Audio Clip is empty but trying to call Play fun from {}", emitter.name);
    return nullptr;
  }
  const std::string name = HolderName(*clip);
  // Holders of the same clip that still sound take on the present `muteSFX`, even when nothing new
  // is played.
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
  // The holder lasts for the clip's length, and its presence is what marks the clip as playing.
  // Callers must not keep the returned source beyond that.
  holder.Destroy(clip->Seconds());
  return &source;
}

void AudioManager::PlayOneShot(const SoundPtr& clip, float vol) {
  if (clip) myAudio->PlayOneShot(clip, vol);
}

void AudioManager::PlayCrowd(const SoundPtr& clip, float vol) {
  if (clip) bowlerCrowdNoice->PlayOneShot(clip, vol);
}

void AudioManager::PlayCrowdReaction(const SoundPtr& clip, float vol) {
  if (clip) crowdReactions->PlayOneShot(clip, vol);
}

AudioSource* AudioManager::PlayContinuously(const SoundPtr& clip, SceneObject& emitter) {
  AudioSource& source = emitter.GetOrAdd<AudioSource>();
  source.mute = muteSFX;
  // A source that is playing keeps its present clip, even if another one is asked for; only its
  // mute is brought up to date.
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
  if (!clip || (IsCommentating() && !playFirst)) return false;
  hasCommented = true;
  const float left = commentaryAudio->SecondsLeft();
  if (left <= 0) {
    StartLine({clip, vol});
    return true;
  }
  // Replaces any line that was waiting. With 1.5 seconds left the current line is let finish; with
  // 5 left it fades over 0.25. A fade already under way is not started afresh, or a run of urgent
  // lines would keep putting off its end.
  waitingLine = Line{clip, vol};
  if (left > kLongestWaitSeconds && makingWayLeft <= 0) makingWayLeft = kMakeWaySeconds;
  return true;
}

bool AudioManager::IsCommentating() const { return waitingLine || commentaryAudio->SecondsLeft() > 0; }

void AudioManager::StartLine(const Line& line) {
  commentaryAudio->Stop();
  // A fade may have left the source quiet. The line's own volume is given to `PlayOneShot`
  // instead.
  commentaryAudio->volume = 1;
  makingWayLeft = 0;
  commentaryAudio->PlayOneShot(line.clip, line.volume);
}

void AudioManager::SpeakWaitingLine() {
  if (!waitingLine) return;
  if (makingWayLeft > 0) {
    makingWayLeft -= time::Delta();
    // After 0.1 seconds of the fade, 0.15 of 0.25 is left and the volume is 0.6.
    commentaryAudio->volume = Clamp01(makingWayLeft / kMakeWaySeconds);
    if (makingWayLeft <= 0) commentaryAudio->Stop();
  }
  // What is left of a line in its last frame is the silence at its end.
  if (commentaryAudio->SecondsLeft() > time::RealDelta()) return;
  // The slot is emptied before the line starts, so the line is spoken once and `IsCommentating`
  // then depends on the source alone.
  StartLine(*std::exchange(waitingLine, std::nullopt));
}

// Also calls off a fade in progress, which would otherwise leave the source quiet and its
// countdown running.
void AudioManager::StopCommentary() {
  waitingLine.reset();
  makingWayLeft = 0;
  commentaryAudio->Stop();
  commentaryAudio->volume = 1;
}

// The crowd and the effects play on.
void AudioManager::PauseAudio() {
  for (AudioSource* source : {commentaryAudio, timerFastAudioSource, timerSlowAudioSource}) source->Pause();
}

void AudioManager::UnPauseAudio() {
  for (AudioSource* source : {commentaryAudio, timerFastAudioSource, timerSlowAudioSource}) source->Resume();
}

// Acts on the listener, so `muteSFX` silences every source at once, and unmuting undoes whatever
// `ReduceVolumeBy` took off.
void AudioManager::ChangeMusicVolume() { audio::SetListenerVolume(muteSFX ? 0 : 1); }

void AudioManager::SaveInstance() { SaveManager::SetBool(Prefs::kMuteSFX, muteSFX); }

// Repeated calls add up: two of 0.3 bring a full volume down to 0.4. It stops at 0.
void AudioManager::ReduceVolumeBy(float value) { audio::SetListenerVolume(Clamp01(audio::ListenerVolume() - value)); }

void AudioManager::FadeVolume(AudioSource* source, float toVolume, float seconds) {
  StartRoutine(Fade(source, toVolume, seconds));
}

// Only volumes change: `to` must already be playing to be heard, and `from` plays on at 0.
void AudioManager::FadeToAudioSource(AudioSource* from, AudioSource* to, float seconds) {
  FadeVolume(from, 0, seconds);
  FadeVolume(to, 1, seconds);
}

void AudioManager::FadeToClip(AudioSource* source, SoundPtr toClip, float seconds) {
  StartRoutine(SwapClip(source, std::move(toClip), seconds));
}

}  // namespace taviq

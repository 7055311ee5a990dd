/*
 * Decides whether a commentary line may be heard and hands its recording to the audio manager. A
 * request by kind passes two gates: the line must not have been said recently, and the current
 * mode must allow it. Requests with variants first choose one, then look for another if that one
 * is stale. Ready-made clips and crowd noise skip the repeat check.
 */
#include "match/commentary/commentator.h"

#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/storage/bundle.h"
#include "framework/audio/audio_manager.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "match/match_context.h"

namespace taviq {
namespace {

/// How long a line waits before it may be said again; more than an over of play.
constexpr float kRepeatWaitSeconds = 180;

bool BelongsToHitSixer(CommentType type) {
  // Relies on the kinds from HitSixerIntro_1 onwards staying at the end of the enum.
  return type == CommentType::bowler_CrowdNoice || type >= CommentType::HitSixerIntro_1;
}

}  // namespace

void Commentator::OnCreate() {
  // Comes before loading, which writes into the table by index without a check.
  voiceClips.resize(kCommentTypeCount);
  LoadLanguageBundle();
}

void Commentator::LoadLanguageBundle() {
  const Language language = GameManager::Instance()->GameLanguage();
  if (language == Language::English) return;
  const auto bundle =
      AssetBundleManager::GetStoredBundle(Prefs::kCommentaryBundleBase + std::to_string(ToInt(language)));
  if (!bundle) return;
  for (CommentType type : EnumValues<CommentType>()) {
    // The crowd speaks no language, so a bundle need not bring it.
    const std::string name = EnumName(type);
    // A kind that the bundle lacks keeps the clip it already had.
    if (bundle->Has(name)) voiceClips[ToInt(type)] = bundle->LoadSound(name);
  }
}

SoundPtr Commentator::AudibleClip(CommentType type) const {
  const bool isAudible = IsMode(GameMode::HitSixer) ? BelongsToHitSixer(type)
                                                    : !IsSpecialMode() && !GameManager::Instance()->isTutorialActive;
  return isAudible && HasIndex(voiceClips, ToInt(type)) ? voiceClips[ToInt(type)] : nullptr;
}

void Commentator::Play(const SoundPtr& clip, bool interrupt) {
  if (clip) AudioManager::Instance()->PlayCommentary(clip, interrupt);
}

bool Commentator::IsFresh(CommentType type) const {
  if (CallsAWicket(type)) return true;
  const auto said = lastSaid.find(type);
  return said == lastSaid.end() || time::RealNow() - said->second >= kRepeatWaitSeconds;
}

void Commentator::Say(CommentType type, bool interrupt) {
  if (!IsFresh(type)) return;
  const SoundPtr clip = AudibleClip(type);
  // The time is noted only if the audio manager accepted the clip, so a refused line may be tried
  // again at once.
  if (clip && AudioManager::Instance()->PlayCommentary(clip, interrupt)) lastSaid[type] = time::RealNow();
}

void Commentator::Play(CommentType type, bool interrupt) { Say(type, interrupt); }

void Commentator::Play(CommentType type, int maxVal, bool interrupt) {
  GameManager& game = *GameManager::Instance();
  const CommentType chosen =
      variants.Choose(type, maxVal, random::Int(0, 100), {game.inGameIntroIndex, game.inGameHitSixesIndex});
  const int count = std::max(1, maxVal - 1);
  const int first = static_cast<int>(chosen) - static_cast<int>(type);
  // Starts at the chosen variant and wraps round: with maxVal 5 and FOUR_3 chosen, it tries
  // FOUR_3, FOUR_4, FOUR_1, FOUR_2. If all were said recently, nothing is played.
  for (int step = 0; step < count; ++step) {
    const CommentType variant = Variant(type, (first + step) % count);
    if (IsFresh(variant)) return Say(variant, interrupt);
  }
}

void Commentator::PlayWithTImeGap(CommentType type, bool interrupt, float seconds) {
  // Repeat wait and mode are judged when the delay is over, not when the call is made.
  Invoke([this, type, interrupt] { Play(type, interrupt); }, seconds);
}

void Commentator::PlayWithTImeGap(CommentType type, int maxVal, bool interrupt, float seconds) {
  // With maxVal 4 the draw is 0 to 3 and the offsets are 0, 0, 1, 2, so the first line is twice as
  // likely. The variant is fixed now, and no other replaces it if it turns out stale.
  PlayWithTImeGap(Variant(type, std::max(0, random::Int(0, maxVal) - 1)), interrupt, seconds);
}

void Commentator::PlaySessionEnd(CommentType type, bool interrupt) {
  if (!IsSpecialMode()) Play(type, interrupt);
}

void Commentator::PlayBowlerCrowdNoice(CommentType type) {
  if (const SoundPtr clip = AudibleClip(type)) AudioManager::Instance()->PlayCrowd(clip);
}

}  // namespace taviq

/*
 * Runs sound, particle and crowd animation code on a freshly loaded stage, moving time on through
 * the driver. Silent clips of whole seconds take the place of recordings, so a test can reckon
 * when a line must begin or end. Play counts are looked up by clip name, so names have to differ
 * wherever counts must not mix.
 */
#include <fmt/core.h>

#include <map>

#include "engine/core/time.h"
#include "engine/render/particles.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/button_sound.h"
#include "framework/effects/particle_manager.h"
#include "framework/effects/scenery_animation.h"
#include "framework/game_manager.h"
#include "framework/stage.h"

namespace taviq {
namespace {

using PresentationTest = StageTest;

/// A silent WAV file of 8,000 one-byte samples a second.
SoundPtr Silence(std::string name, uint32_t seconds) {
  const uint32_t samples = 8000 * seconds;
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // Two 16-bit fields share a word, low half first: 0x10001 is PCM format 1 with 1 channel,
  // 0x80001 a 1-byte block with 8 bits a sample. The RIFF size counts the 36 header bytes that
  // follow it plus the data, so 1 second gives 8036. Eight-bit samples are unsigned, so silence is
  // 0x80 and not 0.
  return Sound::FromBytes(std::move(name), "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x10001) +
                                               word(8000) + word(8000) + word(0x80001) + "data" + word(samples) +
                                               std::string(samples, '\x80'));
}

TEST_F(PresentationTest, CommentaryDucksTheCrowdAndItsCheersAndOnlyAnUrgentLineInterrupts) {
  Stage();
  AudioManager& sounds = *AudioManager::Instance();
  sounds.PlayCommentary(Silence("first", 4), false);
  game.Wait(0.25f);
  EXPECT_NEAR(audio::GroupDecibels(AudioManager::kCrowdReactionGroup), -14, 0.1f) << "a cheer goes down at once";
  game.Wait(0.75f);
  sounds.PlayCommentary(Silence("dropped", 1), false);
  // The first line has 3 of its 4 seconds left, so the urgent one cuts it short and must begin
  // within 0.3 s. The plain one before it is refused, not queued.
  sounds.PlayCommentary(Silence("urgent", 1), true);
  EXPECT_NEAR(sounds.GetControlAudioMixer(), -14, 0.7f);
  game.Wait(0.3f);
  EXPECT_EQ(audio::TimesPlayed("dropped"), 0);
  EXPECT_EQ(audio::TimesPlayed("urgent"), 1);
  game.Wait(3);
  EXPECT_EQ(audio::GroupDecibels(AudioManager::kCrowdReactionGroup), 0) << "and comes back after the line";
}

TEST_F(PresentationTest, ALineNeverSoundsOverAnotherAnUrgentOneWaitsOrHasTheOtherFadeAndAPlainOneGivesWay) {
  struct Request {
    float at;  ///< Seconds from the first.
    const char* name;
    uint32_t seconds;
    bool isUrgent;
  };
  struct Case {
    const char* story;
    std::vector<Request> requests;
    std::map<std::string, float> startsAt;  ///< Of the lines that are said.
  };
  // Start times follow from what is left of the line being said. With 0.5 s or 1.5 s to go, an
  // urgent line waits for the end; with 3.5 s to go, the other fades for about 0.25 s, so a
  // request at 0.5 starts at 0.75.
  const Case cases[] = {
      {"a line with little left is let finish",
       {{0, "said", 1, false}, {0.5f, "urgent", 1, true}},
       {{"said", 0}, {"urgent", 1}}},
      {"a line with long to go fades out",
       {{0, "long", 4, false}, {0.5f, "urgent", 1, true}},
       {{"long", 0}, {"urgent", 0.75f}}},
      {"a plain line gives way to one being said and to one that waits",
       {{0, "said", 2, false},
        {0.5f, "urgent", 1, true},
        {1, "plain", 1, false},
        {2.5f, "late", 1, false},
        {3.2f, "after", 1, false}},
       {{"said", 0}, {"urgent", 2}, {"after", 3.2f}}},
      {"of two urgent lines that wait, the later is said",
       {{0, "said", 1, false}, {0.2f, "first", 1, true}, {0.4f, "second", 1, true}},
       {{"said", 0}, {"second", 1}}},
  };
  for (const Case& line : cases) {
    SCOPED_TRACE(line.story);
    Stage();
    AudioManager& sounds = *AudioManager::Instance();
    std::map<std::string, SoundPtr> clips;
    // The story is part of the clip name because "said" and "urgent" recur in several cases and
    // TimesPlayed goes by name.
    for (const Request& request : line.requests)
      clips[request.name] = Silence(fmt::format("{}{}", line.story, request.name), request.seconds);
    const float start = time::RealNow();
    size_t issued = 0;
    float leftBefore = 0, volumeBefore = 1;
    std::map<std::string, float> startsAt;
    // Issues the requests that are due, notes the lines that have begun, and only then stores the
    // time left and the volume. A start is thus judged by the frame before it, when the former
    // line was still the one being said.
    game.afterFrame = [&] {
      const float now = time::RealNow() - start;
      for (; issued < line.requests.size() && line.requests[issued].at <= now + 1e-3f; ++issued)
        sounds.PlayCommentary(clips[line.requests[issued].name], line.requests[issued].isUrgent);
      for (const auto& [name, clip] : clips) {
        if (audio::TimesPlayed(clip->Name()) == 0 || startsAt.contains(name)) continue;
        startsAt[name] = now;
        EXPECT_TRUE(leftBefore <= time::RealDelta() || volumeBefore < 0.1f)
            << name << " began with " << leftBefore << " s of another line to go, at volume " << volumeBefore;
      }
      leftBefore = sounds.commentaryAudio->SecondsLeft();
      volumeBefore = sounds.commentaryAudio->volume;
    };
    game.Wait(6);
    // The callback refers to locals of this pass, and the next Stage() runs frames, so it has to
    // be cleared before they go out of scope.
    game.afterFrame = {};
    // Comes before the loop because startsAt[name] would insert 0 for a line that never began. A
    // surplus entry means that a line was said which should have given way.
    ASSERT_EQ(startsAt.size(), line.startsAt.size());
    for (const auto& [name, at] : line.startsAt) EXPECT_NEAR(startsAt[name], at, 0.1f) << name;  // a few frames
  }
}

TEST_F(PresentationTest, AClipDoesNotOverlapItselfUnlessAsked) {
  Stage();
  AudioManager& sounds = *AudioManager::Instance();
  const SoundPtr knock = Silence("knock", 1);
  SceneObject& bat = SceneObject::Create("Bat");
  EXPECT_TRUE(sounds.Play(knock, bat));
  EXPECT_FALSE(sounds.Play(knock, bat));
  EXPECT_TRUE(sounds.Play(knock, bat, true));
  game.Wait(1.2f);
  EXPECT_FALSE(sounds.IsClipPlaying(knock));
  scenes::FindFirst<ButtonSound>()->PlayButtonClip(9);
}

TEST_F(PresentationTest, TheSoundSwitchHoldsInTheNextScene) {
  Stage();
  AudioManager::Instance()->muteSFX = true;
  // Saved before the scene is loaded again; the new stage must come up silent without the switch
  // being set anew.
  AudioManager::Instance()->SaveInstance();
  Stage();
  EXPECT_EQ(audio::ListenerVolume(), 0);
}

TEST_F(PresentationTest, EffectsMoveToTheActionExceptCelebrationsAndMayBeMissing) {
  Stage();
  ParticleManager& effects = SceneObject::Create("Effects").Add<ParticleManager>();
  effects.bowledFx = SceneObject::Create("Bowled").Add<ParticleEmitter>();
  effects.fourFx = {SceneObject::Create("Four").Add<ParticleEmitter>()};
  effects.fourFx[0]->burst = 10;
  using enum ParticleManager::ParticleType;
  // SIX and CATCH have no emitter set here, and playing them must simply pass.
  for (const auto type : {BOWLED, FOUR, SIX, CATCH}) effects.PlayParticles(type, {1, 2, 3});
  EXPECT_EQ(effects.bowledFx->Object().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(effects.fourFx[0]->Object().Position(), Vec3());
  EXPECT_TRUE(effects.fourFx[0]->IsPlaying());
}

TEST_F(PresentationTest, TheCrowdFinishesItsCycle) {
  Stage();
  SceneObject& crowd = SceneObject::Create("Crowd");
  // A reference, so that the test sees the offsets as the animation writes them.
  const Material& material = crowd.Add<MeshRenderer>().material;
  crowd.Add<UVAnimation>().textureMatrix = {2, 2};
  GameManager::Instance()->animateCrowd = true;
  ASSERT_TRUE(game.Until([&] { return material.uvOffset == Vec2(0.5f, 0); }, 1));
  // A 2 x 2 sheet gives steps of 0.5. Switched off at (0.5, 0), the animation must still go on to
  // (0.5, 0.5) and come to rest at (0, 0).
  GameManager::Instance()->animateCrowd = false;
  ASSERT_TRUE(game.Until([&] { return material.uvOffset == Vec2(0.5f, 0.5f); }, 1));
  game.Wait(0.2f);
  EXPECT_FALSE(game.Until([&] { return material.uvOffset != Vec2(); }, 1));
}

}  // namespace
}  // namespace taviq

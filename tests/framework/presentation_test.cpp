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
  return Sound::FromBytes(std::move(name), "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x10001) +
                                               word(8000) + word(8000) + word(0x80001) + "data" + word(samples) +
                                               std::string(samples, '\x80'));
}

TEST_F(PresentationTest, CommentaryDucksTheCrowdAndOnlyAnUrgentLineInterrupts) {
  Stage();
  AudioManager& sounds = *AudioManager::Instance();
  sounds.PlayCommentary(Silence("first", 4), false);
  game.Wait(1);
  sounds.PlayCommentary(Silence("dropped", 1), false);
  sounds.PlayCommentary(Silence("urgent", 1), true);
  EXPECT_NEAR(sounds.GetControlAudioMixer(), -14, 0.7f);
  EXPECT_EQ(audio::TimesPlayed("dropped"), 0);
  EXPECT_EQ(audio::TimesPlayed("urgent"), 1);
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
  for (const auto type : {BOWLED, FOUR, SIX, CATCH}) effects.PlayParticles(type, {1, 2, 3});
  EXPECT_EQ(effects.bowledFx->Object().Position(), Vec3(1, 2, 3));
  EXPECT_EQ(effects.fourFx[0]->Object().Position(), Vec3());
  EXPECT_TRUE(effects.fourFx[0]->IsPlaying());
}

TEST_F(PresentationTest, TheCrowdFinishesItsCycle) {
  Stage();
  SceneObject& crowd = SceneObject::Create("Crowd");
  const Material& material = crowd.Add<MeshRenderer>().material;
  crowd.Add<UVAnimation>().textureMatrix = {2, 2};
  GameManager::Instance()->animateCrowd = true;
  ASSERT_TRUE(game.Until([&] { return material.uvOffset == Vec2(0.5f, 0); }, 1));
  GameManager::Instance()->animateCrowd = false;
  ASSERT_TRUE(game.Until([&] { return material.uvOffset == Vec2(0.5f, 0.5f); }, 1));
  game.Wait(0.2f);
  EXPECT_FALSE(game.Until([&] { return material.uvOffset != Vec2(); }, 1));
}

}  // namespace
}  // namespace taviq

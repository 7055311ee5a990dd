/*
 * Builds the match's particle emitters in code, paints their sprites and hands the emitters to a
 * `ParticleManager`. The helpers build on each other: a bare emitter is set up as a burst, a pulse
 * or confetti, and the FOUR and SIX effects join these under one badge. Those two play on a stage
 * far below the ground, on a layer that the camera set up by `AimAtEffectsStage` is limited to.
 * Effects that start by being switched on are left inactive here.
 */
#include "content/effects/effects.h"

#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_layout.h"
#include "framework/effects/particle_manager.h"

namespace taviq::content {
namespace {

/// The FOUR and SIX effects play on a layer of their own, in a view that is 10 units high.
constexpr unsigned kEffectsLayer = 2;
// The stage lies 500 units down, away from the match. The badge's place is relative to it, and so
// to the camera: 5 left of the middle, 2.2 up and 10 ahead.
constexpr Vec3 kStage{0, -500, 0};
constexpr Vec3 kBadgePlace{-5, 2.2f, 10};

constexpr Color kGold = Color::Hex(0xffc83d), kSky = Color::Hex(0x4fc3ff), kRose = Color::Hex(0xff5470);
const std::vector<Color> kFestive{kGold, kSky, kRose, Color::Hex(0x5fe07a), colors::kWhite};
const std::vector<Color> kFiery{kGold, Color::Hex(0xff8a2b), Color::Hex(0xfff2c0)};

// `alpha` gets a place from -1 to 1 on both axes, with the sprite's centre at 0. It is a plain
// function pointer, so the lambdas passed in can't capture anything. Repeating is off so that
// opposite edges don't bleed into each other.
TexturePtr Sprite(float (*alpha)(Vec2 fromCentre)) {
  TexturePtr texture = Texture::FromPainter([alpha] {
    return Bitmap::Paint(64, 64, [&](Vec2 uv) { return colors::kWhite.WithAlpha(alpha(uv * 2.0f - 1.0f)); });
  });
  texture->repeats = false;
  return texture;
}

TexturePtr RingSprite() {
  // The value peaks at radius 0.8 and reaches 0 about 0.16 to either side, so the ring ends at
  // about 0.96, just inside the sprite's edge.
  return Sprite([](Vec2 at) { return Smooth(1.4f - std::abs(Length(at) - 0.8f) * 9); });
}

/// A word in a roundel.
TexturePtr BadgeSprite(const char* numeral, const char* word, Color color) {
  return Texture::FromPainter([=] {
    constexpr Vec2 kMiddle{192, 192};
    Bitmap badge(384, 384);
    badge.FillEllipse(kMiddle, Vec2(184), color);
    // The smaller disc covers the first one but for a rim 14 pixels wide.
    badge.FillEllipse(kMiddle, Vec2(170), Color::Hex(0x0d1f4a));
    // `y` is the middle of the line, not its top: half the painted size is taken off in both
    // directions.
    const auto write = [&](const char* text, float size, float y, Color ink) {
      const Bitmap line = ui::PaintText(text, {.font = ui::Font::Heading, .size = size}, ink);
      badge.Draw(line, Vec2(kMiddle.x, y) - Vec2(line.Size()) / 2.0f, line.Size());
    };
    write(numeral, 270, 158, color);
    write(word, 76, 300, colors::kWhite);
    return badge;
  });
}

ParticleEmitter& Emitter(SceneObject& parent, std::string name, TexturePtr sprite, Vec3 at = {}) {
  auto& emitter = parent.AddChild(std::move(name), at).Add<ParticleEmitter>();
  emitter.material.texture = std::move(sprite);
  return emitter;
}

/// Sparks that fly every way and fill about `metres`.
ParticleEmitter& Burst(SceneObject& parent, std::string name, float metres, int count,
                       const std::vector<Color>& palette) {
  // Speed and size scale with `metres`: at 0.4 the sparks leave at 0.8 to 2 and measure 0.048 to
  // 0.12. Callers may overwrite any of this afterwards.
  ParticleEmitter& sparks = Emitter(parent, std::move(name), SparkSprite());
  sparks.burst = count;
  sparks.spreadDegrees = 180;
  sparks.life = {0.35f, 0.8f};
  sparks.speed = {2 * metres, 5 * metres};
  sparks.size = {0.12f * metres, 0.3f * metres};
  sparks.growth = 0.3f;
  sparks.drag = 4;
  sparks.spinDegrees = 200;
  sparks.palette = palette;
  return sparks;
}

/// One sprite that swells and fades where it stands.
ParticleEmitter& Pulse(SceneObject& parent, std::string name, TexturePtr sprite, float size, float growth,
                       float seconds) {
  ParticleEmitter& pulse = Emitter(parent, std::move(name), std::move(sprite));
  pulse.burst = 1;
  // Equal ends of the range give the sprite exactly `seconds` to live, and the empty speed keeps
  // it in place.
  pulse.life = {seconds, seconds};
  pulse.speed = {};
  pulse.size = {size, size};
  pulse.growth = growth;
  return pulse;
}

ParticleEmitter& Confetti(SceneObject& parent, std::string name, Vec3 at) {
  ParticleEmitter& paper = Emitter(parent, std::move(name), nullptr, at);
  paper.life = {1.3f, 1.9f};
  paper.size = {0.08f, 0.17f};
  paper.spinDegrees = 500;
  paper.palette = kFestive;
  return paper;
}

// The badge is the parent of the sparks, the wave and the cannons, so playing or moving the effect
// can go through one object.
ParticleEmitter& Boundary(SceneObject& parent, const char* numeral, const char* word, Color color, bool withCannons) {
  ParticleEmitter& badge = Pulse(parent, word, BadgeSprite(numeral, word, color), 2.5f, 1.25f, 1.8f);
  badge.material.order = 1;
  SceneObject& object = badge.Object();
  // To one side: the word of praise, the ball and then the umpire have the middle of the screen.
  object.SetPosition(kStage + kBadgePlace);
  Burst(object, "Sparks", 3, 60, {color, colors::kWhite});
  Pulse(object, "Wave", RingSprite(), 2.5f, 3, 0.5f).palette = {color};
  for (const float side : {-1.0f, 1.0f}) {
    // The cannons are children of the badge, so its x is taken off again: local -3 and 13 become
    // -8 and 8 on the stage. Their y of -7 becomes -4.8, just inside the view's lower edge at -5.
    ParticleEmitter& cannon = Confetti(object, "Cannon", {8 * side - kBadgePlace.x, -7, 0});
    cannon.Object().SetLocalEuler({0, 0, 25 * side});
    cannon.burst = withCannons ? 70 : 0;
    cannon.speed = {7, 19};
    cannon.spreadDegrees = 22;
    cannon.gravity = 6;
    cannon.drag = 1.5f;
  }
  // This comes last because it reaches just those emitters that exist by now; one added later
  // would miss the effects camera.
  for (ParticleEmitter* emitter : object.GetAllInChildren<ParticleEmitter>()) emitter->layers = kEffectsLayer;
  return badge;
}

ParticleEmitter& FlowerPot(SceneObject& parent) {
  // A burst of 0 releases nothing at once; the rate feeds the fountain instead. The settings below
  // replace those that `Burst` has made, so they must follow it.
  ParticleEmitter& fountain = Burst(parent, "FlowerPot", 2, 0, kFiery);
  fountain.rate = 140;
  fountain.spreadDegrees = 12;
  fountain.life = {0.9f, 1.4f};
  fountain.speed = {9, 15};
  fountain.gravity = 10;
  fountain.drag = 0.3f;
  return fountain;
}

ParticleEmitter& Celebrations(SceneObject& parent) {
  ParticleEmitter& shower = Confetti(parent, "Celebrations", ground::kCentre + kUp * 9.0f);
  shower.volume = {26, 4, 40};
  shower.rate = 130;
  shower.life = {3, 4};
  shower.size = {0.06f, 0.12f};
  shower.spreadDegrees = 180;
  shower.gravity = 4;
  shower.drag = 1.5f;
  // With `playOnEnable` set and the object inactive, switching the object on starts the shower.
  shower.loop = shower.playOnEnable = true;
  shower.SetObjectActive(false);
  return shower;
}

}  // namespace

TexturePtr GlowSprite() {
  // The square makes the glow fall off quickly: halfway to the edge a quarter of the alpha is
  // left.
  static const TexturePtr sprite = Sprite([](Vec2 at) { return std::pow(Clamp01(1 - Length(at)), 2.0f); });
  return sprite;
}

TexturePtr SparkSprite() {
  // The roots draw a four-pointed star: its arms run out along the axes, while on the diagonal it
  // ends at about 0.27 on each axis. The second factor fades the arms from radius 0.75 to 1, so
  // they don't stop hard at the edge.
  static const TexturePtr sprite = Sprite([](Vec2 at) {
    return Clamp01((1 - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y))) * 5 + 0.2f) *
           Clamp01(4 - 4 * Length(at));
  });
  return sprite;
}

void AddEffects(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Effects");
  auto& effects = root.Add<ParticleManager>();
  effects.batHitFx = Burst(root, "BatHit", 0.4f, 14, kFiery);
  effects.bowledFx = Burst(root, "Bowled", 0.9f, 36, {kRose, kGold, colors::kWhite});
  effects.catchFx = Burst(root, "Catch", 0.7f, 22, {kSky, colors::kWhite});
  effects.bonusParticle = Burst(root, "Bonus", 4, 50, kFiery);
  // The FOUR has two variants, first without and then with the confetti cannons.
  effects.fourFx = {Boundary(root, "4", "FOUR", kSky, false), Boundary(root, "4", "FOUR", kSky, true)};
  effects.sixFx = {Boundary(root, "6", "SIX", kGold, true)};
  effects.flowerPotFx = FlowerPot(root);
  effects.celebrations = Celebrations(root);

  effects.timerModeScoreParticle = Burst(root, "TimerScore", 1.2f, 30, kFiery);
  effects.timerModeScoreParticle->Object().SetPosition(ground::kBattingStumps + kUp * 2.6f);

  effects.tapParticles = Pulse(root, "TapParticle", RingSprite(), 0.15f, 3, 0.35f);
  effects.tapParticles->playOnEnable = true;
  effects.tapParticles->SetObjectActive(false);
}

void AimAtEffectsStage(Camera& camera) {
  camera.Object().SetPosition(kStage);
  camera.Object().SetRotation({});
  camera.seeThrough = camera.orthographic = true;
  // The size is half the view's height, which gives the 10 units that the stage is laid out for.
  camera.orthographicSize = 5;
  camera.layers = kEffectsLayer;
  camera.order = 100;
}

SceneObject& AddCrowdFlashes(SceneObject& parent) {
  constexpr int kBlocks = 12;
  SceneObject& flashes = parent.AddChild("CameraFlashes");
  // Switched off before the blocks are added, so that they wait for this object in spite of their
  // `playOnEnable`.
  flashes.SetActive(false);
  flashes.SetPosition(ground::kCentre);
  for (int i = 0; i < kBlocks; ++i) {
    const float bearing = kFullCircle.Slice(i, kBlocks).Middle();
    ParticleEmitter& block = Emitter(flashes, "Flashes", SparkSprite(), Polar(bearing, {94, 6}));
    // Turning each block by its bearing lays its 44 m side along the stand. A twelfth of the
    // circle is about 49 m wide at 94 m, so neighbours nearly meet.
    block.Object().SetLocalEuler({0, bearing, 0});
    block.volume = {44, 4, 1};
    block.rate = 9;
    block.life = {0.08f, 0.16f};
    block.speed = {};
    block.size = {1, 2};
    block.loop = block.playOnEnable = true;
  }
  return flashes;
}

}  // namespace taviq::content

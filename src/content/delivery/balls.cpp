#include "content/delivery/balls.h"

#include <array>
#include <cmath>

#include "content/effects/effects.h"
#include "content/stadium/ground_plan.h"
#include "content/stadium/props.h"
#include "content/theme/palette.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/ball/batting_ball.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"

namespace taviq::content {
namespace {

constexpr const char* kShowBall = "Match/BattingBall";
constexpr const char* kHitSixerShowBall = "Match/HitSixerBall";
constexpr float kShowBallScale = 2.2f;
/// In any taller view the ball is drawn as large as in this one, which makes it ten pixels of 720.
constexpr float kTallestTrueView = 9;

struct Leather {
  int upperHalf, lowerHalf, seam;
};

/// The store's balls, as their pictures show them. The first is also the ball for coloured kits, the second for whites.
constexpr std::array<Leather, 9> kLeathers = {{
    {0xffffff, 0xffffff, 0x4a6a52},
    {0xd41f2a, 0xa3141e, 0xfff3dc},
    {0xff3b24, 0xe02010, 0xffd91f},
    {0xff4fa8, 0xff3d96, 0x2a1030},
    {0xdfe6f0, 0x9aa6b8, 0x20242c},
    {0xff8a1a, 0xf0480f, 0xfff3a0},
    {0xa45bff, 0x37c4ff, 0xffffff},
    {0xb8662c, 0x9c5220, 0xf2dcb0},
    {0xe8ff2e, 0xd4ee1c, 0xe02430},
}};

TexturePtr LeatherTexture(Leather leather) {
  return Texture::FromPainter([leather] {
    return Bitmap::Paint(16, 64, [leather](Vec2 uv) {
      const float fromSeam = std::abs(uv.y - 0.5f);
      if (fromSeam > 0.015f && fromSeam < 0.05f) return Color::Hex(leather.seam);
      return Color::Hex(uv.y < 0.5f ? leather.upperHalf : leather.lowerHalf);
    });
  });
}

Material TrailMaterial() { return {.blend = Blend::Alpha, .lit = false, .doubleSided = true}; }

void AddLeather(SceneObject& ball) {
  // Brighter than the light would make it, so that its shaded side still stands out from the pitch.
  ball.Add<MeshRenderer>(
      BallMesh(),
      Material{.texture = LeatherTexture(kLeathers.front()), .tint = colors::kWhite.Shade(1.35f), .gloss = 0.5f});
  ball.Add<Body>();
  ball.Add<Collider>().Sphere(ground::kBallRadius);
  Trail& trail = ball.Add<Trail>();
  trail.material = TrailMaterial();
  trail.seconds = 0.7f;
  trail.startWidth = 0.16f;
  trail.startColor = Color::Hex(0xfff2b8, 0.9f);
  trail.endColor = palette::kOrange.WithAlpha(0);
}

SceneObject& AddShadow(SceneObject& ball) {
  SceneObject& object = ball.AddChild("Ball_shadow");
  BlobShadow& shadow = object.Add<BlobShadow>();
  shadow.radius = 0.13f;
  shadow.opacity = 0.65f;
  shadow.fadeHeight = 25;
  return object;
}

/// A circle round the ball that always faces the camera. Sizes are metres.
void AddHalo(SceneObject& ball, std::string name, float radius, float thickness, Color color) {
  const float outer = radius + thickness;
  const TexturePtr halo = Texture::FromPainter([=] {
    return Bitmap::Paint(64, 64, [=](Vec2 uv) {
      const float metres = 2 * outer * Distance(uv, Vec2(0.5f));
      return colors::kWhite.WithAlpha(Smooth(2 - 2 * std::abs(metres - radius) / thickness));
    });
  });
  SceneObject& ring = ball.AddChild(std::move(name));
  ring.SetLocalScale(Vec3(2 * outer));
  const Material look{.texture = halo, .tint = color, .blend = Blend::Alpha, .lit = false};
  ring.Add<MeshRenderer>(Mesh::UprightSquare(), look).facesCamera = true;
}

void AddSparks(SceneObject& ball) {
  ParticleEmitter& sparks = ball.AddChild("Ball_star_fx").Add<ParticleEmitter>();
  sparks.material.texture = SparkSprite();
  sparks.material.blend = Blend::Additive;
  sparks.rate = 45;
  sparks.loop = sparks.playOnEnable = true;
  sparks.life = {0.3f, 0.6f};
  sparks.speed = {0.2f, 0.9f};
  sparks.size = {0.18f, 0.36f};
  sparks.growth = 0.2f;
  sparks.spreadDegrees = 180;
  sparks.palette = {palette::kGold, palette::kOrange, palette::kWhite};
  sparks.SetObjectActive(false);
}

void KeepInSight(SceneObject& ball, float scale) {
  for (Renderer* part : ball.GetAllInChildren<Renderer>(Inactive::Include))
    part->holdsSizeBeyond = kTallestTrueView * scale;
}

/// A thin streak, which shows the line and the bounce of every ball. The thick trail is kept for the best shots.
void AddStreak(SceneObject& ball) {
  Trail& streak = ball.AddChild("Ball_streak").Add<Trail>();
  streak.seconds = 0.22f;
  streak.startWidth = 0.09f;
  streak.startColor = colors::kWhite.WithAlpha(0.55f);
}

SceneObject& BuildShowBall(SceneObject* parent) {
  SceneObject& ball = SceneObject::Create("BattingBall", parent);
  ball.tag = "FAKEBALL";
  ball.SetLocalScale(Vec3(kShowBallScale));
  AddLeather(ball);
  AddShadow(ball);
  KeepInSight(ball, kShowBallScale);
  ball.Add<BattingBall>();
  return ball;
}

/// Unseen: in this mode the match ball flies on beside it.
SceneObject& BuildHitSixerShowBall(SceneObject* parent) {
  SceneObject& ball = SceneObject::Create("HitSixerBall", parent);
  ball.tag = "FAKEBALL";
  ball.Add<Body>();
  ball.Add<HitSixerModeBattingBall>();
  return ball;
}

}  // namespace

void AddBalls(GameMechanics& mechanics) {
  SceneObject& ball = mechanics.Object().AddChild("BowlingBall");
  ball.SetActive(false);
  AddLeather(ball);
  // The dark edge holds a white ball against a pale pitch, and the ring finds it when it is a few pixels wide.
  AddHalo(ball, "Ball_edge", ground::kBallRadius, 0.024f, palette::kInk.WithAlpha(0.8f));
  AddHalo(ball, "Ball_ring", 0.19f, 0.035f, palette::kGold.WithAlpha(0.9f));
  AddSparks(ball);
  ball.Add<BallMovement>().blobShadowObj = AddShadow(ball);
  AddStreak(ball);
  KeepInSight(ball, 1);

  mechanics.bowlingBallObj = ball;
  mechanics.trailMat = TrailMaterial();
  for (const Leather& leather : kLeathers) mechanics.ballTextures.push_back(LeatherTexture(leather));
  templates::Register(mechanics.pfBattingBall = kShowBall, BuildShowBall);
  templates::Register(mechanics.hitSixerFakeBall = kHitSixerShowBall, BuildHitSixerShowBall);
}

}  // namespace taviq::content

/*
 * Simulates sprites on the CPU and gives each camera a freshly built mesh of them. `Play` and
 * `OnAfterMovement` work out how many are due, `Emit` appends them to `particles`,
 * `OnAfterMovement` then moves and prunes them, and `Submit` only reads them. The object's place
 * and rotation count at birth; after that a particle no longer follows the object.
 */
#include "engine/render/particles.h"

#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

/// The share of its life over which a particle fades out.
constexpr float kFadeShare = 0.4f;

}  // namespace

ParticleEmitter::ParticleEmitter() : chance(Id().slot) {
  material = {.blend = Blend::Alpha, .lit = false, .doubleSided = true};
}

void ParticleEmitter::Play() {
  for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>()) {
    if (!emitter->IsRunning()) continue;
    emitter->elapsed = 0;
    // A looping emitter without a rate stays on too, since its burst comes again after every
    // `duration`.
    emitter->emitting = emitter->rate > 0 || emitter->loop;
    emitter->Emit(emitter->burst);
  }
}

void ParticleEmitter::Stop() {
  for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->emitting = false;
}

void ParticleEmitter::Clear() {
  for (ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->particles.clear();
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  emitting = false;
  particles.clear();
}

// A count of zero or less adds nothing. Equal steps of the tilt's cosine cover equal areas of a
// sphere: at a spread of 30 degrees the cosine lies between 0.866 and 1, and half of the particles
// tilt by less than about 21 degrees.
void ParticleEmitter::Emit(int count) {
  const auto draw = [&](Range range) { return chance.Float(range.low, range.high); };
  for (; count > 0; --count) {
    // Evenly over the cap of a sphere.
    const float tilt = std::acos(chance.Float(std::cos(spreadDegrees * kDegToRad), 1)) * kRadToDeg;
    const Vec3 direction = Object().Rotation() * (Euler(tilt, chance.Float(0, 360), 0) * kUp);
    Vec3 offset = volume;
    for (int axis = 0; axis < 3; ++axis) offset[axis] *= chance.Float(-0.5f, 0.5f);
    particles.push_back({.position = Object().TransformPoint(offset),
                         .velocity = direction * draw(speed),
                         .color = palette[chance.Int(0, Count(palette))],
                         .age = 0,
                         .life = draw(life),
                         .size = draw(size),
                         .angle = spinDegrees > 0 ? chance.Float(0, 360) : 0,
                         .spin = chance.Float(-spinDegrees, spinDegrees)});
  }
}

void ParticleEmitter::OnAfterMovement() {
  const float step = time::Delta();
  for (Particle& particle : particles) {
    particle.age += step;
    // The clamp keeps a long frame from turning the velocity round: a drag of 2 over 0.1 s leaves
    // 0.8 of it, and over 1 s leaves none.
    particle.velocity = (particle.velocity - kUp * (gravity * step)) * Clamp01(1 - drag * step);
    particle.position += particle.velocity * step;
    particle.angle += particle.spin * step;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting) return;

  // Carries fractions over between frames. A rate of 20 with steps of 1/16 s owes 1.25 a frame, so
  // three frames emit 1 and the fourth emits 2.
  owed += rate * step;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  elapsed += step;
  if (elapsed < duration) return;
  elapsed = 0;
  emitting = loop;
  if (loop) Emit(burst);
}

void ParticleEmitter::Submit(DrawList& list) {
  if (particles.empty()) return;
  MeshPtr sprites = Mesh::Make([&](Geometry& geometry) {
    for (const Particle& particle : particles) {
      const float lived = particle.age / particle.life;
      const float half = particle.size * Lerp(1, growth, lived) / 2;
      const Vec3 at = particle.position;
      // The corners lie 1.41 times `half` from the centre, so a sphere of twice `half` covers the
      // sprite at any angle.
      if (!list.Sees({at, 2 * half})) continue;
      const Quat turn = list.facing * AngleAxis(particle.angle, kForward);
      const Vec3 right = turn * kRight * half, up = turn * kUp * half;
      // Full strength until 0.6 of its life; at 0.8 the factor is 0.2 / 0.4, or a half.
      geometry.brush.color = particle.color.WithAlpha(particle.color.a * Clamp01((1 - lived) / kFadeShare));
      geometry.Quad(at - right + up, at + right + up, at + right - up, at - right - up);
    }
  });
  // `Data` runs the builder here, while the list and the particles that it refers to are
  // unchanged. With all sprites culled, nothing is added.
  if (sprites->Data().TriangleCount() > 0) list.Add({std::move(sprites), material}, Object().Position());
}

}  // namespace taviq

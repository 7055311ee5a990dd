#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderers.h"

namespace taviq {

/// Throws out camera-facing sprites along its object's y axis. They live in world space, on scaled time.
class ParticleEmitter : public Renderer {
 public:
  struct Range {
    float low = 0, high = 0;
  };

  ParticleEmitter();

  int burst = 0;       ///< Thrown at once by `Play`.
  float rate = 0;      ///< A second, for `duration`.
  float duration = 1;  ///< Seconds.
  bool loop = false;
  bool playOnEnable = false;
  Range life{1, 1};          ///< Seconds.
  Range speed{1, 1};         ///< m/s.
  Range size{0.1f, 0.1f};    ///< Metres.
  float growth = 1;          ///< Size at death over size at birth.
  float spreadDegrees = 30;  ///< From the axis; 180 is every way.
  Vec3 volume;               ///< The box they are born in.
  float gravity = 0;         ///< m/s², down.
  float drag = 0;            ///< Share of its speed that one loses in a second.
  float spinDegrees = 0;     ///< The most that one turns in a second.
  std::vector<Color> palette{colors::kWhite};

  // These act on the emitters of child objects too.
  void Play();
  /// Lets those in the air live on.
  void Stop();
  void Clear();
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnAfterMovement() override;
  void Submit(DrawList& list) override;

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float age, life, size, angle, spin;
  };

  void Emit(int count);

  std::vector<Particle> particles;
  RandomSource chance;
  float elapsed = 0;
  float owed = 0;  ///< The fraction of a particle that `rate` has not yet paid out.
  bool emitting = false;
};

}  // namespace taviq

#pragma once

#include <functional>
#include <initializer_list>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

/// The few tools that every sound of the game is made with. Times are seconds, pitches hertz, gains linear.
namespace taviq::bake {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

/// Mono samples at kSampleRate; full scale is -1 to 1.
using Signal = std::vector<float>;

/// A seeded random source, so that every build makes the same sounds.
class Dice {
 public:
  explicit Dice(unsigned seed) : generator(seed) {}
  float Between(float low, float high) { return low + (high - low) * static_cast<float>(generator()) / kLargest; }
  float Noise() { return Between(-1, 1); }

 private:
  static constexpr float kLargest = static_cast<float>(std::minstd_rand::max());
  std::minstd_rand generator;
};

/// Straight lines through (time, value) points, level before the first and after the last.
class Curve {
 public:
  Curve(float constant) : points{{0.0f, constant}} {}
  Curve(std::initializer_list<std::pair<float, float>> points) : points(points) {}
  float operator()(float time) const;

 private:
  std::vector<std::pair<float, float>> points;
};

/// A state-variable filter, which stays stable while it is retuned.
class Filter {
 public:
  enum Kind { kLowPass, kBandPass, kHighPass };
  Filter(Kind kind, float pitch, float sharpness = 0.707f) : kind(kind), damping(1 / sharpness) { Tune(pitch); }
  void Tune(float pitch);
  float operator()(float input);

 private:
  Kind kind;
  float damping, slope = 0, scale = 0, band = 0, low = 0;
};

/// Keeps its phase while its pitch glides.
class Oscillator {
 public:
  float Sine(float pitch);
  /// With its corner rounded, so that high notes do not alias.
  float Saw(float pitch);

 private:
  float Advance(float pitch);
  float phase = 0;
};

int Samples(float seconds);
/// Samples a function of time.
Signal Render(float seconds, const std::function<float(float)>& wave);
/// Adds `part` to `whole` from the time `at` on, making `whole` longer if need be.
void Mix(Signal& whole, const Signal& part, float at = 0, float gain = 1);

/// One ringing mode of a struck thing; it falls to 1/e in `decay` seconds.
Signal Ring(float pitch, float decay);
/// A dying burst of noise around `pitch`, with a peak of 1.
Signal Burst(Dice& dice, float pitch, float sharpness, float decay);
/// Noise through a moving band, with a peak of 1.
Signal Wind(Dice& dice, float seconds, const Curve& pitch, float sharpness, const Curve& level);

Signal Filtered(Signal signal, Filter filter);
Signal Normalised(Signal signal, float peak = 1);
/// Rounds the peaks off, which sounds louder at the same peak. The input is normalised first.
Signal Saturated(Signal signal, float drive);
/// Adds the echo of a space in which sound dies away in `seconds`.
Signal Reverberated(Signal signal, float seconds, float wet);
/// Cuts to `seconds` and lays what is beyond over the start, so that a tail rings on into the next turn of a loop.
Signal Wrapped(Signal signal, float seconds);
/// Cuts a steady sound to `seconds`, cross-fading what is beyond into the start so that the loop has no seam.
Signal CrossFaded(Signal signal, float seconds);
/// Drops the silence at both ends and fades the last moments out.
Signal Trimmed(Signal signal);

}  // namespace taviq::bake

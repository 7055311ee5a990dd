/*
 * Implements the synthesis tools that the recipes share. Render asks a function for each sample in
 * turn; rings, bursts and wind are built on it, and Mix lays the results over one another. Filter
 * and Oscillator carry state between samples, so they must be called once per sample and in order.
 * The finishing steps take a signal by value and return the changed copy, which lets them be
 * chained.
 */
#include "signal.h"

#include <algorithm>
#include <cmath>

namespace taviq::bake {
namespace {

/// After this many decay times a ring is 60 dB down.
constexpr float kAudibleDecays = 7;

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// An echo that repeats every `delay` samples and grows duller with each turn.
Signal Comb(const Signal& input, size_t delay, float seconds) {
  // Chosen so that the echo falls by 60 dB in `seconds`, whatever the delay: 1213 samples at 0.7 s
  // give about 0.69 a turn. The output is no longer than the input, so the caller must add room
  // for the tail.
  const float feedback = std::pow(0.001f, static_cast<float>(delay) / kSampleRate / seconds);
  Signal output(input.size());
  float dulled = 0;
  for (size_t i = delay; i < input.size(); ++i) {
    dulled += 0.6f * (output[i - delay] - dulled);
    output[i] = input[i - delay] + feedback * dulled;
  }
  return output;
}

/// Smears echoes in time without colouring them.
Signal Diffused(const Signal& input, size_t delay) {
  constexpr float kGain = 0.6f;
  Signal output(input.size());
  for (size_t i = 0; i < input.size(); ++i) {
    output[i] = -kGain * input[i] + (i < delay ? 0 : input[i - delay] + kGain * output[i - delay]);
  }
  return output;
}

}  // namespace

float Curve::operator()(float time) const {
  // Finds the first point strictly later than `time`, so the two points around it never share a
  // time and the division below is safe from zero. Points must be in rising order, and there must
  // be at least one. In {1.7, 1}, {2, 0}, time 1.85 gives 0.5.
  const auto next = std::ranges::find_if(points, [time](const auto& point) { return point.first > time; });
  if (next == points.begin()) return next->second;
  if (next == points.end()) return points.back().second;
  const auto& [startTime, startValue] = *(next - 1);
  return std::lerp(startValue, next->second, (time - startTime) / (next->first - startTime));
}

void Filter::Tune(float pitch) {
  // Capped at 0.45 of the sample rate, 14400 Hz, because the tangent grows without bound towards
  // one half. The filter's memory is left alone, so retuning between samples is smooth.
  slope = std::tan(kTwoPi / 2 * std::min(pitch / kSampleRate, 0.45f));
  scale = 1 / (1 + slope * (slope + damping));
}

float Filter::operator()(float input) {
  const float bandPassed = scale * (band + slope * (input - low));
  const float lowPassed = low + slope * bandPassed;
  // Both memories are updated for every kind, before the output is chosen.
  band = 2 * bandPassed - band;
  low = 2 * lowPassed - low;
  if (kind == kLowPass) return lowPassed;
  return kind == kBandPass ? damping * bandPassed : input - damping * bandPassed - lowPassed;
}

float Oscillator::Advance(float pitch) {
  const float step = pitch / kSampleRate;
  phase += step;
  // Takes off one turn at most, so the pitch must lie between 0 and the sample rate.
  if (phase >= 1) phase -= 1;
  return step;
}

float Oscillator::Sine(float pitch) {
  Advance(pitch);
  return std::sin(kTwoPi * phase);
}

float Oscillator::Saw(float pitch) {
  const float step = Advance(pitch);
  // Within one step of the jump, a squared term rounds the corner. At 320 Hz a step is 0.01, so
  // phase 0.005 gives -0.99 + 0.25 = -0.74.
  const float after = std::max(0.0f, 1 - phase / step);
  const float before = std::max(0.0f, 1 - (1 - phase) / step);
  return 2 * phase - 1 + after * after - before * before;
}

int Samples(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

Signal Render(float seconds, const std::function<float(float)>& wave) {
  Signal signal(Samples(seconds));
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = wave(static_cast<float>(i) / kSampleRate);
  return signal;
}

void Mix(Signal& whole, const Signal& part, float at, float gain) {
  const size_t start = Samples(std::max(at, 0.0f));
  // New samples are zero. `part` must not be `whole` itself, since this would lengthen it too.
  whole.resize(std::max(whole.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) whole[start + i] += gain * part[i];
}

Signal Ring(float pitch, float decay) {
  return Render(kAudibleDecays * decay, [=](float t) { return std::sin(kTwoPi * pitch * t) * std::exp(-t / decay); });
}

Signal Burst(Dice& dice, float pitch, float sharpness, float decay) {
  Filter band(Filter::kBandPass, pitch, sharpness);
  return Normalised(Render(kAudibleDecays * decay, [&](float t) { return band(dice.Noise()) * std::exp(-t / decay); }));
}

Signal Wind(Dice& dice, float seconds, const Curve& pitch, float sharpness, const Curve& level) {
  Filter band(Filter::kBandPass, pitch(0), sharpness);
  Filter top(Filter::kLowPass, pitch(0));
  return Normalised(Render(seconds, [&](float t) {
    band.Tune(pitch(t));
    // The band-pass falls off gently, so a low-pass three times higher takes away remaining hiss.
    top.Tune(3 * pitch(t));
    return top(band(dice.Noise())) * level(t);
  }));
}

Signal Filtered(Signal signal, Filter filter) {
  for (float& sample : signal) sample = filter(sample);
  return signal;
}

Signal Normalised(Signal signal, float peak) {
  const float found = Peak(signal);
  // Silence and empty signals are returned as they are, which avoids dividing by zero.
  if (found == 0) return signal;
  for (float& sample : signal) sample *= peak / found;
  return signal;
}

Signal Saturated(Signal signal, float drive) {
  signal = Normalised(std::move(signal));
  for (float& sample : signal) sample = std::tanh(drive * sample);
  return signal;
}

Signal Reverberated(Signal signal, float seconds, float wet) {
  // Delays with no common factor, so that the echoes do not pile up on one pitch.
  constexpr size_t kCombDelays[] = {1213, 1427, 1601, 1867, 2113, 2381};
  // Makes room for the tail before the combs run, as they cannot lengthen it.
  signal.resize(signal.size() + Samples(seconds));
  Signal echo;
  for (size_t delay : kCombDelays) Mix(echo, Comb(signal, delay, seconds), 0, 0.25f);
  Mix(signal, Diffused(Diffused(Diffused(echo, 347), 113), 37), 0, wet);
  return signal;
}

Signal Wrapped(Signal signal, float seconds) {
  const size_t length = Samples(seconds);
  // The remainder folds a tail of several turns back as often as needed. A signal shorter than
  // `length` is padded with silence instead.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
  return signal;
}

Signal CrossFaded(Signal signal, float seconds) {
  const size_t length = Samples(seconds);
  // The signal must be at least `seconds` long, or this unsigned difference wraps round.
  const size_t overlap = signal.size() - length;
  for (size_t i = 0; i < overlap; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(overlap);
    // The first sample becomes signal[length], the natural successor of the loop's last one.
    // Square roots keep the power steady, since the two noises are unrelated.
    signal[i] = std::sqrt(share) * signal[i] + std::sqrt(1 - share) * signal[length + i];
  }
  signal.resize(length);
  return signal;
}

Signal Trimmed(Signal signal) {
  const float floor = 0.002f * Peak(signal);
  const auto audible = [floor](float sample) { return std::abs(sample) > floor; };
  // The comparison is strict, so pure silence has no audible sample and becomes empty.
  signal.erase(std::find_if(signal.rbegin(), signal.rend(), audible).base(), signal.end());
  signal.erase(signal.begin(), std::ranges::find_if(signal, audible));
  // At most 20 ms, and never more than a quarter of a short sound; the last sample ends at 0.
  const size_t fade = std::min<size_t>(signal.size() / 4, Samples(0.02f));
  for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  return signal;
}

}  // namespace taviq::bake

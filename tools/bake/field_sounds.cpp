/*
 * Builds the field's sounds from struck modes, noise bursts, moving wind bands and oscillators,
 * and lists them in a table for the baker. Most recipes build a dry signal, then send it through
 * InStadium, which saturates it and adds echo; a few stay dry or take a reverb of their own. Dice
 * is the one shared state: its draws run in call order, so an added, removed or resized noise call
 * changes the noise after it in the same recipe. The baker starts each recipe with a fresh Dice,
 * so recipes do not affect one another.
 */
#include <cmath>

#include "recipes.h"

namespace taviq::bake {
namespace {

struct Mode {
  float pitch, decay, gain;
};

/// A struck thing: its ringing modes, and the click of the contact around `clickPitch`.
Signal Knock(Dice& dice, std::initializer_list<Mode> modes, float clickPitch, float clickGain) {
  // Starts empty; Mix lengthens it as needed, so the slowest mode usually sets the length. A mode
  // of decay 0.03 has a noise part of 7 * 0.8 * 0.03 = 0.168 s, while the click lasts 0.028 s.
  Signal knock;
  for (const Mode& mode : modes) {
    // Wood and leather are too uneven to ring purely: half of each mode is noise around its pitch.
    Mix(knock, Ring(mode.pitch, 0.7f * mode.decay), 0, 0.5f * mode.gain);
    Mix(knock, Burst(dice, mode.pitch, 3, 0.8f * mode.decay), 0, 0.7f * mode.gain);
  }
  Mix(knock, Burst(dice, clickPitch, 0.8f, 0.004f), 0, clickGain);
  return knock;
}

/// A sound in the middle of the ground, with its slap back from the stands.
Signal InStadium(const Signal& dry, float echo) {
  // Saturated normalises first, so only the ratios between the gains in `dry` matter, not their
  // size. The slap comes 0.19 s later, dulled above 1800 Hz, and is mixed in before the reverb so
  // that it gets a tail too.
  Signal sound = Saturated(dry, 1.8f);
  Mix(sound, Filtered(sound, {Filter::kLowPass, 1800}), 0.19f, echo * 0.5f);
  return Reverberated(sound, 0.7f, echo);
}

Signal BatPerfect(Dice& dice) {
  const Signal willow = Knock(
      dice, {{190, 0.03f, 0.6f}, {720, 0.024f, 0.8f}, {1180, 0.02f, 1}, {1870, 0.013f, 0.8f}, {3050, 0.007f, 0.5f}},
      3400, 1.6f);
  return InStadium(willow, 0.3f);
}

Signal BatNormal(Dice& dice) {
  return InStadium(
      Knock(dice, {{210, 0.02f, 0.5f}, {640, 0.018f, 1}, {1060, 0.014f, 0.9f}, {1720, 0.008f, 0.5f}}, 2400, 1), 0.16f);
}

Signal BatDefence(Dice& dice) {
  return InStadium(Knock(dice, {{240, 0.018f, 0.7f}, {520, 0.016f, 1}, {880, 0.009f, 0.5f}}, 1500, 0.5f), 0.07f);
}

Signal BatMistimed(Dice& dice) {
  // The modes at 395 and 430 Hz lie close enough to beat against each other 35 times a second,
  // which roughens the hit.
  return InStadium(Knock(dice, {{150, 0.045f, 0.8f}, {395, 0.03f, 1}, {430, 0.03f, 0.6f}}, 1100, 0.8f), 0.08f);
}

Signal BatEdge(Dice& dice) { return InStadium(Knock(dice, {{2300, 0.007f, 1}, {3700, 0.005f, 0.7f}}, 5200, 1), 0.08f); }

Signal BallOnPad(Dice& dice) {
  Signal thud = Knock(dice, {{135, 0.03f, 1}, {255, 0.018f, 0.7f}}, 900, 0.4f);
  // Mixed in before InStadium, so the soft slap is saturated together with the knock instead of
  // lying on top of it.
  Mix(thud, Burst(dice, 520, 0.9f, 0.022f), 0, 0.9f);
  return InStadium(thud, 0.05f);
}

Signal BallOnBody(Dice& dice) {
  Signal thud = Knock(dice, {{88, 0.05f, 1}, {170, 0.028f, 0.6f}}, 500, 0.2f);
  Mix(thud, Burst(dice, 280, 1, 0.03f), 0, 0.7f);
  return InStadium(thud, 0.04f);
}

Signal BallOnPitch(Dice& dice) {
  Signal bounce = Knock(dice, {{175, 0.014f, 1}, {340, 0.009f, 0.7f}}, 1300, 0.5f);
  // Starts 2 ms late, so the knock's attack is heard before the hiss.
  Mix(bounce, Burst(dice, 3200, 0.6f, 0.014f), 0.002f, 0.14f);
  return InStadium(bounce, 0.04f);
}

/// A stump or a bail; smaller wood rings higher.
Signal Wood(Dice& dice, float pitch) {
  // The overtones are not whole multiples of the pitch, so the result does not sound like a
  // string. Ring does not guard against aliasing: 5.4 * pitch must stay below 16000 Hz, half the
  // sample rate. The highest caller, 1730, reaches 9342.
  return Knock(dice, {{pitch, 0.028f, 1}, {pitch * 2.76f, 0.014f, 0.7f}, {pitch * 5.4f, 0.006f, 0.4f}}, 3000, 0.8f);
}

/// Two bails that fall from `at` on and bounce ever faster.
void DropBails(Dice& dice, Signal& sound, float at) {
  for (float pitch : {1480.0f, 1730.0f}) {
    float time = at + dice.Between(0, 0.07f);
    // Each bounce is 0.55 times as loud as the last, and the wait after it shrinks with it. Gains
    // run 0.4, 0.22, 0.121, 0.067 and then stop, so a bail lands four times, at 0, 0.16, 0.248 and
    // 0.296 s after its start.
    for (float gain = 0.4f; gain > 0.05f; gain *= 0.55f) {
      Mix(sound, Wood(dice, pitch), time, gain);
      time += 0.4f * gain;
    }
  }
}

Signal StumpsBowled(Dice& dice) {
  Signal clatter = Ring(150, 0.035f);
  Mix(clatter, Wood(dice, 560), 0, 1.2f);
  Mix(clatter, Wood(dice, 690), 0.035f, 0.9f);
  Mix(clatter, Wood(dice, 470), 0.09f, 0.7f);
  // The bails start 0.2 to 0.27 s in, after the last of the three stumps at 0.09 s.
  DropBails(dice, clatter, 0.2f);
  return InStadium(clatter, 0.2f);
}

Signal StumpsBroken(Dice& dice) {
  Signal clatter = Wood(dice, 760);
  DropBails(dice, clatter, 0.06f);
  return InStadium(clatter, 0.12f);
}

Signal BatSwish(Dice& dice) {
  // Loudness and pitch peak together at 0.13 s. The level ends at 0 exactly where the sound does,
  // so it is not cut off.
  return Wind(dice, 0.3f, {{0, 450}, {0.13f, 1500}, {0.3f, 600}}, 2.5f, {{0, 0}, {0.13f, 1}, {0.2f, 0.25f}, {0.3f, 0}});
}

Signal BallRelease(Dice& dice) {
  Signal stride = Wind(dice, 0.24f, {{0, 900}, {0.24f, 2400}}, 2, {{0, 0}, {0.07f, 1}, {0.24f, 0}});
  Mix(stride, Burst(dice, 170, 1, 0.025f), 0, 1.1f);
  return stride;
}

Signal ReplayWhoosh(Dice& dice) {
  Signal sweep = Wind(dice, 0.8f, {{0, 250}, {0.4f, 3200}, {0.8f, 500}}, 1.6f, {{0, 0}, {0.38f, 1}, {0.8f, 0}});
  // Placed at 0.38 s, where the sweep's level peaks.
  Mix(sweep, Ring(70, 0.1f), 0.38f, 0.5f);
  return Reverberated(sweep, 0.6f, 0.25f);
}

Signal BowlingMachine(Dice& dice) {
  Signal shot = Knock(dice, {{105, 0.05f, 1}, {230, 0.03f, 0.7f}, {1350, 0.02f, 0.2f}}, 1800, 0.6f);
  Mix(shot, Burst(dice, 2600, 0.7f, 0.06f), 0.01f, 0.35f);
  return InStadium(shot, 0.1f);
}

/// Leather into padded gloves: a deep pop, with the crowd's small cheer behind it.
Signal GloveTake(Dice& dice) {
  Signal pop = Knock(dice, {{120, 0.035f, 1}, {310, 0.02f, 0.8f}, {640, 0.01f, 0.4f}}, 1400, 0.5f);
  Mix(pop, Burst(dice, 700, 1.2f, 0.03f), 0, 0.6f);
  return InStadium(pop, 0.12f);
}

/// The ball hissing past and thudding into the sight screen's boards behind.
Signal KeeperMiss(Dice& dice) {
  Signal miss = Wind(dice, 0.35f, {{0, 2600}, {0.35f, 700}}, 2, {{0, 0}, {0.05f, 1}, {0.35f, 0}});
  // The wind has fallen to about a sixth of its level by 0.3 s, which leaves room for the thud.
  Mix(miss, Knock(dice, {{90, 0.05f, 1}, {180, 0.03f, 0.6f}}, 600, 0.3f), 0.3f, 0.8f);
  return InStadium(miss, 0.2f);
}

Signal Horn(Dice&) {
  const Curve level{{0, 0}, {0.03f, 1}, {0.8f, 0.9f}, {0.95f, 0}};
  const Curve bend{{0, 0.92f}, {0.06f, 1}};
  // Each note needs its own oscillator, since every call to Saw moves the phase on. They live
  // outside the lambda so that the phase carries over from sample to sample.
  Oscillator low, middle, high;
  const Signal chord = Render(0.95f, [&](float t) {
    return level(t) * (low.Saw(311 * bend(t)) + middle.Saw(392 * bend(t)) + 0.7f * high.Saw(467 * bend(t)));
  });
  return InStadium(Filtered(chord, {Filter::kLowPass, 2400, 1.5f}), 0.3f);
}

Signal Siren(Dice&) {
  const Curve level{{0, 0}, {0.1f, 1}, {1.7f, 1}, {2, 0}};
  Oscillator tone;
  // The pitch starts at 550 Hz, swings up to 1010 and back 1.5 times a second, and so ends its
  // third swing at 550 as the sound ends.
  const Signal wail = Render(2, [&](float t) { return level(t) * tone.Saw(780 - 230 * std::cos(kTwoPi * 1.5f * t)); });
  return InStadium(Filtered(wail, {Filter::kLowPass, 1700}), 0.3f);
}

Signal GlassBreak(Dice& dice) {
  Signal glass = Burst(dice, 4200, 0.5f, 0.05f);
  Mix(glass, Ring(190, 0.025f), 0, 0.7f);
  for (int shard = 0; shard < 60; ++shard) {
    // Squaring crowds the shards towards the start: half of them are expected before 0.18 s. `at`
    // stays below 0.7225, so the gain below falls from 0.187 to 0.028 and never turns negative.
    const float at = std::pow(dice.Between(0, 0.85f), 2.0f);
    Mix(glass, Ring(dice.Between(2400, 9500), dice.Between(0.01f, 0.06f)), at, 0.22f * (0.85f - at));
  }
  return Reverberated(glass, 0.4f, 0.15f);
}

/// A motorcycle's exhaust at so many firings a second.
Signal Engine(Dice& dice, float seconds, const Curve& firings) {
  Oscillator piston;
  const Signal exhaust = Render(seconds, [&](float t) {
    // Turns the saw into a falling ramp from 1 to 0, and the fifth power leaves a short pulse at
    // the start of each cycle: halfway through it is down to 0.03.
    const float pressure = std::pow(0.5f - 0.5f * piston.Saw(firings(t)), 5.0f);
    // The noise multiplies the pressure, so it puffs with each firing and is silent between them.
    return pressure * (1 + 0.7f * dice.Noise());
  });
  // The pulses are never negative, so the high-pass must come before Saturated; it removes their
  // constant offset, which would otherwise skew the normalising and the tanh.
  return Saturated(Filtered(Filtered(exhaust, {Filter::kLowPass, 620, 2}), {Filter::kHighPass, 45}), 2);
}

// Settles at 28 firings a second from 1.7 s on, the rate that EngineLoop holds.
Signal EngineStart(Dice& dice) { return Engine(dice, 1.8f, {{0, 7}, {0.5f, 10}, {0.8f, 78}, {1.1f, 60}, {1.7f, 28}}); }

// The extra 0.25 s is faded into the start. 28 firings a second for 2 s make 56 whole firings, so
// the pulses on both sides of the fade line up; keep that product whole when changing either
// number.
Signal EngineLoop(Dice& dice) { return CrossFaded(Engine(dice, 2.25f, 28), 2); }

}  // namespace

// The baker scales each finished sound to the peak given here, so gains inside a recipe shape its
// balance, not its loudness. Only the engine loop is marked as looping; the others have their
// quiet ends trimmed.
std::vector<Recipe> FieldRecipes() {
  return {
      {"sounds/bat_perfect", 0.9f, BatPerfect},
      {"sounds/bat_normal", 0.8f, BatNormal},
      {"sounds/bat_defence", 0.6f, BatDefence},
      {"sounds/bat_mistimed", 0.65f, BatMistimed},
      {"sounds/bat_edge", 0.55f, BatEdge},
      {"sounds/bat_swish", 0.6f, BatSwish},
      {"sounds/ball_pad", 0.9f, BallOnPad},
      {"sounds/ball_body", 0.9f, BallOnBody},
      {"sounds/ball_pitch", 0.5f, BallOnPitch},
      {"sounds/ball_release", 0.45f, BallRelease},
      {"sounds/stumps_bowled", 0.9f, StumpsBowled},
      {"sounds/stumps_broken", 0.85f, StumpsBroken},
      {"sounds/replay_whoosh", 0.7f, ReplayWhoosh},
      {"sounds/bowling_machine", 0.8f, BowlingMachine},
      {"sounds/glove_take", 0.85f, GloveTake},
      {"sounds/keeper_miss", 0.6f, KeeperMiss},
      {"sounds/horn", 0.6f, Horn},
      {"sounds/siren", 0.45f, Siren},
      {"sounds/glass_break", 0.7f, GlassBreak},
      {"sounds/engine_start", 0.5f, EngineStart},
      {"sounds/engine_loop", 0.45f, EngineLoop, true},
  };
}

}  // namespace taviq::bake

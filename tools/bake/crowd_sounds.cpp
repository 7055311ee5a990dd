/*
 * Synthesises the sounds of the crowd and the bowler's appeal, and lists them as recipes. A Shout
 * describes vowel, pitch and loudness over time; Voice renders it for one person, and Crowd layers
 * many such voices over a Roar that follows the same curves. The recipes add claps, whistles and
 * echo to these. Random choices come from the Dice that is handed down, so adding or reordering a
 * draw changes the sounds made after it.
 */
#include <algorithm>
#include <cmath>

#include "recipes.h"

// A crowd is a few score of single voices, which give it words and grain, over a roar of shaped noise for the
// thousands behind them.

namespace taviq::bake {
namespace {

/// A gliding vowel, as the two lowest resonances of the mouth.
struct Vowel {
  Curve first, second;
};

/// What everyone shouts, each in his own time and at his own pitch.
struct Shout {
  // The time that the curves are written for. A voice with a faster tempo gets through them
  // sooner.
  float seconds;
  Vowel vowel;
  /// A factor on each voice's speaking pitch.
  Curve pitch;
  Curve level;
};

// A saw wave with some noise in it passes through three band-pass filters. The first two follow
// the vowel, and the third stays put for the whole shout.
Signal Voice(Dice& dice, const Shout& shout, float speakingPitch) {
  constexpr int kRetuneEvery = 64;
  // Higher voices get higher resonances: a pitch of 105 adds 0.042 to the factor, and 290 adds
  // 0.116.
  const float mouth = dice.Between(0.9f, 1.08f) + speakingPitch / 2500;
  const float tempo = dice.Between(1, 1.25f);
  Filter first(Filter::kBandPass, 500, 5), second(Filter::kBandPass, 1500, 7);
  Filter third(Filter::kBandPass, 2650 * mouth, 6);
  Oscillator cords;
  float pitch = 0, level = 0, waver = 0;
  int sample = 0;
  // The length is divided by the tempo and the curves are read at `t * tempo`, so each voice still
  // reaches the end of its shout. At a tempo of 1.25, a shout of 2.2 s takes 1.76 s.
  return Render(shout.seconds / tempo, [&](float t) {
    // The curves are read and the filters tuned once in 64 samples, which is often enough for such
    // slow glides. The count starts at 0 so that the very first sample sets pitch and level, which
    // are 0 until then.
    if (sample++ % kRetuneEvery == 0) {
      // A random walk that is pulled back towards 0 at each step, so the pitch wobbles without
      // drifting off.
      waver = 0.985f * waver + 0.008f * dice.Noise();
      pitch = speakingPitch * shout.pitch(t * tempo) * (1 + waver);
      level = shout.level(t * tempo);
      first.Tune(shout.vowel.first(t * tempo) * mouth);
      second.Tune(shout.vowel.second(t * tempo) * mouth);
    }
    const float breath = level * (cords.Saw(pitch) + 0.35f * dice.Noise());
    return first(breath) + 0.9f * second(breath) + 0.4f * third(breath);
  });
}

float SpeakingPitch(Dice& dice) { return dice.Between(0, 1) < 0.7f ? dice.Between(105, 175) : dice.Between(190, 290); }

Signal Roar(Dice& dice, const Shout& shout) {
  // Noise around the two resonances of the vowel, with a little fixed hiss on top. It uses the
  // shout's own level, so the roar swells and dies with the voices.
  Signal roar = Wind(dice, shout.seconds, shout.vowel.first, 1.6f, shout.level);
  Mix(roar, Wind(dice, shout.seconds, shout.vowel.second, 2, shout.level), 0, 0.55f);
  Mix(roar, Wind(dice, shout.seconds, 2900, 2, shout.level), 0, 0.14f);
  return Normalised(roar);
}

/// `lag` is how much later than the first the last voice joins in.
Signal Crowd(Dice& dice, const Shout& shout, float lag) {
  constexpr int kVoices = 70;
  Signal voices;
  for (int i = 0; i < kVoices; ++i) {
    const Signal voice = Voice(dice, shout, SpeakingPitch(dice));
    // Drawn in a statement of its own: C++ leaves the order of a call's arguments open, and
    // another order of draws would give another sound.
    const float start = dice.Between(0, lag);
    Mix(voices, voice, start, dice.Between(0.3f, 1));
  }
  // The peak of seventy summed voices depends on chance. Levelling it first keeps the roar's share
  // at 0.6 whatever the dice gave.
  voices = Normalised(voices);
  Mix(voices, Roar(dice, shout), lag / 3, 0.6f);
  return voices;
}

Signal Clap(Dice& dice) { return Burst(dice, dice.Between(900, 2600), 1.8f, 0.007f); }

/// `rate` is claps a second.
Signal Applause(Dice& dice, float seconds, const Curve& rate) {
  Signal hands;
  // The gap is a draw from 0 to 2 divided by the rate, so it averages one over the rate: about 2.6
  // ms at 380 claps a second. The floor of 3 guards against division by zero and keeps any gap
  // within two thirds of a second.
  for (float at = 0; at < seconds; at += dice.Between(0, 2) / std::max(rate(at), 3.0f)) {
    const float nearness = dice.Between(0.3f, 1);
    // Squaring makes distant hands much fainter, 0.09 at a nearness of 0.3, so that a few close
    // ones stand out.
    Mix(hands, Clap(dice), at, nearness * nearness);
  }
  return Normalised(hands);
}

// `until` is the latest start, not the end, and has to be above 0.3. Each whistle lasts another
// 0.6 s.
void AddWhistles(Dice& dice, Signal& crowd, int count, float until, float gain) {
  for (int i = 0; i < count; ++i) {
    const float top = dice.Between(2100, 3100);
    const Curve pitch{{0, 0.7f * top}, {0.12f, top}, {0.4f, 1.03f * top}, {0.6f, 0.75f * top}};
    const Curve level{{0, 0}, {0.08f, 1}, {0.45f, 0.8f}, {0.6f, 0}};
    Oscillator lips;
    Mix(crowd, Render(0.6f, [&](float t) { return level(t) * lips.Sine(pitch(t)); }), dice.Between(0.3f, until), gain);
  }
}

Signal InStands(const Signal& sound) { return Saturated(Reverberated(sound, 1.5f, 0.55f), 1.4f); }

/// "Yeah!", held for `seconds`, with clapping that outlasts it.
Signal Cheer(Dice& dice, float seconds, float excitement, int whistles) {
  // `excitement` is the pitch factor at the height of the shout: at 2.05, a voice of 150 reaches
  // about 307.
  const Shout yeah{seconds,
                   {{{0, 430}, {0.3f, 720}, {seconds, 680}}, {{0, 1900}, {0.4f, 1350}, {seconds, 1200}}},
                   {{0, 1.2f}, {0.35f, excitement}, {0.6f * seconds, 0.95f * excitement}, {seconds, 1.2f}},
                   {{0, 0}, {0.22f, 1}, {0.45f * seconds, 0.8f}, {seconds, 0}}};
  Signal cheer = Crowd(dice, yeah, 0.3f);
  // These points are in order of time only while 0.6 * seconds is more than 0.8, so for cheers
  // longer than about 1.33 s. The shortest one in the recipes is 2.2 s.
  Mix(cheer, Applause(dice, seconds + 0.6f, {{0, 30}, {0.8f, 380}, {0.6f * seconds, 260}, {seconds + 0.6f, 5}}), 0.2f,
      0.5f);
  AddWhistles(dice, cheer, whistles, 0.6f * seconds, 0.06f);
  return InStands(cheer);
}

Signal Groan(Dice& dice) {
  const Shout ohh{2.2f,
                  {{{0, 380}, {0.4f, 540}, {2.2f, 380}}, {{0, 820}, {0.4f, 930}, {2.2f, 720}}},
                  {{0, 1.3f}, {0.3f, 1.55f}, {1.2f, 1.05f}, {2.2f, 0.8f}},
                  {{0, 0}, {0.25f, 1}, {0.9f, 0.65f}, {2.2f, 0}}};
  // The low-pass dulls the hiss and the voices' third resonance, which both lie well above 1700.
  return InStands(Filtered(Crowd(dice, ohh, 0.2f), {Filter::kLowPass, 1700}));
}

/// The "ohhh" that rises with the bowler's run-up.
Signal RunUp(Dice& dice) {
  const Shout rising{2.4f,
                     {{{0, 360}, {2.2f, 660}}, {{0, 760}, {2.2f, 1120}}},
                     {{0, 0.95f}, {2.2f, 1.6f}},
                     {{0, 0}, {0.6f, 0.25f}, {2.05f, 1}, {2.4f, 0}}};
  Signal crowd = Crowd(dice, rising, 0.15f);
  Mix(crowd, Applause(dice, 2, {{0, 15}, {2, 120}}), 0, 0.2f);
  return InStands(crowd);
}

/// "Howzat!" from the bowler and the slips.
Signal Appeal(Dice& dice) {
  // The level drops to 0.15 at 0.34 s, which parts the two syllables. The hiss mixed in below
  // peaks at 0.32 s and fills that gap as the consonant.
  const Shout howzat{1.35f,
                     {{{0, 760}, {0.16f, 720}, {0.28f, 400}, {0.36f, 300}, {0.46f, 740}},
                      {{0, 1250}, {0.16f, 1150}, {0.28f, 850}, {0.36f, 1500}, {0.46f, 1620}, {1.3f, 1400}}},
                     {{0, 1.5f}, {0.2f, 1.75f}, {0.36f, 1.5f}, {0.55f, 2.2f}, {1.05f, 2.1f}, {1.35f, 1.6f}},
                     {{0, 0}, {0.07f, 0.9f}, {0.26f, 0.7f}, {0.34f, 0.15f}, {0.45f, 1}, {1.1f, 0.85f}, {1.35f, 0}}};
  Signal appeal;
  for (float pitch : {118.0f, 131.0f, 146.0f, 160.0f, 109.0f}) {
    const Signal voice = Voice(dice, howzat, pitch);
    Mix(appeal, voice, dice.Between(0, 0.05f));
  }
  appeal = Normalised(appeal);
  Mix(appeal, Wind(dice, 0.12f, 5200, 2, {{0, 0}, {0.05f, 1}, {0.12f, 0}}), 0.27f, 0.16f);
  // Saturated before the echo, the other way round from InStands, so the voices turn rough but
  // their reverberation does not.
  return Reverberated(Saturated(appeal, 2), 1, 0.3f);
}

/// Clap, clap, clap-clap-clap, "hey!", twice.
Signal Chant(Dice& dice) {
  constexpr float kBeat = 0.4f;
  const Shout hey{0.4f, {{{0, 600}, {0.4f, 400}}, {{0, 1750}, {0.4f, 2100}}}, 1.7f, {{0, 0}, {0.06f, 1}, {0.4f, 0}}};
  Signal chant;
  // Bars and beats are both counted in beats of 0.4 s. The second bar starts at beat 5, or 2 s,
  // and its shout falls on beat 9, at 3.6 s.
  for (float bar : {0.0f, 5.0f}) {
    for (float beat : {0.0f, 1.0f, 2.0f, 2.5f, 3.0f}) {
      // Applause this short and dense, some 54 claps within 0.06 s, is heard as one clap by many
      // hands.
      Mix(chant, Applause(dice, 0.06f, 900), (bar + beat) * kBeat, 0.8f);
      Mix(chant, Ring(82, 0.07f), (bar + beat) * kBeat, 0.5f);
    }
    Mix(chant, Crowd(dice, hey, 0.06f), (bar + 4) * kBeat);
  }
  return InStands(chant);
}

/// Talk all round the ground, which swells and settles, with stray claps and whistles.
Signal Bed(Dice& dice) {
  constexpr float kSeconds = 18;
  // With an average length of about a third of a second, this keeps some forty voices talking at
  // any moment.
  constexpr int kSyllables = 2600;
  Signal talk;
  for (int i = 0; i < kSyllables; ++i) {
    const float length = dice.Between(0.15f, 0.5f);
    const Shout syllable{length,
                         {dice.Between(330, 760), dice.Between(900, 2000)},
                         {{0, dice.Between(1, 1.4f)}, {length, dice.Between(0.9f, 1.3f)}},
                         {{0, 0}, {0.3f * length, 1}, {length, 0}}};
    const Signal voice = Voice(dice, syllable, SpeakingPitch(dice));
    const float start = dice.Between(0, kSeconds);
    Mix(talk, voice, start, dice.Between(0.2f, 1));
  }
  talk = Normalised(talk);
  Mix(talk, Applause(dice, kSeconds, 7), 0, 0.2f);
  AddWhistles(dice, talk, 3, kSeconds, 0.03f);

  // Syllables may start right up to kSeconds and the echo rings on after them, so the talk is
  // longer than the bed.
  Signal bed = Wrapped(Reverberated(talk, 1.8f, 0.9f), kSeconds);
  // The roar is made a second too long to give the cross-fade something to blend. Its level is a
  // flat 1 because the swell below shapes talk and roar together.
  Mix(bed, CrossFaded(Roar(dice, {kSeconds + 1, {520, 1250}, 1, 1}), kSeconds), 0, 0.7f);
  // Begins and ends at 0.7, so the loudness does not jump when the bed is repeated.
  const Curve swell{{0, 0.7f}, {3, 0.75f}, {5.5f, 1}, {8, 0.72f}, {11, 0.66f}, {14, 0.9f}, {kSeconds, 0.7f}};
  for (size_t i = 0; i < bed.size(); ++i) bed[i] *= swell(static_cast<float>(i) / kSampleRate);
  return bed;
}

}  // namespace

// The four cheers differ only in length, excitement and number of whistles. Chant is listed twice,
// under two names and with different levels.
std::vector<Recipe> CrowdRecipes() {
  return {
      {"sounds/crowd_bed", 0.4f, Bed, true},
      {"sounds/crowd_cheer", 0.8f, [](Dice& dice) { return Cheer(dice, 3, 1.7f, 2); }},
      {"sounds/crowd_six", 0.65f, [](Dice& dice) { return Cheer(dice, 4.6f, 2.05f, 6); }},
      {"sounds/crowd_wicket", 0.75f, [](Dice& dice) { return Cheer(dice, 3.8f, 1.9f, 4); }},
      {"sounds/crowd_roar", 0.75f, [](Dice& dice) { return Cheer(dice, 2.2f, 2.1f, 3); }},
      {"sounds/crowd_groan", 0.5f, Groan},
      {"sounds/crowd_chant", 0.6f, Chant},
      {"sounds/appeal", 0.85f, Appeal},
      {"commentary/bowler_CrowdNoice", 0.3f, RunUp},
      {"commentary/HitSixerBowlerCrowdNoise_1", 0.35f, Chant},
  };
}

}  // namespace taviq::bake

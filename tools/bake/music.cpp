/*
 * Synthesises the game's music from note tables. Brass, Pluck, Pad and Drum each render one note
 * or chord, and Band mixes them along a running time, one Play call for each section. Band keeps
 * two tracks: one gets reverb, the other stays dry, and they meet only when a recording is taken.
 * Fanfare works without Band and places its notes itself.
 */
#include <array>
#include <cmath>
#include <span>

#include "recipes.h"

// Keys are MIDI note numbers (62 is the D above middle C); lengths in a score are eighths of a bar.

namespace taviq::bake {
namespace {

// Key 0 is given up as a playable note to mark a rest.
constexpr int kRest = 0;
constexpr int kEighthsPerBar = 8;

struct Note {
  int key, eighths;
};

/// The bass note and the three notes above it.
using Chord = std::array<int, 4>;
// Entry 0 is the bass; Pad skips it and the picking pattern uses only entries 1 to 3.
constexpr Chord kD{38, 62, 66, 69}, kA{45, 61, 64, 69}, kBm{47, 62, 66, 71}, kG{43, 62, 67, 71};

constexpr Chord kVerseChords[] = {kD, kA, kBm, kG, kD, kA, kG, kA};
// The lengths add up to 64 eighths, the eight bars of kVerseChords. Play does not check this, so
// keep the sums equal when editing; the chorus also has 64.
constexpr Note kVerse[] = {{74, 3},    {69, 1}, {74, 1}, {76, 1}, {78, 2}, {76, 3}, {73, 1}, {69, 3},
                           {kRest, 1}, {71, 3}, {74, 1}, {78, 2}, {76, 1}, {74, 1}, {71, 6}, {kRest, 2},
                           {74, 3},    {69, 1}, {74, 1}, {76, 1}, {78, 2}, {81, 3}, {78, 1}, {76, 3},
                           {kRest, 1}, {79, 2}, {78, 1}, {76, 2}, {74, 1}, {71, 2}, {76, 6}, {kRest, 2}};
constexpr Chord kChorusChords[] = {kG, kA, kD, kBm, kG, kA, kD, kD};
constexpr Note kChorus[] = {{79, 3}, {79, 3}, {78, 2}, {76, 3}, {76, 3},    {81, 2},   {78, 3}, {76, 1},
                            {74, 2}, {76, 1}, {78, 1}, {71, 6}, {kRest, 2}, {79, 3},   {79, 3}, {83, 2},
                            {81, 3}, {79, 1}, {78, 2}, {76, 2}, {74, 12},   {kRest, 4}};

// Key 69 is 440 Hz and 12 keys double it: key 81 gives 880, key 57 gives 220.
float Pitch(int key) { return 440 * std::exp2(static_cast<float>(key - 69) / 12); }

Signal Brass(int key, float seconds) {
  // The note is held for `seconds` and then released over 0.08 s more. Curve needs its points in
  // rising order, so `seconds` must be above 0.025.
  const Curve level{{0, 0}, {0.025f, 1}, {seconds, 0.7f}, {seconds + 0.08f, 0}};
  const Curve brightness{{0, 1.5f}, {0.05f, 5.5f}, {0.35f, 3.2f}};
  const float pitch = Pitch(key);
  Oscillator left, right, below;
  Filter bell(Filter::kLowPass, pitch, 1);
  return Render(seconds + 0.08f, [&](float t) {
    // The vibrato grows over the first half second to 0.5 % of the pitch, so short notes stay
    // almost straight.
    const float sung = pitch * (1 + 0.005f * std::min(2 * t, 1.0f) * std::sin(kTwoPi * 5.5f * t));
    // The cutoff follows the pitch, opening to 5.5 times it and then settling at 3.2, so high and
    // low notes keep the same colour.
    bell.Tune(pitch * brightness(t));
    return level(t) * bell(left.Saw(sung * 0.998f) + right.Saw(sung * 1.002f) + 0.8f * below.Saw(sung / 2));
  });
}

/// A plucked string: every harmonic dies faster than the one below it.
Signal Pluck(int key, float decay) {
  Signal string;
  for (float harmonic = 1; harmonic <= 6; ++harmonic) {
    Mix(string, Ring(harmonic * Pitch(key), decay / std::sqrt(harmonic)), 0, 1 / harmonic);
  }
  return string;
}

Signal Pad(const Chord& chord, float seconds) {
  const Curve level{{0, 0}, {0.25f, 1}, {seconds, 1}, {seconds + 0.3f, 0}};
  Signal pad;
  // Two slightly detuned saws for each upper note. The 0.3 s release runs into the next bar, where
  // the next pad is fading in.
  for (int key : std::span(chord).subspan(1)) {
    Oscillator left, right;
    const float pitch = Pitch(key);
    Mix(pad, Render(seconds + 0.3f,
                    [&](float t) { return level(t) * (left.Saw(pitch * 0.997f) + right.Saw(pitch * 1.003f)); }));
  }
  return Filtered(pad, {Filter::kLowPass, 1100});
}

/// A skin whose pitch drops to `pitch` after the blow.
Signal Drum(float pitch, float decay) {
  Oscillator skin;
  return Render(6 * decay,
                [&](float t) { return skin.Sine(pitch * (1 + 1.4f * std::exp(-t / 0.02f))) * std::exp(-t / decay); });
}

/// Writes bars one after another.
class Band {
 public:
  // Half a beat lasts 30 / beatsPerMinute seconds: 0.2 s at 150. Only a reference to `dice` is
  // kept, so it must outlive the band.
  Band(Dice& dice, float beatsPerMinute) : dice(dice), eighth(30 / beatsPerMinute) {}

  void Play(std::span<const Chord> chords, std::span<const Note> tune, bool fullDrums) {
    // The tune runs on its own clock from the section's start. Only the chords move `now`, so the
    // next section starts after the last chord's bar even if the tune is shorter or longer.
    float at = now;
    for (const Note& note : tune) {
      const float seconds = static_cast<float>(note.eighths) * eighth;
      if (note.key != kRest) Mix(voices, Brass(note.key, 0.88f * seconds), at, 0.13f);
      at += seconds;
    }
    // Must come before the loop, while `now` is still the section's first beat.
    if (!chords.empty()) Mix(voices, Burst(dice, 7000, 0.6f, 0.35f), now, 0.12f);
    for (const Chord& chord : chords) {
      Accompany(chord);
      Beat(fullDrums);
      now += kEighthsPerBar * eighth;
    }
  }

  Signal Recording() const {
    Signal all = Reverberated(voices, 1.3f, 0.3f);
    Mix(all, rhythm);
    return all;
  }

  // Folds the reverb's tail onto the start, then saturates, so that the overlaid part is levelled
  // with the rest. At least one bar must have been played, since Wrapped divides by the length.
  Signal Loop() const { return Saturated(Wrapped(Recording(), now), 1.3f); }

 private:
  float At(float eighths) const { return now + eighths * eighth; }

  void Accompany(const Chord& chord) {
    constexpr int kPicking[kEighthsPerBar] = {1, 2, 3, 1, 2, 3, 2, 3};
    Mix(voices, Pad(chord, kEighthsPerBar * eighth), now, 0.035f);
    for (int i = 0; i < kEighthsPerBar; ++i) {
      // Every third pluck is louder, which groups the eight as 3 + 3 + 2.
      Mix(voices, Pluck(chord[kPicking[i]], 0.13f), At(static_cast<float>(i)), i % 3 == 0 ? 0.16f : 0.1f);
    }
    for (float step : {0.0f, 3.0f, 4.0f, 6.0f}) Mix(rhythm, Pluck(chord[0], 0.2f), At(step), 0.27f);
  }

  void Beat(bool full) {
    for (float step : {0.0f, 4.0f}) Mix(rhythm, Drum(54, 0.09f), At(step), 0.55f);
    for (float step = 0; step < kEighthsPerBar; step += 0.5f) {
      // Sixteen ticks a bar, louder on steps 1, 3, 5 and 7, halfway between the beats. Steps of
      // 0.5 are exact in a float, so the comparison is reliable.
      Mix(rhythm, Burst(dice, 8500, 1.2f, 0.012f), At(step), std::fmod(step, 2.0f) == 1 ? 0.13f : 0.05f);
    }
    if (!full) return;
    for (float step : {2.0f, 6.0f}) Mix(voices, Burst(dice, 1700, 0.9f, 0.04f), At(step), 0.4f);
    for (float step : {1.5f, 3.0f, 5.5f, 7.0f, 7.5f}) Mix(rhythm, Drum(step < 7 ? 150 : 210, 0.045f), At(step), 0.22f);
  }

  Dice& dice;
  float eighth;
  // Where the next bar starts, in seconds; also the length of the loop.
  float now = 0;
  // `voices` is reverberated, `rhythm` stays dry so that the bass and low drums keep their punch.
  Signal voices, rhythm;
};

Signal MenuTheme(Dice& dice) {
  Band band(dice, 116);
  band.Play(std::span(kVerseChords).first(4), {}, false);
  band.Play(kVerseChords, kVerse, true);
  band.Play(kChorusChords, kChorus, true);
  // The last four chords end on kA, which leads back to the kD that opens the loop.
  band.Play(std::span(kVerseChords).last(4), {}, true);
  return band.Loop();
}

Signal DanceBeat(Dice& dice) {
  constexpr Chord kChords[] = {kG, kD};
  constexpr Note kRiff[] = {{79, 1}, {79, 1}, {kRest, 1}, {79, 2}, {81, 1}, {83, 2}, {81, 2}, {78, 1}, {74, 4}};
  Band band(dice, 150);
  band.Play(kChords, kRiff, true);
  // Uses Recording, not Loop, so the last notes ring out past the two bars.
  return Saturated(band.Recording(), 1.5f);
}

/// Two trumpets, the second `interval` keys below the first.
Signal Fanfare(std::initializer_list<Note> call, int interval, float eighth) {
  Signal fanfare;
  float at = 0;
  for (const Note& note : call) {
    const float seconds = static_cast<float>(note.eighths) * eighth;
    Mix(fanfare, Brass(note.key, 0.85f * seconds), at);
    Mix(fanfare, Brass(note.key - interval, 0.85f * seconds), at, 0.6f);
    // Only notes longer than an eighth get a drum, so quick pick-up notes stay light. Rests are
    // not handled here: a call must hold sounding notes only.
    if (note.eighths > 1) Mix(fanfare, Drum(73, 0.16f), at, 1.5f);
    at += seconds;
  }
  return Reverberated(fanfare, 1.4f, 0.35f);
}

}  // namespace

std::vector<Recipe> MusicRecipes() {
  return {
      {"sounds/menu_music", 0.5f, MenuTheme, true},
      {"sounds/dance_music", 0.55f, DanceBeat},
      {"sounds/fanfare_win", 0.65f,
       [](Dice&) {
         return Fanfare({{69, 1}, {69, 1}, {69, 1}, {74, 3}, {69, 1}, {74, 1}, {81, 8}}, 7, 0.14f);
       }},
      {"sounds/fanfare_lose", 0.5f,
       [](Dice&) {
         return Fanfare({{65, 2}, {64, 2}, {62, 6}}, 12, 0.2f);
       }},
  };
}

}  // namespace taviq::bake

/*
 * Makes the interface's clicks, ticks, coins and chimes from a few decaying sine rings, with a
 * little noise for contact. Small builders return dry signals, which larger ones place in time
 * with Mix and sometimes reverberate. The table at the end hands them to the baker.
 */
#include <cmath>

#include "recipes.h"

namespace taviq::bake {
namespace {

Signal Bell(float pitch, float decay) {
  Signal bell = Ring(pitch, decay);
  Mix(bell, Ring(2 * pitch, decay / 2), 0, 0.35f);
  Mix(bell, Ring(4.2f * pitch, decay / 5), 0, 0.15f);
  return bell;
}

Signal Chime(std::initializer_list<float> pitches, float gap, float decay) {
  Signal chime;
  float at = 0;
  for (float pitch : pitches) {
    // Bells ring on for seven decays, so at a gap of 0.075 s and a decay of 0.16 s they overlap
    // into a chord.
    Mix(chime, Bell(pitch, decay), at);
    at += gap;
  }
  return Reverberated(chime, 0.6f, 0.2f);
}

Signal Click(Dice& dice, float pitch) {
  Signal click = Ring(pitch, 0.011f);
  Mix(click, Ring(2.4f * pitch, 0.005f), 0, 0.4f);
  Mix(click, Burst(dice, 3800, 1, 0.0015f), 0, 0.35f);
  return click;
}

/// One tick and one tock, `gap` apart, to be looped.
Signal Clock(Dice& dice, float gap, float pitch) {
  Signal clock = Click(dice, pitch);
  Mix(clock, Click(dice, 0.75f * pitch), gap);
  // The clicks are over well before the turn ends, so Wrapped pads here: a gap of 0.25 s gives
  // exactly 0.5 s. The recipe must be marked as a loop, or trimming would remove the silence after
  // the tock.
  return Wrapped(clock, 2 * gap);
}

Signal Coin(float pitch, float decay) {
  Signal coin = Ring(pitch, decay);
  Mix(coin, Ring(1.73f * pitch, 0.7f * decay), 0, 0.6f);
  Mix(coin, Ring(2.33f * pitch, 0.5f * decay), 0, 0.4f);
  return coin;
}

Signal Coins(Dice& dice) {
  Signal coins;
  // Random steps give about 7 to 19 coins, each quieter the later it falls.
  for (float at = 0; at < 0.55f; at += dice.Between(0.03f, 0.08f)) {
    Mix(coins, Coin(dice.Between(2900, 4300), 0.05f), at, 1 - at);
  }
  return Reverberated(coins, 0.4f, 0.15f);
}

/// A coin flicked up, flashing as it spins.
Signal CoinToss(Dice& dice) {
  constexpr float kTurnsPerSecond = 17;
  Signal coin = Coin(3500, 0.28f);
  for (size_t i = 0; i < coin.size(); ++i) {
    // Swings the level between 1 and 0.3. The click is mixed in afterwards, so it does not
    // flicker.
    coin[i] *= 0.65f + 0.35f * std::cos(kTwoPi * kTurnsPerSecond * static_cast<float>(i) / kSampleRate);
  }
  Mix(coin, Click(dice, 1500));
  return coin;
}

Signal Claim(Dice& dice) {
  // Both parts are brought to a peak of 1 first, so 0.4 is their true ratio however many coins
  // fell.
  Signal claim = Normalised(Chime({784, 988, 1175, 1568}, 0.075f, 0.16f));
  Mix(claim, Normalised(Coins(dice)), 0.2f, 0.4f);
  return claim;
}

}  // namespace

std::vector<Recipe> InterfaceRecipes() {
  return {
      {"sounds/ui_click", 0.45f, [](Dice& dice) { return Click(dice, 880); }},
      {"sounds/ui_claim", 0.6f, Claim},
      {"sounds/tick_slow", 0.4f, [](Dice& dice) { return Clock(dice, 1, 1250); }, true},
      {"sounds/tick_fast", 0.5f, [](Dice& dice) { return Clock(dice, 0.25f, 1650); }, true},
      {"sounds/coins", 0.5f, Coins},
      {"sounds/coin_toss", 0.45f, CoinToss},
  };
}

}  // namespace taviq::bake

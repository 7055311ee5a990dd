/*
 * Simulates four rivals who score alongside the player. The player's entry stays first in the
 * list, and both play functions rely on that: they store his real score there and roll random
 * results for the rest. Ranking sorts a copy, so the list itself keeps its order.
 */
#include "hud/rules/rival_table.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/core/ranges.h"

namespace taviq {
namespace {

constexpr int kRivals = 4;
constexpr float kDropChance = 0.4f;
constexpr std::array kSmallScores{0, 1, 2, 3};
constexpr std::array kBigScores{3, 4, 6};
constexpr std::array kHandles{
    "BLUEKITE",    "SANDFOX",    "NIGHTOWL77", "COPPERJAY", "RIVERSTONE", "QUICKSILK", "MAPLEBAT",  "STORMPEG",
    "TINYTORNADO", "REDLINER",   "ZIGZAGGER",  "IRONKNOT",  "LARKSONG",   "STONEDASH", "MOONBEAM",  "FROSTBUD",
    "GRASSHOPR",   "SPINWHEEL",  "CLOUDHOP",   "HAZELNUT",  "OWLEYE",     "PIXELPAD",  "LONGSTUMP", "QUARTZPIN",
    "BRISKWIND",   "TANGOFOX",   "LEMONDROP",  "GLOWWORM",  "RUSTYBAIL",  "NOVABLADE", "SOFTHANDS", "WILDCARD3",
    "DUSKRIDER",   "PAPERPLANE", "SILVERSEAM", "COBALTRAY", "FLICKSHOT",  "MINTLEAF",  "GRANITE",   "OFFSPIN11",
    "EMBERFLY",    "CRICKETBUG", "YORKERKID",  "DEWDROP",   "SPARKPLUG",  "ZEBRACROSS"};

}  // namespace

RivalTable::RivalTable() : entries{{kPlayer}} {
  auto handles = kHandles;
  // Shuffling a copy and taking the first four gives each rival a different name.
  random::Shuffle(handles);
  for (int i = 0; i < kRivals; ++i) entries.push_back({handles[i]});
}

void RivalTable::PlayBall(int playerScore, int difficulty) {
  entries.front().score = playerScore;
  for (Entry& rival : std::span(entries).subspan(1)) {
    // Difficulty is in tenths: 3 makes a big score likely on about 30% of balls. A small score can
    // still be 3, the same as the lowest big one.
    const bool isBig = random::Float() < static_cast<float>(difficulty) / 10;
    rival.score += isBig ? random::Pick(kBigScores) : random::Pick(kSmallScores);
  }
}

void RivalTable::PlayCatch(int playerScore, std::span<const std::string> knockedOut) {
  entries.front().score = playerScore;
  for (Entry& rival : std::span(entries).subspan(1)) {
    // A rival still in the game takes about six catches in ten; one knocked out keeps his score.
    if (!Includes(knockedOut, rival.name) && random::Float() >= kDropChance) ++rival.score;
  }
}

std::vector<RivalTable::Entry> RivalTable::Ranking() const {
  std::vector<Entry> ranking = entries;
  // The stable sort keeps list order among equal scores, so the player ranks above any rival he is
  // level with.
  std::ranges::stable_sort(ranking, std::greater(), &Entry::score);
  return ranking;
}

}  // namespace taviq

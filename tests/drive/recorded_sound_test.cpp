#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "drive/autoplay.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"

namespace taviq {
namespace {

// A match played at ten times the wall clock to a sound device that writes what it is given to a file, ten times as
// fast as a sound card would take it, so that the file holds the match as it would have sounded: bat, pad, stumps,
// crowd and commentary together never reach full scale.
TEST(RecordedSound, AMatchNeverReachesFullScale) {
  constexpr float kPace = 10;
  const std::string file = testing::TempDir() + "/match.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  // A buffer of 1,024 frames lasts 23 ms at 44.1 kHz.
  setenv("SDL_DISKAUDIODELAY", std::to_string(static_cast<int>(23 / kPace)).c_str(), 1);
  {
    Driver game({.engine = {.pace = kPace}, .offline = true});
    audio::OpenDevice();
    ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
    ASSERT_TRUE(game.Press("spBtnQuickPlay")) << game.Failure();
    Autoplay player(game, Skill::expert);
    ASSERT_TRUE(player.Play(12)) << game.Failure();
    audio::CloseDevice();
  }
  std::ifstream raw(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(raw), {}};
  ASSERT_GT(bytes.size(), 44'100u * 4 * 30) << "at least half a minute of sound";
  int loudest = 0, fullScale = 0;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    int16_t sample;
    std::memcpy(&sample, bytes.data() + at, 2);
    loudest = std::max(loudest, std::abs(int{sample}));
    fullScale += sample == INT16_MAX || sample == INT16_MIN;
  }
  EXPECT_EQ(fullScale, 0);
  EXPECT_GT(loudest, 3'000) << "the match was heard";
}

}  // namespace
}  // namespace taviq

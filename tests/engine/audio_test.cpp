#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/log.h"

namespace taviq {
namespace {

/// The parts of an Ogg Vorbis file that tell its length: the identification header with the sample rate, and a last
/// page with the number of samples, `size` bytes in all.
std::string OggClaiming(uint32_t rate, int64_t samples, size_t size) {
  const auto bytesOf = [](auto value) {
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
  };
  std::string file = "OggS" + std::string(24, '\0') + "\x01vorbis" + bytesOf(uint32_t{0}) + '\x02' + bytesOf(rate);
  std::string lastPage = "OggS" + std::string(2, '\0') + bytesOf(samples);
  file += std::string(size - file.size() - lastPage.size(), '\0');
  return file + lastPage;
}

TEST(Audio, AnOggClipLastsWhatItsLastPageSaysUnlessItsBytesCannotHoldThat) {
  struct Case {
    uint32_t rate;
    int64_t samples;
    float seconds;
    bool isDoubted;
  };
  constexpr size_t kSize = 20'000;  // at least 40 s at the lowest rate that any encoder reaches
  const Case cases[] = {
      {44'100, 88'200, 2, false},
      {22'050, 22'050 * 40, 40, false},
      {44'100, 44'100LL * 36'000, 40, true},  // ten hours claimed
      {0, 88'200, 0, false},
      {44'100, -1, 0, false},
  };
  for (const Case& clip : cases) {
    SCOPED_TRACE(clip.samples);
    const int warningsBefore = log::Count(log::Level::Warn);
    EXPECT_NEAR(Sound::FromBytes("clip", OggClaiming(clip.rate, clip.samples, kSize))->Seconds(), clip.seconds, 1e-3);
    EXPECT_EQ(log::Count(log::Level::Warn) - warningsBefore, clip.isDoubted ? 1 : 0);
  }
}

}  // namespace
}  // namespace taviq

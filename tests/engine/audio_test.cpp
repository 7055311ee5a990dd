#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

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

/// `seconds` of a square wave of `amplitude` (1 is full scale) at 441 Hz, as a 16-bit stereo WAV file at 44.1 kHz.
std::string SquareWav(float seconds, float amplitude) {
  const auto frames = static_cast<uint32_t>(seconds * 44'100);
  std::string samples;
  for (uint32_t frame = 0; frame < frames; ++frame) {
    const auto level = static_cast<int16_t>((frame / 50) % 2 ? -amplitude * 32767 : amplitude * 32767);
    for (int channel = 0; channel < 2; ++channel) samples.append(reinterpret_cast<const char*>(&level), 2);
  }
  const auto field = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  return "RIFF" + field(uint32_t(36 + samples.size())) + "WAVEfmt " + field(uint32_t{16}) + field(uint16_t{1}) +
         field(uint16_t{2}) + field(uint32_t{44'100}) + field(uint32_t{44'100 * 4}) + field(uint16_t{4}) +
         field(uint16_t{16}) + "data" + field(uint32_t(samples.size())) + samples;
}

/// Plays `copies` of one sound at once through SDL's disk driver, and returns the largest sample that it wrote.
int LoudestSampleOf(int copies, float amplitude) {
  const std::string file = testing::TempDir() + "/mix.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Engine engine;
  scenes::Register("Test", [] {});
  scenes::Load("Test");
  audio::OpenDevice();
  const SoundPtr sound = Sound::FromBytes("square", SquareWav(0.3f, amplitude));
  std::vector<AudioSource*> sources;
  for (int copy = 0; copy < copies; ++copy) sources.push_back(&SceneObject::Create("emitter").Add<AudioSource>());
  for (AudioSource* source : sources) source->PlayOneShot(sound);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  audio::CloseDevice();

  std::ifstream raw(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(raw), {}};
  int loudest = 0;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    int16_t sample;
    std::memcpy(&sample, bytes.data() + at, 2);
    loudest = std::max(loudest, std::abs(int{sample}));
  }
  return loudest;
}

TEST(Audio, SoundsThatSumPastFullScaleAreLimitedBelowItAndAQuietOneIsLeftAsItIs) {
  const int loud = LoudestSampleOf(6, 0.9f);
  EXPECT_LT(loud, 32'000);
  EXPECT_GT(loud, 28'000);  // limited, not silenced
  EXPECT_NEAR(LoudestSampleOf(1, 0.25f), 0.25f * 32'767, 2);
}

TEST(Audio, AMeteredMixTellsTheEnergyOfEachGroupAtItsLevel) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (testing::TempDir() + "/metered.raw").c_str(), 1);
  Engine engine;
  scenes::Register("Test", [] {});
  scenes::Load("Test");
  engine.Step();  // into the scene
  audio::OpenDevice();
  audio::SetMetering(true);
  AudioSource& loud = SceneObject::Create("loud").Add<AudioSource>();
  loud.group = "loud";
  AudioSource& quiet = SceneObject::Create("quiet").Add<AudioSource>();
  quiet.group = "quiet";
  quiet.volume = 0.5f;
  audio::SetGroupDecibels("quiet", -6.0206f);  // half again
  loud.PlayOneShot(Sound::FromBytes("loud", SquareWav(1, 0.5f)));
  quiet.PlayOneShot(Sound::FromBytes("quiet", SquareWav(1, 0.8f)));
  engine.Advance(0.5f);
  const audio::MixEnergy energy = audio::TakeEnergy();
  audio::CloseDevice();
  // Every sample of a square wave is at its amplitude.
  ASSERT_GT(energy.samples, 0.4 * 2 * 44'100);
  EXPECT_NEAR(energy.groups.at("loud") / energy.samples, 0.5 * 0.5, 0.01);
  EXPECT_NEAR(energy.groups.at("quiet") / energy.samples, 0.2 * 0.2, 0.002);
}

}  // namespace
}  // namespace taviq

/*
 * Draws small scenes and reads back pixels, triangle counts and memory use to check skinning,
 * shadows, levels of detail, edge smoothing and the limits on decoded pictures. The scene tests
 * share a fixture with one camera and one environment, and look up the pixel under a world point.
 * The picture tests need no scene: they build image files by hand whose headers claim sizes that
 * the data does not have.
 */
#include "engine/render/render.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine.EnsureGraphics()) << engine.Failure();
    camera.background = colors::kBlue;
    // Haze pushed this far away leaves the colours unmixed, so that tests can compare them
    // exactly.
    environment.hazeDistance = 1e9f;
    camera.Object().SetPosition({0, 3, -8});
    camera.Object().LookAt({});
  }

  // Draws a new frame for each call, so changes made to the scene just before are seen. Screen
  // positions and bitmap rows count from opposite edges, hence the flip: at a height of 240,
  // screen y 0 is read from row 239. The point must be in view.
  Color Seen(Vec3 point) const {
    const Bitmap frame = render::CaptureScreen();
    const IVec2 pixel(camera.WorldToScreen(point));
    return frame.Get(pixel.x, frame.Height() - 1 - pixel.y);
  }

  static MeshPtr Cube() {
    return Mesh::Make([](Geometry& g) { g.Box({}, Vec3(1)); });
  }

  // Members are initialised in the order of declaration, so the engine has to come before the two
  // objects created in its scene.
  Engine engine{{.size = {320, 240}}};
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  Environment& environment = SceneObject::Create("Sky").Add<Environment>();
};

TEST_F(RenderTest, ASkinnedMeshFollowsItsBoneAlsoWhenMirrored) {
  SceneObject& figure = SceneObject::Create("Figure");
  SceneObject& bone = figure.AddChild("Bone");
  auto& skin = figure.Add<Skin>();
  skin.Bind({&bone});
  figure.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.tint = colors::kRed, .lit = false}).skin = skin;

  bone.SetLocalPosition({2, 1, 0});
  EXPECT_EQ(Seen({2, 1, 0}), colors::kRed);
  // Blue at the figure's own position shows that the mesh went with the bone.
  EXPECT_EQ(Seen({}), colors::kBlue);
  // A negative scale reverses the winding of the triangles. The material is not double-sided, so
  // the card would vanish if culling did not allow for that. The bone's x of 2 now lands at -2.
  figure.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Seen({-2, 1, 0}), colors::kRed);
}

TEST_F(RenderTest, ShadowsFallOnTheGroundAwayFromTheSun) {
  SceneObject& ground = SceneObject::Create("Ground");
  ground.SetLocalScale(Vec3(20));
  ground.Add<MeshRenderer>(Mesh::FlatSquare(), Material{.lit = false});
  environment.toSun = {-1, 1, 0};
  SceneObject& cube = SceneObject::Create("Cube");
  cube.SetPosition({0, 2, 0});
  cube.Add<MeshRenderer>(Cube()).castsShadow = true;
  // The light comes down at 45 degrees from -x, so the shadow of a cube 2 above the ground falls 2
  // towards +x. On unlit white, an opacity of 0.4 would leave 0.6.
  EXPECT_NEAR(Seen({2, 0, 0}).r, 1 - environment.shadowOpacity, 0.02f);
  EXPECT_EQ(Seen({-2, 0, 0}), colors::kWhite);
}

TEST_F(RenderTest, DetailFallsWithSizeOnTheScreenAndWhatIsOutOfViewIsCulled) {
  SceneObject& object = SceneObject::Create("Thing");
  object.Add<MeshRenderer>().levels = {{Cube(), 0.3f}, {Mesh::UprightSquare()}};
  const auto triangles = [&] {
    // The count belongs to the last frame drawn, so a frame is drawn before it is read.
    engine.Step(true);
    return render::TrianglesDrawn();
  };
  // In the default view the cube covers less than 0.3 of the screen, and the square with its two
  // triangles stands in. The narrow field of view below enlarges the object until the cube's 12
  // are drawn.
  EXPECT_EQ(triangles(), 2);
  camera.fieldOfView = 15;
  EXPECT_EQ(triangles(), 12);
  object.SetPosition({30, 0, 0});
  EXPECT_EQ(triangles(), 0);
}

TEST_F(RenderTest, TheEdgesOfAShapeAreSmoothedAndItsFaceAndTheSkyAreLeftAlone) {
  SceneObject& card = SceneObject::Create("Card");
  card.SetLocalScale(Vec3(3));
  card.SetLocalEuler({0, 0, 8});  // A shallow edge, which steps every seven pixels.
  card.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.tint = colors::kWhite, .lit = false, .doubleSided = true});
  const Bitmap frame = render::CaptureScreen();
  // On a white card against a blue sky, red is how much of a pixel the card covers.
  int columnsCrossed = 0, columnsSmoothed = 0;
  for (int x = 0; x < frame.Width(); ++x) {
    bool crossed = false, smoothed = false;
    for (int y = 0; y < frame.Height(); ++y) {
      const float cover = frame.Get(x, y).r;
      // A column counts as crossed if the card fills most of some pixel in it, and as smoothed if
      // some pixel is partly covered. With 200 columns crossed, more than 150 must be smoothed.
      crossed |= cover > 0.5f;
      smoothed |= cover > 0.1f && cover < 0.9f;
    }
    columnsCrossed += crossed;
    columnsSmoothed += smoothed;
  }
  ASSERT_GT(columnsCrossed, frame.Width() / 4) << "the card is in view";
  EXPECT_GT(columnsSmoothed, columnsCrossed * 3 / 4);
  EXPECT_EQ(Seen({}), colors::kWhite);
  EXPECT_EQ(Seen({0, 3, 10}), colors::kBlue);
}

// The peak of the whole process, which Linux gives in kilobytes. It never falls, so a difference
// between two calls shows only growth beyond the earlier peak.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Writes the lowest byte last: 8 in two bytes becomes 00 08. The string must already reach to `at
// + size`.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    // The cast keeps bytes above 0x7F from being sign-extended, which would flip the upper bits of
    // the sum as well.
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return ~crc;
}

/// A whole PNG of one pixel whose header, checksum and all, claims another size.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string file = Bitmap(1, 1, colors::kWhite).EncodePng();
  PutBigEndian(file, 16, width, 4);
  PutBigEndian(file, 20, height, 4);
  // The checksum covers the chunk's type and its 13 bytes of data, 17 from offset 12, and follows
  // them at 29. With a stale one the file could be refused for the wrong reason.
  PutBigEndian(file, 29, Crc32(std::string_view(file).substr(12, 17)), 4);
  return file;
}

/// One block of grey, coded with the standard tables that a file may leave out, after `before` the frame.
std::string JpegClaiming(uint16_t width, uint16_t height, std::string_view before = "") {
  using namespace std::string_view_literals;
  std::string jpeg(2 + 5 + 64, '\1');
  // The `sv` suffix keeps the zero bytes inside the literals, where a plain C string would end.
  jpeg.replace(0, 7, "\xFF\xD8\xFF\xDB\0\x43\0"sv);
  jpeg.append(before).append("\xFF\xC0\0\x0B\x08HHWW\x01\x01\x11\0"sv);
  // Counted from the end, because `before` moves the frame header by its own length. HHWW only
  // holds the place of the two sizes.
  PutBigEndian(jpeg, jpeg.size() - 8, height, 2);
  PutBigEndian(jpeg, jpeg.size() - 6, width, 2);
  return jpeg.append("\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x2B\xFF\xD9"sv);
}

TEST(Bitmap, APictureIsDecodedOnlyIfItsHeaderGivesASizeWithinBounds) {
  using namespace std::string_view_literals;
  struct Case {
    const char* name;
    std::string file;
    IVec2 size;  ///< Zero if refused.
  };
  // Decoded, 16000 pixels a side would take a gigabyte.
  const Case cases[] = {
      {"small PNG", PngClaiming(1, 1), {1, 1}},
      {"small JPEG", JpegClaiming(8, 8), {8, 8}},
      {"JPEG with padding and a comment before its frame", JpegClaiming(8, 8, "\xFF\xFF\xFE\0\x04hi"sv), {8, 8}},
      {"huge PNG", PngClaiming(16000, 16000), {}},
      {"huge JPEG", JpegClaiming(16000, 16000), {}},
      {"huge JPEG behind a comment", JpegClaiming(16000, 16000, "\xFF\xFE\0\x04hi"sv), {}},
      {"PNG of no width", PngClaiming(0, 5), {}},
      {"PNG wider than a number can say", PngClaiming(0x80000000, 1), {}},
      {"JPEG of no height", JpegClaiming(8, 0), {}},
  };
  const double megabytes = PeakMegabytes();
  for (const Case& test : cases) {
    const int warnings = log::Count(log::Level::Warn);
    const std::optional<Bitmap> bitmap = Bitmap::Decode(test.file);
    EXPECT_EQ(bitmap ? bitmap->Size() : IVec2(), test.size) << test.name;
    // Each refusal logs exactly one warning, and a decoded picture none.
    EXPECT_EQ(log::Count(log::Level::Warn), warnings + (bitmap ? 0 : 1)) << test.name;
  }
  // At four bytes a pixel, one huge picture would need 1,024,000,000 bytes, so staying below 64
  // megabytes shows that the size was refused before any room was taken for it.
  EXPECT_LT(PeakMegabytes() - megabytes, 64);
}

TEST(Texture, ADownloadedDrawingIsNoLargerForSayingSo) {
  EXPECT_LE(Texture::FromBytes(R"(<svg width="9000" height="400000000"></svg>)")->Pixels().Height(), 512);
}

}  // namespace
}  // namespace taviq

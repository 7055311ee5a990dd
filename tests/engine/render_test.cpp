#include "engine/render/render.h"

#include <gtest/gtest.h>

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
    environment.hazeDistance = 1e9f;
    camera.Object().SetPosition({0, 3, -8});
    camera.Object().LookAt({});
  }

  Color Seen(Vec3 point) const {
    const Bitmap frame = render::CaptureScreen();
    const IVec2 pixel(camera.WorldToScreen(point));
    return frame.Get(pixel.x, frame.Height() - 1 - pixel.y);
  }

  static MeshPtr Cube() {
    return Mesh::Make([](Geometry& g) { g.Box({}, Vec3(1)); });
  }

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
  EXPECT_EQ(Seen({}), colors::kBlue);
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
  EXPECT_NEAR(Seen({2, 0, 0}).r, 1 - environment.shadowOpacity, 0.02f);
  EXPECT_EQ(Seen({-2, 0, 0}), colors::kWhite);
}

TEST_F(RenderTest, DetailFallsWithSizeOnTheScreenAndWhatIsOutOfViewIsCulled) {
  SceneObject& object = SceneObject::Create("Thing");
  object.Add<MeshRenderer>().levels = {{Cube(), 0.3f}, {Mesh::UprightSquare()}};
  const auto triangles = [&] {
    engine.Step(true);
    return render::TrianglesDrawn();
  };
  EXPECT_EQ(triangles(), 2);
  camera.fieldOfView = 15;
  EXPECT_EQ(triangles(), 12);
  object.SetPosition({30, 0, 0});
  EXPECT_EQ(triangles(), 0);
}

TEST(Texture, ADownloadedDrawingIsNoLargerForSayingSo) {
  EXPECT_LE(Texture::FromBytes(R"(<svg width="9000" height="400000000"></svg>)")->Pixels().Height(), 512);
}

}  // namespace
}  // namespace taviq

/*
 * Holds the stadium scenes to what a match needs of them: a venue under the scene's own name, a
 * bounded number of triangles, a clear view over the field, and sand at the beach grounds alone.
 * The tests that build stadiums start an Engine and register the ground textures first, then go
 * through Venues() within that one engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium.h"
#include "content/stadium/venue.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "framework/scenes/scene_names.h"
#include "frontend/exhibition/exhibition_mode_ui.h"

namespace taviq::content {
namespace {

TEST(Venues, EveryStadiumSceneHasAVenueOfItsOwn) {
  for (const Scenes scene : EnumValues<Scenes>()) {
    if (!Contains(EnumName(scene), "Stadium")) continue;
    const std::string name = *SceneName(scene);
    // A lookup that answered with some other ground's venue would fail here.
    EXPECT_EQ(VenueOf(name).scene, name);
  }
}

TEST(Venues, EachLeavesHalfTheFrameForThePlayersAndNothingStandsInTheirWay) {
  constexpr int kMostTriangles = 15000;
  constexpr float kRopeHeight = 0.35f, kOpenGround = 86.5f, kRoofHeight = 30;
  Engine engine;
  RegisterGroundTextures();
  for (const Venue& venue : Venues()) {
    SCOPED_TRACE(venue.scene);
    int triangles = 0;
    for (const MeshRenderer* part : BuildStadium(venue.scene).GetAllInChildren<MeshRenderer>()) {
      const Geometry& geometry = part->levels.front().mesh->Data();
      triangles += geometry.TriangleCount();
      for (const Vertex& vertex : geometry.vertices) {
        const Vec3 at = part->Object().TransformPoint(vertex.position) - ground::kCentre;
        // The height is dropped first, so the distance is level. A vertex at (60, 10, 60) from the
        // centre is about 84.9 away, inside 86.5, and fails at height 10.
        const bool isOverTheField = Length(WithY(at, 0)) < kOpenGround;
        ASSERT_FALSE(isOverTheField && at.y > kRopeHeight && at.y < kRoofHeight) << part->Object().name;
      }
    }
    EXPECT_LT(triangles, kMostTriangles);
  }
}

TEST(Venues, BeachCricketIsOnSandWithATurfPitchAtEachOfItsGroundsAndNowhereElse) {
  Engine engine;
  RegisterGroundTextures();
  std::set<std::string> beachGrounds;
  // Two choices that lead to the same scene fold into one entry of the set.
  for (const int choice : {0, 1}) beachGrounds.insert(*SceneName(*ExhibitionStadium(choice, true)));
  for (const Venue& venue : Venues()) {
    SCOPED_TRACE(venue.scene);
    const SceneObject& stadium = BuildStadium(venue.scene);
    const bool isBeach = beachGrounds.contains(std::string(venue.scene));
    EXPECT_EQ(stadium.Find("Sand") != nullptr, isBeach);
    if (isBeach) {
      EXPECT_NE(stadium.Find("Cricket_Ground_Part_1"), nullptr) << "the strip of turf under the pitch";
    }
  }
}

}  // namespace
}  // namespace taviq::content

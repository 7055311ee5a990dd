/*
 * Sets up two pieces of a radar when their objects start: an image for each tagged player, and a
 * circle of thin tubes through the points that DrawRadar computes.
 */
#include "delivery/field_map/radar.h"

#include <cmath>

#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "framework/game_consts.h"

namespace taviq {

void Radar::OnStart() {
  for (SceneObject* player : scenes::FindAllWithTag(Tags::kPlayer)) {
    Object().AddChild("Player_" + std::to_string(players.size())).Add<ui::Image>();
    players.emplace_back(player);
  }
}

std::vector<Vec3> DrawRadar::Points() const {
  // A thetaScale of 0.01 gives 101 points, so 100 tubes close the circle; zero or less gives none.
  std::vector<Vec3> points(thetaScale > 0 ? static_cast<size_t>(1 / thetaScale + 1) : 0);
  float theta = 0;
  for (Vec3& point : points) {
    theta += 2 * kPi * thetaScale;
    point = Vec3(std::cos(theta), 0, std::sin(theta)) * radius;
  }
  return points;
}

void DrawRadar::OnStart() {
  Object().GetOrAdd<MeshRenderer>().SetMesh(Mesh::Make([points = Points()](Geometry& line) {
    constexpr float kLineRadius = 0.02f;
    for (size_t i = 1; i < points.size(); ++i) line.Tube(points[i - 1], points[i], kLineRadius, kLineRadius, 4);
  }));
}

}  // namespace taviq

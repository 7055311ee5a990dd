#include "frontend/player_rating.h"

#include <algorithm>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/arranger.h"
#include "engine/ui/inspect.h"
#include "match/in_game_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// From the player's feet, as the camera looks, in the order they are tried: just beyond him first, as a viewer
/// expects them, then further beyond, then in front of him.
constexpr std::array kDistancesBeyond = {0.7f, 1.3f, 2.0f, 2.8f, -0.8f, -1.5f};
/// Pixels kept between the row and the interface.
constexpr float kClearance = 4;

/// What the interface covers of the screen this frame, found once for all the rows, and again only once it has been
/// laid out anew: in a frame that is drawn it always is, and a headless match, which lays it out only when a widget
/// changes, costs no walk of the whole interface for each frame.
const std::vector<ui::Bounds>& InterfaceBoxes() {
  static int frame = -1;
  static unsigned laidOut = 0;
  static std::vector<ui::Bounds> boxes;
  if (std::exchange(frame, time::Frame()) == time::Frame()) return boxes;
  ui::Arranger::Settle();
  if (frame >= 0 && std::exchange(laidOut, ui::Arranger::Runs()) == ui::Arranger::Runs() && !boxes.empty())
    return boxes;
  boxes.clear();
  for (const ui::PaintedArea& area : ui::PaintedAreas())
    if (area.panel) boxes.push_back(area.bounds.Grown(kClearance));
  return boxes;
}

}  // namespace

void PlayerRating::OnCreate() {
  for (int i = 0; i < Count(starsList); ++i) {
    const SceneObject* star = Object().Find("star" + std::to_string(i));
    if (!star) continue;
    starsList[i] = star->Get<Renderer>();
    const Vec3 at = star->LocalPosition(), half = star->LocalScale() / 2.f;
    rowBehind = -at.z;
    rowHalfSize = glm::max(rowHalfSize, Vec2(std::abs(at.x) + half.x, half.z));
  }
  SetAlpha(0);
}

void PlayerRating::ApplyStarRating(MyPlayer& player, int stars) {
  parentPlayer = player;
  if (!HasIndex(starsList, stars)) return;
  for (int i = 0; i < Count(starsList); ++i) {
    if (starsList[i]) starsList[i]->material.texture = i <= stars ? starOn : starOff;
  }
}

void PlayerRating::OnAfterMovement() {
  if (!parentPlayer) return;
  const bool isBowlerWaiting =
      InGameManager::Instance()->CurrentState() == InGameStateType::IGS_GamePlay &&
      PlayerManagement::Instance()->bowler->CurrentPlayerAction() == PlayerAction::PA_BowlingIdle;
  if (std::exchange(isVisible, isBowlerWaiting) != isBowlerWaiting) fade = 0;
  if (fade >= 1 && !isVisible) return;
  fade = Clamp01(fade + time::Delta() * fadeSpeed);

  const Vec3 feet = WithY(parentPlayer->GetVisualPosition(), 0);
  const Camera* camera = Camera::Main();
  const Vec3 look = camera ? WithY(feet - camera->Object().Position(), 0) : Vec3(0);
  if (Length(look) < 0.01f) {
    Object().SetPosition(feet);
    Object().SetRotation({});
    beyondPlayer = rowBehind;
  } else {
    const Vec3 away = Normalized(look);
    beyondPlayer = ClearDistance(feet, away);
    if (beyondPlayer) {
      const Placement place = PlacedAt(feet, away, *beyondPlayer);
      Object().SetPosition(place.position);
      Object().SetRotation(place.rotation);
    }
  }
  const float alpha = isVisible ? fade : 1 - fade;
  SetAlpha(beyondPlayer ? alpha : 0);
}

PlayerRating::Placement PlayerRating::PlacedAt(Vec3 feet, Vec3 away, float metres) const {
  // The object's -z looks away from the camera, so that the row behind it lies across the view.
  return {feet + away * (metres - rowBehind), LookRotation(-away)};
}

std::optional<float> PlayerRating::ClearDistance(Vec3 feet, Vec3 away) const {
  const Camera& camera = *Camera::Main();
  const std::vector<ui::Bounds>& interface = InterfaceBoxes();
  const Vec3 across = Normalized(glm::cross(kUp, away));
  const ui::Bounds screen{Vec2(0), Vec2(application::ScreenSize())};
  const auto isClear = [&](float metres) {
    const Vec3 middle = feet + away * metres;
    std::array<Vec3, 4> corners;
    Vec3* corner = corners.data();
    for (const float side : {-1.f, 1.f}) {
      for (const float along : {-1.f, 1.f})
        *corner++ = middle + across * (side * rowHalfSize.x) + away * (along * rowHalfSize.y);
    }
    camera.WorldToScreen(corners);
    ui::Bounds row{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3& point : corners) {
      if (point.z <= camera.nearPlane) return false;
      row = {glm::min(row.min, Vec2(point)), glm::max(row.max, Vec2(point))};
    }
    // Wholly on the screen, and under nothing of the interface.
    if (row.Intersection(screen).Size() != row.Size()) return false;
    return std::ranges::none_of(interface, [&](const ui::Bounds& box) {
      const Vec2 shared = row.Intersection(box).Size();
      return shared.x > 0 && shared.y > 0;
    });
  };
  // Stay put while the place is clear, so that the row does not hop about as the camera moves.
  if (beyondPlayer && isClear(*beyondPlayer)) return beyondPlayer;
  const auto found = std::ranges::find_if(kDistancesBeyond, isClear);
  return found == kDistancesBeyond.end() ? std::nullopt : std::optional(*found);
}

void PlayerRating::SetAlpha(float alpha) {
  for (Renderer* star : starsList) {
    if (star) star->material.tint.a = alpha;
  }
}

}  // namespace taviq

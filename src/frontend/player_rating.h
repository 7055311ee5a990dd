#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

class MyPlayer;
class Renderer;

/// Three stars on the grass at a player's feet, which show while the bowler waits at his mark. They are the renderers
/// of the children "star0" to "star2", laid out in a row behind the object. The row lies across the view just beyond
/// the player, or, where the interface would lie over it, further beyond or nearer; where it can find no clear place
/// it stays hidden.
class PlayerRating : public Component {
 public:
  /// Lights the stars (0 lights one) and follows that player from now on.
  void ApplyStarRating(MyPlayer& player, int stars);

  TexturePtr starOn = Texture::Load("art/icons/star_on");
  TexturePtr starOff = Texture::Load("art/icons/star_off");
  float fadeSpeed = 2;  ///< Fades in a second.

 protected:
  void OnCreate() override;
  /// After the camera has moved for the frame, so that the row is placed in the picture that is drawn.
  void OnAfterMovement() override;
  int UpdateOrder() const override { return kUpdateOrder; }

 private:
  static constexpr int kUpdateOrder = 1000;

  void SetAlpha(float alpha);
  /// Where the object goes for its row to lie across the view, `metres` beyond the player's feet.
  struct Placement {
    Vec3 position;
    Quat rotation;
  };
  Placement PlacedAt(Vec3 feet, Vec3 away, float metres) const;
  /// The nearest to the usual place that the interface leaves clear, if any.
  std::optional<float> ClearDistance(Vec3 feet, Vec3 away) const;

  std::array<Ref<Renderer>, 3> starsList;
  Ref<MyPlayer> parentPlayer;
  bool isVisible = false;
  float fade = 1;                     ///< From 0 to 1.
  float rowBehind = 0;                ///< How far behind the object its stars lie.
  Vec2 rowHalfSize{0};                ///< Across and along the view.
  std::optional<float> beyondPlayer;  ///< Where the row lies now; none while no place is clear.
};

}  // namespace taviq

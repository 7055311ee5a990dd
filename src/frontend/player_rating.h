#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

class MyPlayer;
class Renderer;

/// Three stars on the grass under a player, which show while the bowler waits at his mark. They are the renderers of
/// the children "star0" to "star2".
class PlayerRating : public Component {
 public:
  /// Lights the stars (0 lights one) and follows that player from now on.
  void ApplyStarRating(MyPlayer& player, int stars);

  TexturePtr starOn = Texture::Load("art/icons/star_on");
  TexturePtr starOff = Texture::Load("art/icons/star_off");
  float fadeSpeed = 2;  ///< Fades in a second.

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetAlpha(float alpha);

  std::array<Ref<Renderer>, 3> starsList;
  Ref<MyPlayer> parentPlayer;
  bool isVisible = false;
  float fade = 1;  ///< From 0 to 1.
};

}  // namespace taviq

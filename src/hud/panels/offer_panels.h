#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// Fills a revive window with what the player can pay with.
class SaveWicket : public Component {
 private:
  void OnEnable() override;
};

/// A button that costs a video or else coins: skip the innings, or earn a chance at the sixes.
class SkipInningsButton : public Component {
 public:
  enum class ButtonState { VideoAd, Coins, NotAvailable };

  void SetButtonState(ButtonState state);

  ButtonState currentState = ButtonState::NotAvailable;
  TexturePtr coinsSprite;
  TexturePtr videoSprite;
};

}  // namespace taviq

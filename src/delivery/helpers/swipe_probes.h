#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

// Screens on which a developer sees how touches are read.
namespace taviq {

namespace ui {
class Text;
}
struct SwipeEvent;

class SwipeDirArrowUI : public Component {
 public:
  void HighLight(bool isOn);

  SwipeDirection arrowDir = SwipeDirection::None;
  TexturePtr highLightSprite;
  bool isHighLighted = false;

 protected:
  void OnStart() override;

 private:
  TexturePtr normalSprite;
};

/// Lights the arrow below it that points the way of the last swipe.
class SwipeDirTest : public Component {
 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnSwipe(const SwipeEvent& event);
};

/// Writes out where the first finger went down and came up.
class SwipeTestScript : public Component {
 public:
  Ref<ui::Text> statusText;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Show(const std::string& status);

  Vec2 initPos;
};

}  // namespace taviq

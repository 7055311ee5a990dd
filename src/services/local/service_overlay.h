#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// A page that a service puts over the game, which stands still until it is closed by its button or the back key.
/// It outlasts a change of scene.
class ServiceOverlay : public Component {
 public:
  /// Null when the template is missing or another overlay is open.
  static ServiceOverlay* Open(std::string_view templatePath);
  void Close();

  Ref<ui::Button> closeButton;
  /// Above 0 it plays for so long and then closes by itself.
  float playSeconds = 0;
  Ref<ui::Image> progress;
  Ref<ui::Text> countdown;

  /// With whether it played to its end.
  Signal<bool> closed;

  /// Ahead of the game's own readers of the back key.
  int UpdateOrder() const override { return -1000; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  static inline Ref<ServiceOverlay> open;
  float elapsed = 0;
};

}  // namespace taviq

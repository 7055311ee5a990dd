#pragma once

#include "engine/scene/component.h"

namespace taviq {

class Camera;

/// Shows what a camera sees in the `ui::Image` beside it. A camera can only draw over the whole interface, so while
/// the window fades or anything covers it, the image holds a still in its place.
class ModelWindow : public Component {
 public:
  Ref<Camera> camera;  ///< One that draws over the interface.

 private:
  void OnStart() override;
  void OnAfterMovement() override;
  void OnDisable() override;

  bool IsInPlainView() const;
};

}  // namespace taviq

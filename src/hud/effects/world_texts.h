#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// Words of celebration that hang in front of the camera for two seconds.
class Text3D : public Component {
 public:
  enum class Text3DType {
    TXT_OUT,
    TXT_NOTOUT,
    TXT_WIDE,
    TXT_FIRING,
    TXT_PUMPED,
    TXT_PUNISHED,
    TXT_MASSIVE,
    TXT_SIX,
    TXT_TONKED,
    TXT_GOFETCH,
    TXT_NONE
  };

  /// May be null.
  static Text3D* Instance();

  void Show(Text3DType type);
  void ShowRandomFourMessage();
  void ShowRandomSix();

  std::vector<Ref<SceneObject>> text3dObjects;  ///< By type.

 private:
  void OnCreate() override;
  void OnAfterMovement() override;

  float secondsLeft = 0;
};

/// The runs of the ball as a text in the stadium. It hides its parent when its time is up.
class Display3DText : public Component {
 public:
  Color startColor;
  Color endColor;
  float duration = 2;  ///< Seconds.

 private:
  void OnEnable() override;
  void OnFrame() override;

  float elapsedTime = 0;
};

}  // namespace taviq

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/enums.h"
#include "match/camera/game_camera.h"

namespace taviq {

/// The director of the broadcast: of the `GameCamera` units below its object, it keeps exactly one on air.
class CameraManager : public Component {
 public:
  static CameraManager* Instance();

  /// Cuts to the state's unit, afresh if it is already on air. A state without a unit changes nothing.
  void SetCamStateTo(CameraStates state);
  void GotoPrevState() { SetCamStateTo(previousCameraState); }
  void EnableCamera(CameraID id);
  /// Switches a unit that draws over the current one, such as the inset of the runners.
  void EnableAdditionalCamera(CameraID id, bool isOn);

  GameCamera* GetCamera(CameraID id) const;
  Camera* ActiveCamera() const;

  /// What the current unit follows; null sends it back to its first pose. The timed modes never follow.
  void SetFollowBall(SceneObject* ball);
  void SetStartCameraFollow(bool isOn);

  Ref<GameCamera> currentCamera;
  Ref<GameCamera> prevCamera;
  CameraStates currentCameraState = CameraStates::Default;

  // Metres of the world that fill the picture's height around a followed ball, and the height aimed at once it rolls.
  float fovInnerCircle = 15;
  float fovOuterCircle = 12;
  float followObjectHeight = 3;

  // The frozen orbit around a batsman who has hit three sixes in a row.
  float eyeFreezeTimeScale = 0.0005f;
  float eyeFreezeRotationSpeed = 10000;  ///< Degrees per second of game time.
  float eyeRotaionLimit = 90;            ///< Degrees.

 protected:
  void OnCreate() override;
  void OnAfterMovement() override;

 private:
  std::vector<Ref<GameCamera>> sceneCameras;
  CameraStates previousCameraState = CameraStates::None;
};

}  // namespace taviq

#pragma once

namespace taviq {
class CameraManager;
class SceneObject;
}  // namespace taviq

namespace taviq::content {

/// Adds "SceneCameras", with every camera of a match, under `parent`, which stands at the world's origin.
CameraManager& AddCameraRig(SceneObject& parent);

/// The inset that follows the running between the wickets draws only what is named here.
void ShowInRunningInset(SceneObject& object);

}  // namespace taviq::content

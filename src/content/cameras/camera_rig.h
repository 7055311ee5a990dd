#pragma once

namespace taviq {
class CameraManager;
class SceneObject;
}  // namespace taviq

namespace taviq::content {

/// Adds "SceneCameras", with every camera of a match, under `parent`, which stands at the world's origin.
CameraManager& AddCameraRig(SceneObject& parent);

}  // namespace taviq::content

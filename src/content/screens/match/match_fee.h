#pragma once

namespace taviq {
class SceneObject;
}

namespace taviq::content {

/// The pop-up that asks for a tournament match's fee, over the screens of a stadium, hidden until it is wanted.
void AddMatchFeePopUp(SceneObject& screens);

}  // namespace taviq::content

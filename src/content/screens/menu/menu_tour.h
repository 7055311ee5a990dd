#pragma once

namespace taviq {
class SceneObject;
}

namespace taviq::content {

/// The guided way from the main menu to an exhibition's teams, on screens that are built already. It runs once each
/// time that the options' tutorial switch is set to ON, and so never stands between a newcomer and his first match.
void AddMenuTour(SceneObject& screens);

}  // namespace taviq::content

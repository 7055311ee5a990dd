#pragma once

namespace taviq::content {

/// Registers the scene "DragRace", which the downloaded race bundle describes.
void RegisterDragRaceScene();

}  // namespace taviq::content

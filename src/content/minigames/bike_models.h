#pragma once

#include "engine/render/mesh.h"

namespace taviq::content {

/// A motorbike of the drag race, by its index 0 to 4: from a small red roadster to a black and gold superbike. It
/// faces +z with its wheels on the ground at y = 0, about 2 m long, and carries its colours in its vertices.
MeshPtr BikeMesh(int index);

/// A rider tucked in on any of the bikes, in leathers of `suit` with a helmet of `helmet`, in the bike's space.
MeshPtr RiderMesh(Color suit, Color helmet);

}  // namespace taviq::content

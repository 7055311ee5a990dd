#pragma once

#include "engine/render/mesh.h"

namespace taviq {
class SceneObject;
}

/// The equipment on the field. The meshes carry their own colours, except the ball.
namespace taviq::content {

/// Stands on its origin.
MeshPtr StumpMesh();
/// Lies along x, centred on its origin.
MeshPtr BailMesh();
/// Of the ball's radius, white, with the seam along the middle row of its texture.
MeshPtr BallMesh();
/// Adds the machine's looks to `object`: it stands on the origin and fires along +z from a height of 2 m.
void DressBowlingMachine(SceneObject& object);

}  // namespace taviq::content

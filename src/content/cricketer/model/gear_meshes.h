#pragma once

#include "content/cricketer/bat_looks.h"
#include "content/cricketer/model/loft.h"

/// Equipment, in the bind pose. Each function adds one part, at one level of detail.
namespace taviq::content::meshes {

// Light, to be tinted.
void Pads(Geometry& geometry, Detail detail);
void HelmetShell(Geometry& geometry, Detail detail);

// With a kit texture.
void Cap(Geometry& geometry, Detail detail);
void SunHat(Geometry& geometry, Detail detail);

// In their own colours.
void HelmetGrille(Geometry& geometry, Detail detail);
void BattingGloves(Geometry& geometry, Detail detail);
void KeeperGloves(Geometry& geometry, Detail detail);
void Sunglasses(Geometry& geometry, Detail detail);

/// With a bat texture.
void Bat(Geometry& geometry, Detail detail, BatForm form);

}  // namespace taviq::content::meshes

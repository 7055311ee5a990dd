#pragma once

#include "content/cricketer/model/loft.h"

/// The body and its clothes, in the bind pose. Each function adds one part, at one level of detail.
namespace taviq::content::meshes {

// With a face texture.
void Head(Geometry& geometry, Detail detail);
void Ponytail(Geometry& geometry, Detail detail);
void Hands(Geometry& geometry, Detail detail);
/// From under short sleeves to the fingertips.
void BareArms(Geometry& geometry, Detail detail);
/// Slimmer, and without hands.
void DancerArms(Geometry& geometry, Detail detail);

// With a kit texture.
void Shirt(Geometry& geometry, Detail detail);
/// The rest of the sleeves, down to the wrists.
void LongSleeves(Geometry& geometry, Detail detail);
void Trousers(Geometry& geometry, Detail detail);
/// Takes the place of the shirt, the sleeves and the hands.
void Jacket(Geometry& geometry, Detail detail);
/// Top, skirt, leggings and pom-poms.
void DanceCostume(Geometry& geometry, Detail detail);

void Shoes(Geometry& geometry, Detail detail);

/// A patch of the shirt for a whole texture, such as a digit. `x` runs to the right as it is read and `y` is the
/// height above the ground, in metres.
void ShirtPrint(Geometry& geometry, bool onBack, Vec2 centre, Vec2 size);

/// A hand that is `padding` metres thicker all round, and `scale` times as large.
void Hand(Geometry& geometry, Detail detail, int side, const Loft& look, float padding = 0, float scale = 1);

}  // namespace taviq::content::meshes

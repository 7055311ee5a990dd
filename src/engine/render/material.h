#pragma once

#include "engine/render/texture.h"

namespace taviq {

enum class Blend {
  Opaque,
  Cutout,    ///< Opaque where the texture's alpha is above a half.
  Decal,     ///< Blended, and lying on the ground: under shadows, in the order of `Material::order`.
  Alpha,     ///< Blended, far to near.
  Additive,  ///< Adds light.
};

/// How a surface looks. Each renderer has its own, so one can be changed without touching the others.
struct Material {
  TexturePtr texture{};  ///< None is white.
  Color tint{};
  Vec2 uvScale{1, 1};
  Vec2 uvOffset{};
  Blend blend = Blend::Opaque;
  bool lit = true;
  bool doubleSided = false;
  float gloss = 0;  ///< Strength of the sun's highlight, 0..1.
  int order = 0;    ///< Among blended surfaces, lower is drawn first.
};

}  // namespace taviq

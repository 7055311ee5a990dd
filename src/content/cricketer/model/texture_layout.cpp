#include "content/cricketer/model/texture_layout.h"

#include "engine/anim/curve.h"

namespace taviq::content::layout {

float Hairline(float angle) {
  // Forehead, temple, sideburn, over the ear, nape.
  static const Curve kLine{{0, 0.158f},     {0.6f, 0.161f},  {0.95f, 0.14f}, {1.15f, 0.112f}, {1.3f, 0.082f},
                           {1.42f, 0.084f}, {1.55f, 0.112f}, {1.85f, 0.1f},  {2.3f, 0.045f},  {kPi, 0.03f}};
  return kLine.At(std::abs(angle));
}

}  // namespace taviq::content::layout

#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// The dancers, who are its object's children. Hidden except for a few seconds after a boundary.
class Cheerleaders : public Component {
 public:
  /// Showing them also starts the `AudioSource` of their object.
  void DisplayCheerleaders(bool isShown);

  /// Worn on the beach and in tournaments.
  TexturePtr specialCostume;

 protected:
  void OnStart() override;

 private:
  void ChangeMaterial();
};

/// Picks one of a dancer's two dances each time she is shown.
class CheerGirl : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace taviq

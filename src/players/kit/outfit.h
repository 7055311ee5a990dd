#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "framework/enums.h"
#include "players/player_action.h"

namespace taviq {

class SceneObject;

enum class FaceType { SpecificPlayer, Other };

/// A side's kit, ready to put on. A part keeps its texture where the kit has none.
struct Kit {
  TexturePtr shirt;
  TexturePtr trousers;
  TexturePtr badge;  ///< None hides the badge.
  Color pads;        ///< The helmet's too.
  /// Whites have short sleeves and no number.
  bool isWhites = false;
  /// Worn in place of the shirt in the hit-sixer mode.
  TexturePtr jacket;
};

/// The parts of a cricketer's model and what is done to them. A missing part is skipped.
struct Outfit {
  void Equip(PlayerRole role) const;
  void Wear(const Kit& kit) const;
  /// Shows that bat alone, or bat 0 when the model has no such bat. Returns the index of the one shown.
  int ShowBat(int index) const;
  /// `texture` goes on the ordinary face; none leaves it as it is.
  void ShowFace(FaceType type, const TexturePtr& texture) const;
  /// `digits` are the textures of 0 to 9. A mirrored model has its number turned back.
  void ShowNumber(int number, bool isMirrored, const std::vector<TexturePtr>& digits) const;
  void ShowNumberPlates(bool isShown) const;

  std::array<Ref<SceneObject>, 2> faces;  ///< By `FaceType`.
  Ref<SceneObject> cap, gloves, helmet, keeperGloves, batsmanPads;
  Ref<SceneObject> body, pant, sleeves, jacket, shoes;
  Ref<SceneObject> pam;   ///< The hands that go with the sleeves.
  Ref<SceneObject> hand;  ///< The bare arms.
  Ref<SceneObject> taviqPlate, nationPlate;
  Ref<SceneObject> numPlate1, numPlate2;
  std::vector<Ref<SceneObject>> bats;  ///< By store id.
};

/// The main texture of a part; none without a part.
TexturePtr TextureOf(const SceneObject* part);
/// Does nothing without a part or a texture.
void SetTexture(const SceneObject* part, const TexturePtr& texture);
void SetTint(const SceneObject* part, Color tint);

/// Which of the scene's eight face textures a player has.
int FaceTextureIndex(Nation nation, int playerId);

}  // namespace taviq

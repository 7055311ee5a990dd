/*
 * Shows, hides and recolours the parts of a cricketer's model. The methods of Outfit keep no
 * record of their own: they write straight to the scene objects and materials, so where two touch
 * the same part the later call wins. For example, Equip for a role that does not bat hides what
 * ShowBat showed. The texture and tint helpers reach a part through MaterialOf and do nothing when
 * it returns null.
 */
#include "players/kit/outfit.h"

#include <span>

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

Material* MaterialOf(const SceneObject* part) {
  // Inactive children count, so a hidden part can be dressed before it is shown.
  auto* renderer = part ? part->GetInChildren<MeshRenderer>(Inactive::Include) : nullptr;
  return renderer ? &renderer->material : nullptr;
}

void ShowDigit(const SceneObject* plate, int digit, bool isMirrored, const std::vector<TexturePtr>& digits) {
  Material* material = MaterialOf(plate);
  if (!material) return;
  // A scale of -1 with an offset of 1 reads the texture at 1 - u, so u = 0.25 shows what lies at
  // 0.75.
  material->uvScale = {isMirrored ? -1 : 1, 1};
  material->uvOffset = {isMirrored ? 1 : 0, 0};
  if (HasIndex(digits, digit)) material->texture = digits[digit];
}

std::span<const int> FacesOf(Nation nation) {
  static constexpr int kSubcontinent[] = {0, 1, 6}, kPale[] = {2, 3, 6}, kCaribbean[] = {1, 4, 7};
  static constexpr int kMixed[] = {0, 3, 5, 6, 7};
  switch (nation) {
    case Nation::India:
    case Nation::Pakistan:
    case Nation::Bangladesh:
    case Nation::SriLanka:
    case Nation::Afghanisthan:
      return kSubcontinent;
    case Nation::SouthAfrica:
    case Nation::Australia:
    case Nation::NewZealand:
    case Nation::England:
      return kPale;
    case Nation::WestIndies:
      return kCaribbean;
    default:
      return kMixed;
  }
}

}  // namespace

TexturePtr TextureOf(const SceneObject* part) {
  const Material* material = MaterialOf(part);
  return material ? material->texture : nullptr;
}

void SetTexture(const SceneObject* part, const TexturePtr& texture) {
  if (Material* material = MaterialOf(part); material && texture) material->texture = texture;
}

void SetTint(const SceneObject* part, Color tint) {
  if (Material* material = MaterialOf(part)) material->tint = tint;
}

int FaceTextureIndex(Nation nation, int playerId) {
  const std::span<const int> faces = FacesOf(nation);
  // The same id and nation give the same face each time: player 7 of England has 7 % 3 = 1, which
  // is face 3. A negative id would give a negative remainder without the abs.
  return faces[std::abs(playerId) % Count(faces)];
}

void Outfit::Equip(PlayerRole role) const {
  const bool isBatting = role == PlayerRole::PT_Batsman || role == PlayerRole::PT_Runner;
  const bool isKeeping = role == PlayerRole::PT_Keeper;
  SetActive(cap, role == PlayerRole::PT_Fielder);
  SetActive(gloves, isBatting);
  SetActive(keeperGloves, isKeeping);
  SetActive(helmet, isBatting || isKeeping);
  SetActive(batsmanPads, isBatting || isKeeping);
  // A batsman's bats are left alone, since ShowBat decides which one he holds.
  if (isBatting) return;
  for (SceneObject* bat : bats) SetActive(bat, false);
}

void Outfit::Wear(const Kit& kit) const {
  for (SceneObject* part : {body, cap, sleeves}) SetTexture(part, kit.shirt);
  SetTexture(pant, kit.trousers);
  SetTint(batsmanPads, kit.pads);
  SetTint(helmet, kit.pads);
  SetTexture(nationPlate, kit.badge);
  SetActive(nationPlate, kit.badge != nullptr);
  ShowNumberPlates(!kit.isWhites);
  SetActive(sleeves, !kit.isWhites);
  SetActive(pam, !kit.isWhites);
  SetActive(hand, kit.isWhites);
  // The jacket comes last because it overrides the choices above, hiding the body, the sleeves and
  // both kinds of hands.
  if (!kit.jacket || !jacket || !pant) return;
  for (SceneObject* part : {sleeves, pam, hand, body}) SetActive(part, false);
  SetActive(jacket, true);
  SetTexture(jacket, kit.jacket);
  SetTexture(pant, kit.jacket);
  SetTint(shoes, kit.pads);
}

int Outfit::ShowBat(int index) const {
  if (!HasIndex(bats, index)) {
    log::Warn("The model has no bat {}", index);
    index = 0;
  }
  for (int i = 0; i < Count(bats); ++i) SetActive(bats[i], i == index);
  // A model without bats still returns 0, so the caller has to check the index against the list.
  return index;
}

void Outfit::ShowFace(FaceType type, const TexturePtr& texture) const {
  const auto& [starFace, ordinaryFace] = faces;
  const bool isStar = type == FaceType::SpecificPlayer;
  SetActive(starFace, isStar);
  SetActive(taviqPlate, isStar);
  SetActive(ordinaryFace, !isStar);
  // This must come before the hands copy the face's texture, or they would keep the previous skin.
  if (!isStar) SetTexture(ordinaryFace, texture);
  // A face's texture carries the tone of the skin.
  for (SceneObject* skin : {pam, hand}) SetTexture(skin, TextureOf(isStar ? starFace : ordinaryFace));
}

void Outfit::ShowNumber(int number, bool isMirrored, const std::vector<TexturePtr>& digits) const {
  while (number >= 100) number /= 10;
  // A mirrored model has its plates the other way round, so the tens go on numPlate2. The number 7
  // shows as 07, and 123 has been cut to 12.
  ShowDigit(isMirrored ? numPlate2 : numPlate1, number / 10, isMirrored, digits);
  ShowDigit(isMirrored ? numPlate1 : numPlate2, number % 10, isMirrored, digits);
}

void Outfit::ShowNumberPlates(bool isShown) const {
  SetActive(numPlate1, isShown);
  SetActive(numPlate2, isShown);
}

}  // namespace taviq

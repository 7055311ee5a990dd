/*
 * On creation, loads two textures named after the match's ground type and puts them on the
 * outfield and strip objects, logging a warning for each that fails.
 */
#include "match/pitch_selection.h"

#include "engine/core/log.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

// The material changes only when both renderer and texture exist. A null surface counts as having
// no renderer, so callers need not check what Find returned.
bool Dress(const SceneObject* surface, const std::string& texturePath) {
  MeshRenderer* renderer = surface ? surface->Get<MeshRenderer>() : nullptr;
  const TexturePtr texture = Texture::Load(texturePath);
  if (renderer && texture) renderer->material.texture = texture;
  return renderer && texture;
}

}  // namespace

void PitchSelection::OnCreate() {
  const std::string path = "Ground/" + EnumName(GameManager::Instance()->groundType);
  if (!Dress(Object().Find("Cricket_Ground_Part_1"), path)) log::Warn("Ground Texture not found");
  if (!Dress(Object().Find("Cricket_Ground_Pitch1"), path + "Pitch")) log::Warn("Pitch Texture not found");
}

}  // namespace taviq

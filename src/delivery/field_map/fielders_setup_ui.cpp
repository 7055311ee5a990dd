/*
 * Draws the fielding side as dots on a map, by each player's offset from the centre of the ground.
 * RefreshFieldersUIPos pairs the list from PlayersOnMap by index with the images below the map, so
 * the order of that list decides which dot a player gets and its colour.
 */
#include "delivery/field_map/fielders_setup_ui.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "match/scene_data.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {

std::vector<const MyPlayer*> PlayersOnMap() {
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!players) return {};
  std::vector<const MyPlayer*> side(players->fielders.begin(), players->fielders.end());
  side.insert(side.end(), {players->keeper, players->bowler});
  return side;
}

void PlaceDot(ui::Rect& dot, const MyPlayer& player, Vec3 groundCentre, const ui::Rect& map, float scale) {
  const Vec3 offset = player.Object().Position() - groundCentre;
  // World z becomes the map's y. At a scale of 2, an offset of 10 m along x moves the dot by 20
  // canvas units.
  dot.SetAnchoredPosition((map.AnchoredPosition() + Vec2(offset.x, offset.z)) * scale);
}

// Changes of the field are not passed on while the map is hidden.
void FieldersSetupUI::OnEnable() { RefreshFieldersUIPos(); }

void FieldersSetupUI::RefreshFieldersUIPos() {
  const SceneData* scene = SceneData::Instance();
  const ui::Rect* map = Object().Get<ui::Rect>();
  if (!scene || !map || !presetBase) return;
  const std::vector<const MyPlayer*> side = PlayersOnMap();
  const std::vector<ui::Image*> dots = Object().GetAllInChildren<ui::Image>(Inactive::Include);
  if (dots.size() < side.size()) log::Warn("The field map has {} dots for {} players", dots.size(), side.size());

  for (size_t i = 0; i < dots.size(); ++i) {
    const MyPlayer* player = i < side.size() ? side[i] : nullptr;
    dots[i]->SetObjectActive(player);
    if (!player) continue;
    PlaceDot(dots[i]->GetRect(), *player, scene->Object().Position(), *map, presetBase->Width() / scaleReset);
    // The keeper and the bowler are the last two: of 11 players, indices 9 and 10 turn red.
    dots[i]->color = i + 2 < side.size() ? fielderColor : colors::kRed;
  }
}

}  // namespace taviq

#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "framework/enums.h"

// Lists of players, whose rows are toggles named by the players' ids.
namespace taviq {

class SceneObject;

/// A copy of `row` at the end of `list`, in the list's toggle group.
SceneObject& AddPlayerRow(SceneObject& list, const SceneObject& row, int playerId);
/// -1 for an object that is no player's row.
int PlayerOfRow(const SceneObject& row);
/// Null when the player is not listed.
SceneObject* RowOfPlayer(const SceneObject& list, int playerId);
/// They leave the list at once.
void RemoveRows(SceneObject& list);

/// `icons` holds a batsman's (also a keeper's), a bowler's and an all-rounder's, from `first` on. A player without a
/// role leaves the picture as it is.
void ShowRole(const SceneObject* picture, PlayerType role, const std::vector<TexturePtr>& icons, int first = 0);

}  // namespace taviq

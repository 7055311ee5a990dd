#pragma once

#include <string>

#include "content/theme/node.h"

// The pages of online play, and the dialogs of the social network.
namespace taviq::content {

void RegisterSocialDialogs();
/// The pictures of players who have none, and of the computer opponent's names.
void RegisterAvatars();
/// The resource path of a player's picture: one of the computer's by its name index, or the default one for -1.
std::string AvatarPicture(int index);

/// The lobby, the sign-in gate, the line-up and the invitations.
void AddOnlineMenuScreens(SceneObject& screens);
/// The chat of an online match, over its HUD.
Node ChatPanelLayout();
/// The rows that online screens make as they need them.
void RegisterOnlineTemplates();

}  // namespace taviq::content

/*
 * Builds the invitation text at creation and wires the child button to the copy, so a later change
 * of the store link is not picked up.
 */
#include "contests/invite_friends_manager.h"

#include "contests/ombrel_social.h"
#include "engine/core/log.h"
#include "engine/input/clipboard.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {

void InviteFriendsManager::OnCreate() {
  subject = " This game is so Fun!!! Come play with me \n" + OmbrelSocial::Instance()->storeLink;
  // Inactive children are searched too, so a button hidden at creation still gets connected.
  if (auto* button = Object().GetInChildren<ui::Button>(Inactive::Include))
    button->clicked.Connect(this, &InviteFriendsManager::SendEmail);
}

void InviteFriendsManager::SendEmail() {
  if (!clipboard::SetText(subject + "\n" + body)) log::Info("No system clipboard: the invitation stays in the game");
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->ShowToastMessage(kCopiedText);
}

}  // namespace taviq

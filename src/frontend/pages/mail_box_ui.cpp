/*
 * Lists the invitations held by `MatchMaker` and sends the player's answers back to it. Enabling
 * the page empties the list and fills it again after a short delay, and so does a refusal. Each
 * row is named after the sender's server id, which is how `OnClick` knows whom to answer.
 * Accepting leaves for the multiplayer screen instead of refreshing.
 */
#include "frontend/pages/mail_box_ui.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/match_maker.h"

namespace taviq {

void MailBoxUI::OnCreate() {
  MenuPage::OnCreate();
  parentGo = Find("Content");
}

void MailBoxUI::OnEnable() {
  matchMaker = MatchMaker::Instance();
  const std::string& name = matchMaker->userDetails.displayName;
  ui::SetText(Find<ui::Text>("myId"), "ID: " + name);
  SetActive(Find("myId"), !name.empty());  // not yet signed in
  isPlayerScreenCalled = false;
  DeleteAllUsers();
  Invoke(&MailBoxUI::RefreshList, kRefreshDelaySeconds);
}

void MailBoxUI::OnFrame() {
  MenuPage::OnFrame();
  timer += time::Delta();
}

// Opens the main menu outright instead of taking the usual step back, whichever screen the player
// came from.
void MailBoxUI::StepBack() { OpenScreen(UIScreenID::MainMenu); }

void MailBoxUI::DeleteAllUsers() {
  if (parentGo) ClearRows(*parentGo);
}

void MailBoxUI::RefreshList() {
  // `OnClick` also returns here through a delayed call, so what the list needs is checked at each
  // run.
  if (!matchMaker || !parentGo || !playerTemplate) return;
  const bool isEmpty = matchMaker->receivedDetails.empty();
  SetActive(Find("NoInvitations"), isEmpty);
  for (const MatchMaker::UserDetails& sender : matchMaker->receivedDetails) {
    // Only a row named by a whole number can be answered: any other would answer for somebody else.
    if (!ParseInt(sender.serverId)) {
      log::Info("Invitations: an invitation from '{}' has no usable id and is left out", sender.serverId);
      continue;
    }
    // The name must stay the bare id, because `OnClick` parses it to address the answer.
    SceneObject& row = AddRow(*playerTemplate, *parentGo, sender.serverId);
    ui::SetText(GlobalHelper::FindChild<ui::Text>(row, "Name"), sender.displayName + " has sent an invitation");
    // In this state the invitation still awaits an answer, so the row offers both buttons. In any
    // other state it shows neither and reads as rejected.
    const bool isOpen = sender.userState == MatchMaker::UserState::ACCEPT;
    SetActive(GlobalHelper::FindChildObject(row, "Accept"), isOpen);
    SetActive(GlobalHelper::FindChildObject(row, "Reject"), isOpen);
    SetActive(GlobalHelper::FindChildObject(row, "SendBtn"), false);
    SceneObject* note = GlobalHelper::FindChildObject(row, "Rejected");
    // Despite its name this label is shown on every row, since it carries "ONLINE" as well.
    SetActive(note, true);
    ui::SetText(note ? note->GetInChildren<ui::Text>(Inactive::Include) : nullptr, isOpen ? "ONLINE" : "REJECTED");
  }
}

void MailBoxUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if ((name == "Accept" || name == "Reject") && matchMaker) {
    // The button may lie deep inside its row, so the loop climbs until it meets a direct child of
    // the list. From "Accept" in a panel in row "42" it stops at "42" and answers 42. If it runs
    // out of parents there is no id, and nothing is sent.
    const SceneObject* row = button.Object().Parent();
    while (row && row->Parent() != parentGo.Get()) row = row->Parent();
    const std::optional<int> id = row ? ParseInt(row->name) : std::nullopt;
    if (!id) return;
    matchMaker->RespondToRequest(*id, name == "Accept");
    // An accepted invitation becomes a match in the lobby; a refused one leaves the list.
    if (name == "Accept") return OpenScreen(UIScreenID::Multiplayer);
    DeleteAllUsers();
    Invoke(&MailBoxUI::RefreshList, kRefreshDelaySeconds);
  } else if (name == "onlineBtn") {
    OpenScreen(UIScreenID::Multiplayer);
  }
}

}  // namespace taviq

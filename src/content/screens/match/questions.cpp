/*
 * Builds the windows that interrupt a match to ask or tell the player something: giving up,
 * reviving a batsman, waiting for an opponent or losing the connection. `QuestionLayouts` returns
 * its windows as a list of separate nodes, all hidden, so each can be shown by itself. The two
 * revive windows are put together from the same payment cards and carry the same component type,
 * `SaveWicket`.
 */
#include "content/screens/match/layouts.h"
#include "content/screens/match/motions.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "hud/panels/offer_panels.h"
#include "hud/screens/multiplayer_exit_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

/// One way to pay: a picture over a figure and a caption.
Node Payment(const char* name, Node picture, Node figure, const char* caption) {
  // The whole card is the button, so a tap on the picture, the figure or the caption counts alike.
  return Card(name, {std::move(picture), figure.Tint(kGold), Label("", caption)}).Size(190, 190).Gap(4).AsButton();
}

// The price label has the same name in each card made here, so a search for it has to start from
// the card.
Node ByCoins(const char* name) { return Payment(name, Icon("", "coins", 72), Title("CoinsRequired"), "Pay coins"); }
Node ByVideo(const char* name) { return Payment(name, Icon("", "video", 72), Title("", "FREE"), "Watch a video"); }

Node ReviveWindow() {
  return Dialog("ReviveWindow", {.title = "SAVE YOUR WICKET", .width = 700},
                {
                    Body("InitialMsg",
                         "A revive cancels the wicket, and your batsman plays on. Your first three are on us!"),
                    Row("ReviveBuyPanel", {Payment("UseRevive", Icon("", "heart", 72), Title("revcnt"), "Use a revive"),
                                           ByCoins("ReviveByCoins"), ByVideo("RevivieByVideo")}),
                    DangerButton("cancelRevive", "WALK OFF"),
                })
      .With<SaveWicket>();
}

Node DominatorReviveWindow() {
  // Offers two ways to pay where `ReviveWindow` has three: there is no card here for using a
  // stored revive.
  return Dialog("DominatorReviveWindow", "KEEP GOING?",
                {
                    Body("", "Play on with more time, or one more miss."),
                    Row({ByCoins("DominatorReviveByCoins"), ByVideo("DominatorReviveByVideo")}),
                    DangerButton("DominatorcancelRevive", "GIVE UP"),
                })
      .With<SaveWicket>();
}

Node Busy() { return Spinning(Icon("", "spinner", 56).Tint(kGold)); }

}  // namespace

Nodes QuestionLayouts() {
  // Placed 88 units down, so that the buttons in the top left corner stay uncovered.
  Node quit = Bubble("btnPanel", {Label("", "Give up this match?"),
                                  Row({DangerButton("mqYesBtn", "YES"), SecondaryButton("mqNoBtn", "NO")})});
  Nodes windows{
      quit.At(Anchor::TopLeft, 16, 88),
      ReviveWindow(),
      DominatorReviveWindow(),
      Dialog("AutoCompletePanel", "SKIPPING THE INNINGS", {Banner("scoreTxt"), Heading("oversTxt"), Busy()}),
      Dialog("VideoAdFailedPopUp", "NO VIDEO",
             {Body("", Locale::kVideoAdUnableToShow), PrimaryButton("VideoAdFailedClose", "OK")}),
      Dialog("MultiplayerPanel", {Busy(), Heading("", Locale::kWaitingForOpp)}),
      Dialog("Disconnected", "DISCONNECTED",
             {Body("", Locale::kMpExitConnectionLost), PrimaryButton("menuDiscBtn", "MENU", "home")}),
  };
  // Hiding them in one pass covers any window added to the list above, with no call of its own to
  // forget.
  for (Node& window : windows) window.Hidden();
  return windows;
}

Node MultiplayerExitLayout() {
  // Unlike the windows of `QuestionLayouts`, this one is not hidden when built.
  return Dialog("MultiplayerExit", "MATCH OVER",
                {
                    Icon("", "wifi", 72).Tint(kMuted),
                    Body("messageXit"),
                    RewardButton("ClaimReward", "Claim", "coin"),
                    PrimaryButton("quitB", "MENU", "home"),
                })
      .With<MultiplayerExitUI>();
}

}  // namespace taviq::content

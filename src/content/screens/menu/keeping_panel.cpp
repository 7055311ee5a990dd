/*
 * Lays out one page of the main menu: a picture of fixed width, and beside it a panel that takes
 * the rest of the row, with three rule cards above the best score and the play button. Nothing
 * here reacts to a press or fills in the score; the names given to the nodes are what other code
 * finds them by.
 */
#include "content/screens/menu/keeping_panel.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"

namespace taviq::content {
namespace {

using namespace palette;

Node Rule(const char* icon, const char* title, const char* text) {
  return Card({}, {Icon({}, icon, 48), Heading({}, title).FontSize(28), Caption({}, text).Wrapped()})
      .Padding(12, 14)
      .Fill();
}

}  // namespace

Node KeepingPanelLayout() {
  Node picture = Photo("Picture", "art/tiles/keeper").Width(460).FillHeight();
  Node about = Panel("About",
                     {
                         Title({}, "BEHIND THE STUMPS").Tint(kGold),
                         Body({},
                              "The bowling machine fires, the ball rises off the pitch, and you have a "
                              "blink to pick your take. Tap where it will reach the gloves."),
                         Row({Rule("gloves", "TAP THE TAKE", "Left, middle or right, as the ball comes."),
                              Rule("timer", "30 SECOND ROUNDS", "The lowest on the live card is out."),
                              Rule("speed", "FASTER EACH ROUND", "Every round the machine quickens.")})
                             .FillHeight(),
                         Row({Stat("Your best catches", "BestScoreTxt").FontSize(64), Spacer(),
                              PrimaryButton("KeepingPlay", "PLAY", "play").Width(260).Height(72)}),
                     })
                   .Fill();
  // MainMenuLayout looks this page up as "KeepingPanel" to file it under MMMode::Keeping, so the
  // two names must change together.
  return Screen("KeepingPanel", {.title = "WICKET-KEEPING", .back = "BackToMenu", .corner = {CoinCounter()}},
                {Row({picture, about}).Gap(20).Fill()});
}

}  // namespace taviq::content
